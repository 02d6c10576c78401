#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

enum class ResolutionPolicy {
  // Uniform scale that covers the whole frame; what sticks out is cut off
  // equally on both sides.
  kNoBorder,
};

// The drawing surface: its frame size in pixels and the design resolution the
// scenes are laid out in. The desktop host derives a window or offscreen
// surface from it; tests use it as it is.
//
// With kNoBorder: scale = max(frameW / designW, frameH / designH), visible
// size = frame / scale, visible origin = (design - visible) / 2.
class GLView : public Ref {
 public:
  static GLView* create();

  virtual void setFrameSize(float width, float height);
  Size getFrameSize() const { return frameSize_; }

  void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
  Size getDesignResolutionSize() const { return designSize_; }

  Size getVisibleSize() const { return visibleSize_; }
  Vec2 getVisibleOrigin() const { return visibleOrigin_; }
  Rect getVisibleRect() const { return {visibleOrigin_, visibleSize_}; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  // A window pixel (origin top-left, y down) in design points (origin
  // bottom-left of the design area, y up).
  Vec2 convertFrameToDesign(Vec2 framePoint) const;

  // Hooks of the frame loop: a host window reads its events and reports a
  // request to close before every frame, and shows what the frame drew right
  // after it, in the same pass. The plain view has no events and shows
  // nothing.
  virtual void pollEvents() {}
  virtual bool windowShouldClose() const { return false; }
  virtual void present() {}

  // The GL context was made again (a phone's surface came back after its
  // context was lost): every GL object of the old one is gone. Whichever
  // shell made the context, the renderers the scenes draw with forget what
  // they uploaded, so shaders, textures and the default GL state are made
  // anew on their next frame.
  virtual void restoreContext();

 protected:
  GLView() = default;

 private:
  void updateDesignResolution();

  Size frameSize_;
  Size designSize_;
  ResolutionPolicy policy_ = ResolutionPolicy::kNoBorder;
  Size visibleSize_;
  Vec2 visibleOrigin_;
  float scaleX_ = 1;
  float scaleY_ = 1;
};

}  // namespace engine
