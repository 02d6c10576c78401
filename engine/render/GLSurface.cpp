#include "engine/render/GLSurface.h"

#include <SDL2/SDL.h>

#include <cstdlib>

#include "engine/base/Log.h"

namespace engine {

std::unique_ptr<GLSurface> GLSurface::create(const Options& options) {
  std::unique_ptr<GLSurface> surface(new GLSurface());
  if (!surface->init(options)) return nullptr;
  return surface;
}

GLSurface::~GLSurface() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GLSurface::init(const Options& options) {
  if (options.width <= 0 || options.height <= 0) {
    log("Warning: GLSurface::create: size %dx%d is not positive", options.width, options.height);
    return false;
  }
  if (options.offscreen && !std::getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log("Warning: GLSurface::create: no video: %s", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  // Render targets blend with the destination's alpha, and the frame is
  // saved with its alpha, so the surface needs one.
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width, options.height, flags);
  if (!window_) {
    log("Warning: GLSurface::create: no window: %s", SDL_GetError());
    return false;
  }
  if (!createContext()) return false;
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  return true;
}

bool GLSurface::createContext() {
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    log("Warning: GLSurface::create: no GLES2 context: %s", SDL_GetError());
    return false;
  }
  return SDL_GL_MakeCurrent(window_, context_) == 0;
}

bool GLSurface::recreateContext() {
  if (context_) SDL_GL_DeleteContext(context_);
  context_ = nullptr;
  return createContext();
}

void GLSurface::makeCurrent() {
  SDL_GL_MakeCurrent(window_, context_);
}

void GLSurface::swapBuffers() {
  SDL_GL_SwapWindow(window_);
}

int GLSurface::getDrawableWidth() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return width;
}

int GLSurface::getDrawableHeight() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return height;
}

std::string GLSurface::getVideoDriver() const {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver ? driver : "";
}

}  // namespace engine
