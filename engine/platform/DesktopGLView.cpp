/*
 * Connects an SDL surface and its GLES2 renderer to the engine, and turns SDL events into touches,
 * keys, text edits and application state changes. Setup makes the surface first, then the
 * renderer, and registers that renderer with the scene stack and render textures; teardown
 * withdraws it before freeing anything. Each poll drains the event queue and then recomputes the
 * viewport, because a resize changes both the frame size and the design resolution. Drawing leaves
 * its result in the back buffer, and a later present swaps it if the renderer's frame count has
 * moved. One flag tracks the mouse touch, so a press, its drags and its end or cancellation stay
 * paired.
 */
#include "engine/platform/DesktopGLView.h"

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Application.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "engine/scene/EditBox.h"
#include "engine/scene/Node.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneStack.h"

namespace engine {

namespace {
constexpr int kMouseFinger = 0;
}

DesktopGLView::DesktopGLView() = default;

DesktopGLView::~DesktopGLView() {
  // Withdrawn only where this view's renderer is still the registered one, so a renderer set since
  // by someone else stays in place.
  if (SceneStack::getInstance().getRenderer() == renderer_.get()) {
    SceneStack::getInstance().setRenderer(nullptr);
  }
  if (RenderTexture::getRenderer() == renderer_.get()) RenderTexture::setRenderer(nullptr);
  EditBox::setFocusListener(nullptr);
  // The renderer's GL objects belong to the surface's context.
  if (surface_) surface_->makeCurrent();
  // The renderer goes first, while the context made current above still exists; freeing the
  // surface first would leave its GL deletions without a context.
  renderer_.reset();
  surface_.reset();
}

DesktopGLView* DesktopGLView::create(const Options& options) {
  auto* view = new DesktopGLView();
  return finishCreate(view, view->init(options));
}

bool DesktopGLView::init(const Options& options) {
  GLSurface::Options surface;
  surface.width = options.width;
  surface.height = options.height;
  surface.title = options.title;
  surface.offscreen = options.offscreen;
  surface.visible = !options.offscreen;
  surface.resizable = !options.offscreen;
  surface_ = GLSurface::create(surface);
  if (!surface_) return false;
  renderer_ = std::make_unique<GLES2Renderer>();
  // The frame is measured in drawable pixels, which can differ from the requested window size on a
  // high-density display. It must be set before the viewport is computed from it.
  GLView::setFrameSize(float(surface_->getDrawableWidth()), float(surface_->getDrawableHeight()));
  renderer_->setSurfaceSize(surface_->getDrawableWidth(), surface_->getDrawableHeight());
  updateRendererViewport();
  SceneStack::getInstance().setRenderer(renderer_.get());
  RenderTexture::setRenderer(renderer_.get());
  routeTextToEditBoxes();
  return true;
}

void DesktopGLView::routeTextToEditBoxes() {
  // Each handler looks up the focused box when it is called, so no box pointer is held that could
  // outlive its box; without a focused box the input is dropped.
  textInput_.insertText = [](const std::string& utf8) {
    if (EditBox* box = EditBox::focused()) box->insertText(utf8);
  };
  textInput_.deleteBackward = [] {
    if (EditBox* box = EditBox::focused()) box->deleteBackward();
  };
  textInput_.deleteForward = [] {
    if (EditBox* box = EditBox::focused()) box->deleteForward();
  };
  textInput_.moveCursor = [](int characters) {
    if (EditBox* box = EditBox::focused()) box->moveCursor(characters);
  };
  textInput_.finish = [] {
    if (EditBox* box = EditBox::focused()) box->submit();
  };
  // Text input (and a platform's input method) runs only while a box has
  // the focus, as the phone's keyboard shows only then.
  EditBox::setFocusListener([](EditBox* box) {
    if (box) {
      SDL_StartTextInput();
    } else {
      SDL_StopTextInput();
    }
  });
  // Brings SDL's text input in line with a focus that was set before the listener was installed.
  if (EditBox::focused()) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

void DesktopGLView::pollEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handleEvent(event);
  updateRendererViewport();
}

void DesktopGLView::updateRendererViewport() {
  Size frame = getFrameSize();
  Size design = getDesignResolutionSize();
  // Until a design resolution is set there is nothing to scale, so the viewport covers the whole
  // frame.
  if (design.width <= 0 || design.height <= 0) {
    renderer_->setViewport(0, 0, int(frame.width), int(frame.height));
    return;
  }
  // The design area is centred on the surface; the no-border policy lets it
  // reach beyond the surface's edges.
  float width = design.width * getScaleX();
  float height = design.height * getScaleY();
  // A design 1000 wide at scale 1 on a frame 800 wide gives x = (800 - 1000) / 2 = -100 and width
  // 1000: 100 pixels are cut off at each side.
  renderer_->setViewport(int(std::lround((frame.width - width) / 2)),
                         int(std::lround((frame.height - height) / 2)), int(std::lround(width)),
                         int(std::lround(height)));
}

void DesktopGLView::drawScene(Node* scene) {
  updateRendererViewport();
  if (!scene) {
    SceneStack::getInstance().drawScene(renderer_.get());
    return;
  }
  Size design = getDesignResolutionSize();
  // An unset design resolution falls back to the frame size, matching the full-frame viewport
  // chosen above.
  if (design.width <= 0 || design.height <= 0) design = getFrameSize();
  renderer_->beginFrame(design, {0, 0, 0, 1});
  scene->visit(renderer_.get(), AffineTransform::identity());
  // The frame stays in the back buffer until present, so it can be saved.
  renderer_->endFrame();
}

void DesktopGLView::present() {
  // Without a new frame a swap could bring up a stale back buffer. Several frames drawn since the
  // last swap count as one: going from 4 to 6 swaps once, so the two counters can differ.
  if (renderer_->getFrameCount() == presentedFrames_) return;
  presentedFrames_ = renderer_->getFrameCount();
  surface_->swapBuffers();
  ++swaps_;
}

bool DesktopGLView::saveFrame(const std::string& pngPath) {
  return renderer_->saveFrame(pngPath);
}

bool DesktopGLView::recreateContext() {
  if (!surface_->recreateContext()) return false;
  // Reloading needs the new context, so a failed recreation returns before the renderer is
  // touched.
  renderer_->reloadResources();
  return true;
}

void DesktopGLView::handleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      handleWindowEvent(event);
      break;
    case SDL_KEYDOWN:
      handleKey(event);
      break;
    case SDL_TEXTINPUT:
      if (textInput_.insertText) textInput_.insertText(event.text.text);
      break;
    case SDL_MOUSEBUTTONDOWN:
      // A second press while a touch is running is ignored, so each began is followed by one end
      // or cancel before the next.
      if (event.button.button == SDL_BUTTON_LEFT && !touching_) {
        touching_ = true;
        lastTouch_ = convertFrameToDesign(mouseToFrame(event.button.x, event.button.y));
        TouchDispatcher::getInstance().touchBegan(kMouseFinger, lastTouch_);
      }
      break;
    case SDL_MOUSEMOTION:
      if (touching_) {
        // Remembered because a cancellation from focus loss or minimising carries no pointer
        // position of its own.
        lastTouch_ = convertFrameToDesign(mouseToFrame(event.motion.x, event.motion.y));
        TouchDispatcher::getInstance().touchMoved(kMouseFinger, lastTouch_);
      }
      break;
    case SDL_MOUSEBUTTONUP:
      // A release after the touch was already cancelled finds the flag cleared and sends nothing.
      if (event.button.button == SDL_BUTTON_LEFT && touching_) {
        endTouch(false, convertFrameToDesign(mouseToFrame(event.button.x, event.button.y)));
      }
      break;
    default:
      break;
  }
}

