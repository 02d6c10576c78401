#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/jni/JniHelper.h"
#include "tests/src/app/jni/JavaVMHarness.h"

using engine::JniHelper;
using engine::JniLocalRef;

namespace {

constexpr const char* kShell = "com/vamro/mahjong/VamroMahjong";

bool isLive(const std::string& threadName) {
  std::vector<std::string> names = StandIn::liveThreadNames();
  return std::find(names.begin(), names.end(), threadName) != names.end();
}

TEST(JniHelper, TextOutsideTheBasicPlaneCrossesBothWaysUnchanged) {
  JNIEnv* env = JavaVMHarness::env();
  const std::string text = "麻将 🀄 😀 ok";
  JniLocalRef<jstring> java(env, JniHelper::string2jstring(env, text.c_str()));
  ASSERT_TRUE(java);
  // Nine characters, the two outside the Basic Plane two UTF-16 units each.
  EXPECT_EQ(env->GetStringLength(java.get()), 11);
  EXPECT_EQ(JniHelper::jstring2string(env, java.get()), text);
}

TEST(JniHelper, NullAndEmptyTexts) {
  JNIEnv* env = JavaVMHarness::env();
  // The cast chooses the const char* overload; a plain nullptr could also match the one for
  // std::string.
  EXPECT_EQ(JniHelper::string2jstring(env, static_cast<const char*>(nullptr)), nullptr);
  EXPECT_EQ(JniHelper::jstring2string(env, nullptr), "");
  JniLocalRef<jstring> empty(env, JniHelper::string2jstring(env, ""));
  ASSERT_TRUE(empty);
  EXPECT_EQ(env->GetStringLength(empty.get()), 0);
  EXPECT_EQ(JniHelper::jstring2string(env, empty.get()), "");
}

TEST(JniHelper, AMissingMethodOrClassIsReportedWithNoExceptionPending) {
  JNIEnv* env = JavaVMHarness::env();
  engine::JniMethodInfo info;
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kShell, "noSuchMethod", "()V"));
  EXPECT_FALSE(env->ExceptionCheck());
  // The method exists but returns a boolean, so asking for an int result must fail: the signature
  // is part of the lookup.
  EXPECT_FALSE(JniHelper::getStaticMethodInfo(info, kShell, "hasAlipay", "()I"));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_FALSE(JniHelper::getMethodInfo(info, "com/vamro/mahjong/NoSuchClass", "x", "()V"));
  EXPECT_FALSE(env->ExceptionCheck());
  // After a failed lookup there is no class reference for the caller to delete.
  EXPECT_EQ(info.classID, nullptr);
}

TEST(JniHelper, FindsStaticAndInstanceMethods) {
  JavaVMHarness::env();
  engine::JniMethodInfo info;
  ASSERT_TRUE(JniHelper::getStaticMethodInfo(info, kShell, "hasAlipay", "()Z"));
  EXPECT_NE(info.methodID, nullptr);
  // A successful lookup hands over a local reference, which must go before info is filled again.
  info.env->DeleteLocalRef(info.classID);
  ASSERT_TRUE(JniHelper::getMethodInfo(info, kShell, "removeWebView", "()V"));
  EXPECT_NE(info.methodID, nullptr);
  info.env->DeleteLocalRef(info.classID);
}

TEST(JniHelper, AThreadOfOursIsAttachedOnFirstUseAndDetachedWhenItEnds) {
  JavaVM* vm = JavaVMHarness::vm();
  std::string name;
  bool wasDetached = false;
  bool sameEnvAgain = false;
  std::thread worker([&] {
    JNIEnv* before = nullptr;
    // GetEnv only asks and does not attach, so this shows the state before JniHelper first touches
    // the thread.
    wasDetached = vm->GetEnv(reinterpret_cast<void**>(&before), JNI_VERSION_1_4) == JNI_EDETACHED;
    JNIEnv* env = JniHelper::getEnv();
    sameEnvAgain = env && JniHelper::getEnv() == env;
    name = StandIn::currentThreadName();
    EXPECT_TRUE(isLive(name));
  });
  // Detaching happens as the thread ends, so the name can be looked for only after the join.
  worker.join();
  EXPECT_TRUE(wasDetached);
  EXPECT_TRUE(sameEnvAgain);
  // An empty name would make the next check pass without proving anything.
  ASSERT_FALSE(name.empty());
  EXPECT_FALSE(isLive(name));
}

TEST(JniHelper, TheVMsOwnThreadIsNotDetached) {
  JavaVM* vm = JavaVMHarness::vm();
  EXPECT_EQ(JniHelper::getEnv(), JavaVMHarness::env());
  JNIEnv* env = nullptr;
  // The VM must still know this thread after getEnv() has been used on it.
  EXPECT_EQ(vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4), JNI_OK);
}

}  // namespace
