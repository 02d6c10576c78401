#pragma once

#include <jni.h>

// The library's entries for the Java side, besides the shell's native
// methods (ShellNativeMethods.h). JNI_OnLoad (declared by jni.h) hands the
// Java VM to the engine's JNI utilities and answers JNI 1.4.
extern "C" {

// The engine's Java renderer calls this with the surface size whenever the
// GL surface is made. The first call of the process makes the GL view with
// that frame size, makes the application and runs its launch; every later
// one (the GL context was lost and made again) reloads the renderer's
// shaders and textures and posts "event_come_to_foreground", and makes no
// second application. Main (GL) thread.
JNIEXPORT void JNICALL Java_com_vamro_engine_EngineRenderer_nativeInit(JNIEnv* env, jclass renderer,
                                                                       jint width, jint height);
}
