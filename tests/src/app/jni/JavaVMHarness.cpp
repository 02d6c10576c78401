/*
 * Runs a Java VM inside the test process and turns each StandIn operation into a call of a static
 * Java method, found by name and signature. Arguments become Java strings held by JniLocalRef, the
 * call goes through callVoid, callText or callTexts, a thrown exception is reported as a test
 * failure, and results are copied into C++ strings before their references go.
 * JavaVMHarness::env() starts the VM once, and everything else relies on that having happened. Its
 * pointer belongs to the thread that made the first call, so operations that use it must run
 * there.
 */
#include "tests/src/app/jni/JavaVMHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <mutex>
#include <string_view>

#include "app/JniEntryPoints.h"
#include "engine/jni/JniHelper.h"

using engine::JniHelper;
using engine::JniLocalRef;

// The test program is the library: linked into it, the bridge is found by
// the VM as a library built into the program, whose load entry carries the
// library's name and must ask for JNI 1.8 at least. The entry hands over to
// the bridge's own JNI_OnLoad, whose answer its own test checks.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_mahjong(JavaVM* vm, void* reserved) {
  // With any other answer the load fails, and loadBridge stops the process instead of letting
  // tests run without a bridge.
  return JNI_OnLoad(vm, reserved) == JniHelper::kJniVersion ? JNI_VERSION_1_8 : JNI_ERR;
}

namespace {

constexpr const char* kStandInClass = "com/vamro/mahjong/VamroMahjong";

JavaVM* vm = nullptr;
JNIEnv* mainEnv = nullptr;

// Loads the bridge the way the shell does (System.loadLibrary), so that the
// VM calls JNI_OnLoad and finds the native methods by their names; the bare
// stand-in cannot load it, so JNI_OnLoad is called here.
void loadBridge(JNIEnv* jni) {
  if (JavaVMHarness::bareStandIn()) {
    JNI_OnLoad(vm, nullptr);
    return;
  }
  // Either lookup that fails leaves an exception pending and ends in the same branch below, which
  // prints it before aborting.
  JniLocalRef<jclass> shell(jni, jni->FindClass(kStandInClass));
  jmethodID load =
      shell ? jni->GetStaticMethodID(shell.get(), "loadBridge", "(Ljava/lang/String;)V") : nullptr;
  if (!load) {
    jni->ExceptionDescribe();
    std::abort();
  }
  JniLocalRef<jstring> name(jni, jni->NewStringUTF("mahjong"));
  jni->CallStaticVoidMethod(shell.get(), load, name.get());
  if (jni->ExceptionCheck()) {
    jni->ExceptionDescribe();
    std::abort();
  }
}

void startVM() {
  // The options keep a bare pointer into this string, so it has to live until JNI_CreateJavaVM
  // returns.
  std::string classPath =
      std::string("-Djava.class.path=") +
      (JavaVMHarness::bareStandIn() ? MAHJONG_JAVA_BARE_CLASSES : MAHJONG_JAVA_CLASSES);
  JavaVMOption options[] = {
      {const_cast<char*>(classPath.c_str()), nullptr},
      {const_cast<char*>("-Xcheck:jni"), nullptr},
      {const_cast<char*>("-Xss2m"), nullptr},
  };
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = sizeof(options) / sizeof(options[0]);
  args.options = options;
  // An option the VM does not know then fails the start instead of being dropped silently.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  if (JNI_CreateJavaVM(&vm, &env, &args) != JNI_OK) {
    ADD_FAILURE() << "the Java VM does not start";
    std::abort();
  }
  mainEnv = static_cast<JNIEnv*>(env);
  loadBridge(mainEnv);
}

// A static method of the stand-in; a missing one fails the test at once.
engine::JniMethodInfo standIn(const char* method, const char* signature) {
  engine::JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, kStandInClass, method, signature))
    ADD_FAILURE() << "the stand-in has no " << method << signature;
  return info;
}

// Has to come right after a Java call, before the result is read, because most JNI functions must
// not be called while an exception is pending.
void check(JNIEnv* env) {
  if (JniHelper::clearException(env)) ADD_FAILURE() << "the stand-in threw";
}

// The caller owns the returned local reference. A null pointer among the texts becomes a null
// element.
jobjectArray textArray(JNIEnv* env, const std::vector<const char*>& texts) {
  JniLocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
  jobjectArray array = env->NewObjectArray(jsize(texts.size()), stringClass.get(), nullptr);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Freed on each round, so a long list does not pile up local references.
    JniLocalRef<jstring> text(env, JniHelper::string2jstring(env, texts[i]));
    env->SetObjectArrayElement(array, jsize(i), text.get());
  }
  return array;
}

// Leaves the array to its owner. A null array gives an empty list, and a null element an empty
// text.
std::vector<std::string> texts(JNIEnv* env, jobjectArray array) {
  std::vector<std::string> result;
  if (!array) return result;
  for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
    JniLocalRef<jstring> text(env, static_cast<jstring>(env->GetObjectArrayElement(array, i)));
    result.push_back(JniHelper::jstring2string(env, text.get()));
  }
  return result;
}

// Empty parts are kept, so an empty argument holds its place: "a,,b" split at "," gives "a", ""
// and "b", and an empty text gives one empty part. The separator must not be empty, or the search
// would find the same place forever.
std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos;
       start = at + separator.size())
    parts.emplace_back(text.substr(start, at - start));
  parts.emplace_back(text.substr(start));
  return parts;
}

