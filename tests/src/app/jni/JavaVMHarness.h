#pragma once

#include <jni.h>

#include <string>
#include <vector>

// The one Java VM of a test process (OpenJDK 17 through the invocation API,
// with -Xcheck:jni), started on first use on the calling thread, which
// plays the main (GL) thread. Its class path holds the Java stand-ins; with
// MAHJONG_JNI_STANDIN=bare in the environment it holds the main class
// without methods instead. A VM cannot be started twice in a process, so
// ctest runs each test in its own process.
class JavaVMHarness {
 public:
  // The main thread's environment. The first call starts the VM and loads
  // the bridge the way the shell does (System.loadLibrary), so that the VM
  // calls JNI_OnLoad and finds the native methods by their names; the bare
  // stand-in cannot load it, so JNI_OnLoad is called directly.
  static JNIEnv* env();
  static bool bareStandIn();
  static JavaVM* vm();
};

// Drives the stand-in com.vamro.mahjong.VamroMahjong (java/) from the tests.
class StandIn {
 public:
  // One recorded call: the method's name, then its arguments as texts.
  using Call = std::vector<std::string>;
  static constexpr const char* kNull = "\u2400";

  static void reset();
  static std::vector<Call> takeCalls();
  static void answerBoolean(const char* method, bool value);
  static void answerInt(const char* method, int value);
  static void answerText(const char* method, const std::string& value);
  static void throwFrom(const char* method);
  static void dropInstance();

  // Calls the native method on a new Java thread and waits for it; the
  // arguments are written as texts (a null pointer gives a null string).
  static std::string callNativeOnNewThread(const char* method,
                                           const std::vector<const char*>& arguments);
  // The same on `count` threads started together.
  static void callNativeOnNewThreads(const char* method, const std::vector<const char*>& arguments,
                                     int count);
  static std::vector<std::string> liveThreadNames();
  static std::string currentThreadName();
  // Calls the engine renderer's stand-in as a made surface does.
  static void surfaceCreated(int width, int height);
};