void DesktopGLView::endTouch(bool cancelled, Vec2 location) {
  // Cleared before dispatching, so a handler that causes another window event cannot end the same
  // touch twice.
  touching_ = false;
  if (cancelled) {
    TouchDispatcher::getInstance().touchCancelled(kMouseFinger, location);
  } else {
    TouchDispatcher::getInstance().touchEnded(kMouseFinger, location);
  }
}

void DesktopGLView::handleWindowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
      closeRequested_ = true;
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      followSurfaceSize();
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      enterBackground();
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      // Maximising a window that was never minimised also arrives here; enterForeground then
      // returns without telling the application.
      enterForeground();
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (touching_) endTouch(true, lastTouch_);
      break;
    default:
      break;
  }
}

// Keys that edit the focused box's text; held down, they repeat.
bool DesktopGLView::handleEditingKey(std::int32_t key) {
  // An editing key counts as handled even when its handler is unset, so it never goes on to the
  // key switch in handleKey.
  switch (key) {
    case SDLK_BACKSPACE:
      if (textInput_.deleteBackward) textInput_.deleteBackward();
      return true;
    case SDLK_DELETE:
      if (textInput_.deleteForward) textInput_.deleteForward();
      return true;
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_HOME:
    case SDLK_END: {
      // The two arrays run in parallel: Home is keys[2] and so sends moves[2], kTextStart.
      const int moves[] = {-1, 1, EditBox::kTextStart, EditBox::kTextEnd};
      const SDL_Keycode keys[] = {SDLK_LEFT, SDLK_RIGHT, SDLK_HOME, SDLK_END};
      for (int i = 0; i < 4; ++i) {
        if (keys[i] == key && textInput_.moveCursor) textInput_.moveCursor(moves[i]);
      }
      return true;
    }
    default:
      return false;
  }
}