// The arguments go through C varargs, where nothing checks or converts them against the signature.
// Callers therefore pass exact JNI types, such as jint(value) for I, and the raw reference from
// get(), not the JniLocalRef.
template <class... Args>
void callVoid(const char* method, const char* signature, Args... args) {
  engine::JniMethodInfo info = standIn(method, signature);
  if (!info.env) return;
  info.env->CallStaticVoidMethod(info.classID, info.methodID, args...);
  check(info.env);
  info.env->DeleteLocalRef(info.classID);
}

// The array stays referenced by result until texts() has copied every element out of it.
template <class... Args>
std::vector<std::string> callTexts(const char* method, const char* signature, Args... args) {
  engine::JniMethodInfo info = standIn(method, signature);
  if (!info.env) return {};
  JniLocalRef<jobject> result(
      info.env, info.env->CallStaticObjectMethod(info.classID, info.methodID, args...));
  check(info.env);
  info.env->DeleteLocalRef(info.classID);
  return texts(info.env, static_cast<jobjectArray>(result.get()));
}

template <class... Args>
std::string callText(const char* method, const char* signature, Args... args) {
  engine::JniMethodInfo info = standIn(method, signature);
  if (!info.env) return {};
  JniLocalRef<jobject> result(
      info.env, info.env->CallStaticObjectMethod(info.classID, info.methodID, args...));
  check(info.env);
  info.env->DeleteLocalRef(info.classID);
  return JniHelper::jstring2string(info.env, static_cast<jstring>(result.get()));
}

}  // namespace

// Later calls from any thread get the same pointer, but it may be used only on the thread that
// made the first one.
JNIEnv* JavaVMHarness::env() {
  static std::once_flag started;
  std::call_once(started, startVM);
  return mainEnv;
}

JavaVM* JavaVMHarness::vm() {
  // Makes sure the VM exists before its pointer is returned.
  env();
  return ::vm;
}

bool JavaVMHarness::bareStandIn() {
  const char* standIn = std::getenv("MAHJONG_JNI_STANDIN");
  return standIn && std::string_view(standIn) == "bare";
}

void StandIn::reset() {
  callVoid("reset", "()V");
}

std::vector<StandIn::Call> StandIn::takeCalls() {
  std::vector<Call> calls;
  // Java sends each call as one text with its fields parted by the character 0x1f, so "addTag",
  // 0x1f, "vip" becomes {"addTag", "vip"}. An argument that held this character would be split
  // too.
  for (const std::string& call : callTexts("takeCalls", "()[Ljava/lang/String;"))
    calls.push_back(split(call, "\x1f"));
  return calls;
}

void StandIn::answerBoolean(const char* method, bool value) {
  JNIEnv* jni = JavaVMHarness::env();
  JniLocalRef<jstring> name(jni, JniHelper::string2jstring(jni, method));
  callVoid("answerBoolean", "(Ljava/lang/String;Z)V", name.get(), jboolean(value));
}

void StandIn::answerInt(const char* method, int value) {
  JNIEnv* jni = JavaVMHarness::env();
  JniLocalRef<jstring> name(jni, JniHelper::string2jstring(jni, method));
  callVoid("answerInt", "(Ljava/lang/String;I)V", name.get(), jint(value));
}

void StandIn::answerText(const char* method, const std::string& value) {
  JNIEnv* jni = JavaVMHarness::env();
  JniLocalRef<jstring> name(jni, JniHelper::string2jstring(jni, method));
  JniLocalRef<jstring> text(jni, JniHelper::string2jstring(jni, value));
  callVoid("answerText", "(Ljava/lang/String;Ljava/lang/String;)V", name.get(), text.get());
}

void StandIn::throwFrom(const char* method) {
  JNIEnv* jni = JavaVMHarness::env();
  JniLocalRef<jstring> name(jni, JniHelper::string2jstring(jni, method));
  callVoid("throwFrom", "(Ljava/lang/String;)V", name.get());
}

void StandIn::dropInstance() {
  callVoid("dropInstance", "()V");
}

std::string StandIn::callNativeOnNewThread(const char* method,
                                           const std::vector<const char*>& arguments) {
  JNIEnv* jni = JavaVMHarness::env();
  JniLocalRef<jstring> name(jni, JniHelper::string2jstring(jni, method));
  JniLocalRef<jobjectArray> array(jni, textArray(jni, arguments));
  return callText("callNativeOnNewThread",
                  "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;", name.get(),
                  array.get());
}

void StandIn::callNativeOnNewThreads(const char* method, const std::vector<const char*>& arguments,
                                     int count) {
  JNIEnv* jni = JavaVMHarness::env();
  JniLocalRef<jstring> name(jni, JniHelper::string2jstring(jni, method));
  JniLocalRef<jobjectArray> array(jni, textArray(jni, arguments));
  callVoid("callNativeOnNewThreads", "(Ljava/lang/String;[Ljava/lang/String;I)V", name.get(),
           array.get(), jint(count));
}

std::vector<std::string> StandIn::liveThreadNames() {
  return callTexts("liveThreadNames", "()[Ljava/lang/String;");
}

std::string StandIn::currentThreadName() {
  return callText("currentThreadName", "()Ljava/lang/String;");
}

void StandIn::surfaceCreated(int width, int height) {
  JNIEnv* jni = JavaVMHarness::env();
  engine::JniMethodInfo info;
  if (!JniHelper::getStaticMethodInfo(info, "com/vamro/engine/EngineRenderer", "surfaceCreated",
                                      "(II)V")) {
    ADD_FAILURE() << "no renderer stand-in";
    return;
  }
  // Runs on the main thread's environment, so the surface must be made from that thread.
  jni->CallStaticVoidMethod(info.classID, info.methodID, jint(width), jint(height));
  check(jni);
  jni->DeleteLocalRef(info.classID);
}
