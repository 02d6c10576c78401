#include "engine/render/GLSurface.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_KEEP_GL_DRIVER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_KEEP_GL_DRIVER 1
#endif
#endif

namespace engine {

namespace {

// Under AddressSanitizer only: the GL driver is unloaded with the video
// subsystem, and LeakSanitizer, which checks at exit, would then take the
// memory the driver keeps for the process for leaks of an unnamed module.
// The driver (a "*_dri.so" or libgallium) and the GL libraries that load
// it are kept for the process instead (all of them: a driver kept without
// its loader leaves thread-local storage the check cannot walk), so that
// the check sees the driver's memory still reachable, or can name it for
// the suppressions of tests/sanitizers/lsan.supp.
void keepGLDriverLoaded() {
#if defined(ENGINE_KEEP_GL_DRIVER)
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void*) {
        std::string_view name = info->dlpi_name ? info->dlpi_name : "";
        for (std::string_view part : {"_dri.so", "libgallium", "libGLX", "libEGL", "libglapi"}) {
          if (name.find(part) == std::string_view::npos) continue;
          dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
          break;
        }
        return 0;
      },
      nullptr);
#endif
}

}  // namespace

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
  keepGLDriverLoaded();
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
  // A surface no display shows ignores the swap, and a software driver then
  // queues the drawing of frame after frame in memory until its queue is
  // full; flushing hands every frame to the driver as it is shown.
  glFlush();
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