void DesktopGLView::handleKey(const SDL_Event& event) {
  // Editing keys are tried before the repeat check, so holding Backspace keeps deleting while
  // holding Escape dispatches back only once.
  if (handleEditingKey(event.key.keysym.sym) || event.key.repeat) return;
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      KeypadDispatcher::getInstance().dispatchBack();
      break;
    case SDLK_F1:
    case SDLK_MENU:
      KeypadDispatcher::getInstance().dispatchMenu();
      break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      if (textInput_.finish) textInput_.finish();
      break;
    default:
      break;
  }
}

void DesktopGLView::followSurfaceSize() {
  int width = surface_->getDrawableWidth();
  int height = surface_->getDrawableHeight();
  // A surface without area would make the ratio below zero or divide by zero, so the previous
  // sizes are kept.
  if (width <= 0 || height <= 0) return;
  Size design = getDesignResolutionSize();
  if (design.height > 0) {
    // With a design height of 320, a 960x480 surface gives a design width of 960 * 320 / 480 =
    // 640.
    setDesignResolutionSize(float(width) * design.height / float(height), design.height,
                            ResolutionPolicy::kNoBorder);
  }
  GLView::setFrameSize(float(width), float(height));
  // The viewport is not touched here; pollEvents and drawScene recompute it from the new sizes.
  renderer_->setSurfaceSize(width, height);
}

void DesktopGLView::enterBackground() {
  // The flag lets the application hear each change once, however many window events report it.
  if (inBackground_) return;
  inBackground_ = true;
  // The touch is cancelled first, so the application is not sent to the background with a finger
  // still down.
  if (touching_) endTouch(true, lastTouch_);
  if (Application* application = Application::getInstance()) {
    application->applicationDidEnterBackground();
  }
}

void DesktopGLView::enterForeground() {
  if (!inBackground_) return;
  inBackground_ = false;
  if (Application* application = Application::getInstance()) {
    application->applicationWillEnterForeground();
  }
}

Vec2 DesktopGLView::mouseToFrame(int x, int y) const {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(surface_->getWindow(), &windowWidth, &windowHeight);
  Size frame = getFrameSize();
  // Mouse events use window coordinates and touches need frame pixels. A window 427 wide with a
  // frame of 854 has scale 2, so x = 10 becomes 10.5 * 2 = 21. A zero window size falls back to
  // scale 1.
  float scaleX = windowWidth > 0 ? frame.width / float(windowWidth) : 1;
  float scaleY = windowHeight > 0 ? frame.height / float(windowHeight) : 1;
  // The centre of the pixel under the pointer.
  return {(float(x) + 0.5f) * scaleX, (float(y) + 0.5f) * scaleY};
}

}  // namespace engine
