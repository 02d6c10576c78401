#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A method found by JniHelper: the environment of the calling thread, a
// local reference to the class (the caller deletes it) and the method.
struct JniMethodInfo {
  JNIEnv* env = nullptr;
  jclass classID = nullptr;
  jmethodID methodID = nullptr;
};

// The engine's side of JNI: the process's Java VM, the environment of each
// thread, method lookup and text conversion.
//
// Contract:
// - setJavaVM is called once, by JNI_OnLoad, before anything else here.
// - getEnv gives the calling thread's environment at JNI 1.4. A thread the VM
//   does not know yet is attached on first use and detached when it ends; a
//   thread the VM made or attached itself (the shell's threads, the GL
//   thread) is never detached here.
// - A lookup that fails (no class, no method) writes a warning line, leaves
//   no Java exception pending and gives false; on success the caller owns
//   the local reference in `classID`.
// - Texts cross as UTF-8 bytes, decoded and encoded by Java's "utf-8"
//   charset, never as JNI's modified UTF-8, so that characters outside the
//   Basic Multilingual Plane (emoji) keep their four-byte form.
class JniHelper {
 public:
  static constexpr jint kJniVersion = JNI_VERSION_1_4;

  static void setJavaVM(JavaVM* vm);
  static JavaVM* getJavaVM();
  // Null without a VM or when the thread cannot be attached.
  static JNIEnv* getEnv();

  // A static method of the class named with slashes ("org/example/Main").
  static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                  const char* methodName, const char* signature);
  // An instance method of that class.
  static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                            const char* signature);

  // Clears a pending exception, describing it on stderr; whether there was one.
  static bool clearException(JNIEnv* env);

  // The Java text's UTF-8 bytes; empty for null, for an empty text and when
  // the conversion fails.
  static std::string jstring2string(JNIEnv* env, jstring text);
  // A new local Java string of the UTF-8 text; null for a null text and when
  // the conversion fails.
  static jstring string2jstring(JNIEnv* env, const char* text);
  static jstring string2jstring(JNIEnv* env, const std::string& text);
};

// Deletes a local reference when it goes out of scope.
template <class T>
class JniLocalRef {
 public:
  JniLocalRef(JNIEnv* env, T object) : env_(env), object_(object) {}
  JniLocalRef(const JniLocalRef&) = delete;
  JniLocalRef& operator=(const JniLocalRef&) = delete;
  ~JniLocalRef() {
    if (object_) env_->DeleteLocalRef(object_);
  }
  T get() const { return object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  JNIEnv* env_;
  T object_;
};

}  // namespace engine
