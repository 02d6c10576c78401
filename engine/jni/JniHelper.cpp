#include "engine/jni/JniHelper.h"

#include <atomic>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// A thread attached by getEnv, detached when the thread ends.
class ThreadAttachment {
 public:
  ~ThreadAttachment() {
    if (vm_) vm_->DetachCurrentThread();
  }
  void attachedTo(JavaVM* vm) { vm_ = vm; }

 private:
  JavaVM* vm_ = nullptr;
};

thread_local ThreadAttachment threadAttachment;

constexpr const char* kCharset = "utf-8";

bool findMethod(JniMethodInfo& info, const char* className, const char* methodName,
                const char* signature, bool isStatic) {
  JNIEnv* env = JniHelper::getEnv();
  if (!env) return false;
  jclass classID = env->FindClass(className);
  if (JniHelper::clearException(env) || !classID) {
    log("Warning: JniHelper::findMethod: no class %s", className);
    return false;
  }
  jmethodID methodID = isStatic ? env->GetStaticMethodID(classID, methodName, signature)
                                : env->GetMethodID(classID, methodName, signature);
  if (JniHelper::clearException(env) || !methodID) {
    log("Warning: JniHelper::findMethod: no method %s%s in %s", methodName, signature, className);
    env->DeleteLocalRef(classID);
    return false;
  }
  info.env = env;
  info.classID = classID;
  info.methodID = methodID;
  return true;
}

}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) {
  javaVM = vm;
}

JavaVM* JniHelper::getJavaVM() {
  return javaVM;
}

JNIEnv* JniHelper::getEnv() {
  JavaVM* vm = javaVM;
  if (!vm) {
    log("Warning: JniHelper::getEnv: no Java VM");
    return nullptr;
  }
  JNIEnv* env = nullptr;
  jint status = vm->GetEnv(reinterpret_cast<void**>(&env), kJniVersion);
  if (status == JNI_OK) return env;
  if (status != JNI_EDETACHED) {
    log("Warning: JniHelper::getEnv: GetEnv failed (%d)", int(status));
    return nullptr;
  }
  if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    log("Warning: JniHelper::getEnv: AttachCurrentThread failed");
    return nullptr;
  }
  threadAttachment.attachedTo(vm);
  return env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature) {
  return findMethod(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
  return findMethod(info, className, methodName, signature, false);
}

bool JniHelper::clearException(JNIEnv* env) {
  if (!env->ExceptionCheck()) return false;
  env->ExceptionDescribe();
  env->ExceptionClear();
  return true;
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
  if (!env || !text) return {};
  JniLocalRef<jclass> stringClass(env, env->GetObjectClass(text));
  jmethodID getBytes = env->GetMethodID(stringClass.get(), "getBytes", "(Ljava/lang/String;)[B");
  if (JniHelper::clearException(env) || !getBytes) return {};
  JniLocalRef<jstring> charset(env, env->NewStringUTF(kCharset));
  if (JniHelper::clearException(env) || !charset) return {};
  JniLocalRef<jbyteArray> bytes(
      env, static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset.get())));
  if (clearException(env) || !bytes) return {};
  jsize length = env->GetArrayLength(bytes.get());
  std::string result(static_cast<std::size_t>(length), '\0');
  if (length > 0) {
    env->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(result.data()));
    if (clearException(env)) return {};
  }
  return result;
}

jstring JniHelper::string2jstring(JNIEnv* env, const char* text) {
  if (!env || !text) return nullptr;
  return string2jstring(env, std::string(text));
}

jstring JniHelper::string2jstring(JNIEnv* env, const std::string& text) {
  if (!env) return nullptr;
  JniLocalRef<jclass> stringClass(env, env->FindClass("java/lang/String"));
  if (JniHelper::clearException(env) || !stringClass) return nullptr;
  jmethodID constructor = env->GetMethodID(stringClass.get(), "<init>", "([BLjava/lang/String;)V");
  if (JniHelper::clearException(env) || !constructor) return nullptr;
  auto length = static_cast<jsize>(text.size());
  JniLocalRef<jbyteArray> bytes(env, env->NewByteArray(length));
  if (JniHelper::clearException(env) || !bytes) return nullptr;
  env->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(text.data()));
  // The charset's name is plain ASCII, where modified UTF-8 is UTF-8.
  JniLocalRef<jstring> charset(env, env->NewStringUTF(kCharset));
  if (JniHelper::clearException(env) || !charset) return nullptr;
  auto result = static_cast<jstring>(
      env->NewObject(stringClass.get(), constructor, bytes.get(), charset.get()));
  if (clearException(env)) {
    if (result) env->DeleteLocalRef(result);
    return nullptr;
  }
  return result;
}

}  // namespace engine
