/*
 * Turns calls made from Java into notifications for the game. An event with arguments is packed
 * into a dictionary by the set helpers, and the queue helper posts it under its name and gives up
 * the local reference. An event without arguments is posted as a bare name, and an unpacked folder
 * goes through the download manager instead. The two queries skip the queue and return a value at
 * once from the relay's copies. References are counted by hand here, so every object made needs
 * exactly one matching release.
 */
#include "app/ShellNativeMethods.h"

#include <string>

#include "app/MTNotificationQueue.h"
#include "app/ShellCallRelay.h"
#include "data/DownloadDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/jni/JniHelper.h"
#include "util/Unpooled.h"

using engine::JniHelper;

namespace {

// The names the download manager announces an unpacked folder with.

// Engine objects for the queue, made on a Java thread: outside the
// autorelease pool, which belongs to the main thread.
engine::Integer* makeInteger(int value) {
  // The caller owns the reference returned here and must release it, since no pool will do so
  // later.
  engine::Integer* integer = Unpooled<engine::Integer>::make();
  integer->setValue(value);
  return integer;
}

engine::String* makeString(const std::string& text) {
  engine::String* string = Unpooled<engine::String>::make();
  string->setString(text);
  return string;
}

engine::Dictionary* makeArguments() {
  return Unpooled<engine::Dictionary>::make();
}

void setInteger(engine::Dictionary* args, const char* key, int value) {
  engine::Integer* integer = makeInteger(value);
  args->setObject(integer, key);
  // Drops the reference from makeInteger once the dictionary holds its own. Without this the
  // integer would outlive the dictionary and leak.
  integer->release();
}

void setString(engine::Dictionary* args, const char* key, const std::string& value) {
  engine::String* string = makeString(value);
  args->setObject(string, key);
  // Same ownership step as in setInteger: the dictionary is left as the only owner of the text.
  string->release();
}

// Queues the name with the object and drops the caller's reference: the
// queue keeps the object alive until it has been posted.
void queue(const char* name, engine::Ref* object = nullptr) {
  MTNotificationQueue::sharedNotificationQueue()->postNotification(name, object);
  if (object) object->release();
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativePaymentOrderOK(
    JNIEnv* env, jclass, jint code, jstring orderNum, jstring orderMsg, jstring gid) {
  engine::Dictionary* args = makeArguments();
  setInteger(args, "code", code);
  // The texts are converted before the call returns, because a jstring argument is a local
  // reference that is valid only during this native call on this thread.
  setString(args, "orderNum", JniHelper::jstring2string(env, orderNum));
  setString(args, "orderMsg", JniHelper::jstring2string(env, orderMsg));
  setString(args, "gid", JniHelper::jstring2string(env, gid));
  // Passes ownership of args on: queue releases it, so it must not be touched or released after
  // this line.
  queue(ShellCallRelay::kShellPaymentOrder, args);
}

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyNetworkStatus(JNIEnv*,
                                                                                     jclass,
                                                                                     jint status) {
  engine::Dictionary* args = makeArguments();
  setInteger(args, "status", status);
  queue(ShellCallRelay::kNetworkStatus, args);
}

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyDownloadStatus(JNIEnv* env,
                                                                                      jclass,
                                                                                      jint status,
                                                                                      jstring pkg) {
  engine::Dictionary* args = makeArguments();
  setInteger(args, "status", status);
  setString(args, "pkg", JniHelper::jstring2string(env, pkg));
  queue(ShellCallRelay::kDownloadStatus, args);
}

JNIEXPORT jboolean JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeGetMuteStatus(JNIEnv*,
                                                                                   jclass) {
  return ShellCallRelay::readMuteCopy() ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeSetMuteStatus(JNIEnv*, jclass,
                                                                               jboolean mute) {
  engine::Dictionary* args = makeArguments();
  // Any non-zero jboolean becomes 1, so the receiver only has to tell 0 from 1.
  setInteger(args, "mute", mute != JNI_FALSE ? 1 : 0);
  queue(ShellCallRelay::kShellSetMuteStatus, args);
}

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeLogout(JNIEnv*, jclass) {
  // With no object the default null is posted, and queue has nothing to release.
  queue(ShellCallRelay::kShellLogout);
}

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyUnzip(JNIEnv* env, jclass,
                                                                             jstring path) {
  std::string folder = JniHelper::jstring2string(env, path);
  // Stops before the download manager is told, so a null or empty path announces no folder.
  if (folder.empty()) return;
  DownloadDataManager::postUnzipSueccss(folder.c_str());
}

JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyComplete(JNIEnv*, jclass) {
  queue(ShellCallRelay::kShellResourceComplete);
}

JNIEXPORT jstring JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeGetUID(JNIEnv* env, jclass) {
  // The result is a local reference handed back to the Java caller, so it needs no release here.
  return JniHelper::string2jstring(env, ShellCallRelay::readUserIDCopy());
}

}  // extern "C"
