#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GLView.h"

union SDL_Event;

namespace engine {

class GLES2Renderer;
class GLSurface;
class Node;

// The GL view of the desktop: an SDL2 window (or an offscreen surface) with
// its GLES2 renderer, standing in for the phone's surface.
//
// The frame size is the surface's size in pixels. When the window is resized
// the design resolution follows it the way the launch set it up: the design
// height stays, the width becomes frame width × design height / frame height.
//
// Input, read by `pollEvents` (the director calls it before every frame):
// the left mouse button is finger 0 (down, drag, up; losing the window's
// focus cancels it), Escape is the back key, F1 the menu key, typed text and
// Backspace/Return go to the text-input handler, minimising the window sends
// the application to the background and restoring it brings it back, and
// closing the window ends the director's loop.
//
// The view hands its renderer to the scene stack, which draws the running
// scene at the end of every step; `present` (the director calls it right
// after the step) shows that frame by swapping. `pollEvents` sets the
// renderer's viewport from the current frame size and design resolution.
// Render textures draw with the same renderer.
class DesktopGLView : public GLView {
 public:
  struct Options {
    int width = 854;
    int height = 480;
    std::string title;
    // SDL's offscreen video driver: nothing is shown, frames can be saved.
    bool offscreen = false;
  };
  // Where typed text goes; by default the focused edit box, when there is
  // one (tests replace it).
  struct TextInputHandler {
    std::function<void(const std::string& utf8)> insertText;
    std::function<void()> deleteBackward;
    std::function<void()> finish;  // Return
    std::function<void()> deleteForward;
    // By characters; EditBox::kTextStart and kTextEnd for Home and End.
    std::function<void(int characters)> moveCursor;
  };

  // Null (with a warning) when no window or GLES2 context can be made.
  static DesktopGLView* create(const Options& options);
  ~DesktopGLView() override;

  void pollEvents() override;
  bool windowShouldClose() const override { return closeRequested_; }
  void requestClose() { closeRequested_ = true; }

  // Draws `scene` (the running scene when null) into the back buffer, for
  // tools that step the director themselves.
  void drawScene(Node* scene = nullptr);
  // Swaps when a frame was drawn since the last swap. Tools that save the
  // frame do so before this, while it is still in the back buffer.
  void present() override;
  // The frames shown so far (one swap each).
  std::uint64_t getPresentedFrames() const { return swaps_; }
  // Saves what the last drawScene drew; false on failure.
  bool saveFrame(const std::string& pngPath);

  GLES2Renderer* getRenderer() const { return renderer_.get(); }
  GLSurface* getSurface() const { return surface_.get(); }
  bool isInBackground() const { return inBackground_; }

  void setTextInputHandler(TextInputHandler handler) { textInput_ = std::move(handler); }

  // The GL context was lost: makes a new one and reloads every GL resource.
  bool recreateContext();

  // One SDL event, as pollEvents handles it.
  void handleEvent(const SDL_Event& event);

 private:
  DesktopGLView();
  bool init(const Options& options);
  void routeTextToEditBoxes();
  void handleWindowEvent(const SDL_Event& event);
  void handleKey(const SDL_Event& event);
  bool handleEditingKey(std::int32_t key);
  void followSurfaceSize();
  void updateRendererViewport();
  void enterBackground();
  void enterForeground();
  Vec2 mouseToFrame(int x, int y) const;
  void endTouch(bool cancelled, Vec2 location);

  std::unique_ptr<GLSurface> surface_;
  std::unique_ptr<GLES2Renderer> renderer_;
  TextInputHandler textInput_;
  bool closeRequested_ = false;
  bool inBackground_ = false;
  bool touching_ = false;
  Vec2 lastTouch_;
  // The renderer's frame count at the last swap.
  std::uint64_t presentedFrames_ = 0;
  std::uint64_t swaps_ = 0;
};

}  // namespace engine
