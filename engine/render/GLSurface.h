#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

// An SDL2 window with an OpenGL ES 2.0 context made current on the calling
// thread. Hidden windows serve tests and tools; with the "offscreen" video
// driver (SDL_VIDEODRIVER=offscreen, or `Options::offscreen`) Mesa renders in
// software into a surface that no display shows, which is what CI runs.
class GLSurface {
 public:
  struct Options {
    int width = 854;
    int height = 480;
    std::string title;
    bool visible = false;
    bool resizable = false;
    // Chooses SDL's offscreen video driver unless SDL_VIDEODRIVER names one.
    bool offscreen = false;
    bool vsync = false;
  };

  // Null (with a warning) when no window or no GLES2 context can be made.
  static std::unique_ptr<GLSurface> create(const Options& options);
  ~GLSurface();
  GLSurface(const GLSurface&) = delete;
  GLSurface& operator=(const GLSurface&) = delete;

  void makeCurrent();
  void swapBuffers();
  // The size in pixels of what GL draws into (may differ from the window's
  // size on high-density displays).
  int getDrawableWidth() const;
  int getDrawableHeight() const;
  SDL_Window* getWindow() const { return window_; }
  // The SDL video driver in use ("offscreen", "x11", ...).
  std::string getVideoDriver() const;

  // Drops the GL context and makes a new one, as a phone does when its
  // surface is recreated; every GL object of the old context is gone.
  bool recreateContext();

 private:
  GLSurface() = default;
  bool init(const Options& options);
  bool createContext();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool videoStarted_ = false;
};

}  // namespace engine
