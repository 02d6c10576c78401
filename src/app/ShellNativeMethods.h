#pragma once

#include <jni.h>

// The nine native methods of the shell's main class
// com/vamro/mahjong/VamroMahjong (all static). The shell calls them on its
// own Java threads, so none of them does work of the system there: each
// copies its arguments into engine objects made without the autorelease
// pool and queues them for the main thread through MTNotificationQueue,
// where ShellCallRelay or the observers of the posted names act within a
// frame. The two queries answer from the relay's copies.
//
// Texts arrive as UTF-8 through Java's "utf-8" charset (not JNI's modified
// UTF-8); a null text counts as empty, and nativeNotifyUnzip with a null or
// empty path queues nothing.
extern "C" {

// kShellPaymentOrder: the relay hands the result to the store manager.
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativePaymentOrderOK(
    JNIEnv* env, jclass shell, jint code, jstring orderNum, jstring orderMsg, jstring gid);
// "network_status" with {"status"}.
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyNetworkStatus(JNIEnv* env,
                                                                                     jclass shell,
                                                                                     jint status);
// "download_status" with {"status", "pkg"}.
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyDownloadStatus(JNIEnv* env,
                                                                                      jclass shell,
                                                                                      jint status,
                                                                                      jstring pkg);
// The mute copy.
JNIEXPORT jboolean JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeGetMuteStatus(JNIEnv* env,
                                                                                   jclass shell);
// kShellSetMuteStatus: the relay applies the volumes of the state.
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeSetMuteStatus(JNIEnv* env,
                                                                               jclass shell,
                                                                               jboolean mute);
// kShellLogout: the relay drops the game-server client and ends the frame loop.
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeLogout(JNIEnv* env, jclass shell);
// "kDidUnzipSuccess" with the folder as a String, then "refresh_view".
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyUnzip(JNIEnv* env,
                                                                             jclass shell,
                                                                             jstring path);
// kShellResourceComplete: the relay stores "resouce_complete".
JNIEXPORT void JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeNotifyComplete(JNIEnv* env,
                                                                                jclass shell);
// The user-id copy as a new Java string (empty before any login).
JNIEXPORT jstring JNICALL Java_com_vamro_mahjong_VamroMahjong_nativeGetUID(JNIEnv* env,
                                                                           jclass shell);
}
