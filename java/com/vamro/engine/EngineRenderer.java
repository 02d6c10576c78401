package com.vamro.engine;

/**
 * Stand-in for the engine's Java renderer in the JNI tests: it calls the
 * library's native initialisation with the surface size whenever the GL
 * surface is made.
 */
public class EngineRenderer {
  public static native void nativeInit(int width, int height);

  /** What the renderer does when its surface has been made. */
  public static void surfaceCreated(int width, int height) {
    nativeInit(width, height);
  }
}
