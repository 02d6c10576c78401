/*
 * Maps pixels of the frame to points of the design area. The frame size and the design resolution
 * may be set in either order and changed later: each setter stores its value and recomputes scale,
 * visible size and visible origin together. A size that is zero or negative is refused and leaves
 * the earlier state.
 */
#include "engine/core/GLView.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/SceneController.h"

namespace engine {

GLView* GLView::create() {
  return finishCreate(new GLView(), true);
}

void GLView::setFrameSize(float width, float height) {
  if (width <= 0 || height <= 0) {
    log("Warning: GLView::setFrameSize: size %gx%g is not positive", width, height);
    return;
  }
  frameSize_ = {width, height};
  updateDesignResolution();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  if (width <= 0 || height <= 0) {
    log("Warning: GLView::setDesignResolutionSize: size %gx%g is not positive", width, height);
    return;
  }
  designSize_ = {width, height};
  policy_ = policy;
  updateDesignResolution();
}

void GLView::updateDesignResolution() {
  if (designSize_.width <= 0 || designSize_.height <= 0) {
    // Without a design resolution one point is one pixel.
    visibleSize_ = frameSize_;
    visibleOrigin_ = {};
    scaleX_ = scaleY_ = 1;
    return;
  }
  // Until the frame size is known the whole design area counts as visible, so a layout made early
  // still gets usable numbers.
  if (frameSize_.width <= 0 || frameSize_.height <= 0) {
    visibleSize_ = designSize_;
    visibleOrigin_ = {};
    scaleX_ = scaleY_ = 1;
    return;
  }
  switch (policy_) {
    case ResolutionPolicy::kNoBorder: {
      // Design 960x640 in a frame of 1920x1080 has the ratios 2 and 1.6875. Scale 2 gives a
      // visible size of 960x540 and the origin (0, 50).
      float scale =
          std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
      scaleX_ = scaleY_ = scale;
      visibleSize_ = {frameSize_.width / scale, frameSize_.height / scale};
      visibleOrigin_ = {(designSize_.width - visibleSize_.width) / 2,
                        (designSize_.height - visibleSize_.height) / 2};
      break;
    }
  }
}

void GLView::restoreContext() {
  if (SceneController* scenes = Director::getInstance()->getSceneController()) {
    scenes->restoreGraphics();
  }
}

Vec2 GLView::convertFrameToDesign(Vec2 framePoint) const {
  // The design area is centred in the frame; the part cut off lies outside.
  const float viewWidth = designSize_.width * scaleX_;
  const float viewHeight = designSize_.height * scaleY_;
  const float left = (frameSize_.width - viewWidth) / 2;
  // Zero or negative under kNoBorder. In a 1920x1080 frame with design 960x640, top is -100, so
  // pixel (0, 0) becomes (0, 590), the visible area's top left.
  const float top = (frameSize_.height - viewHeight) / 2;
  if (designSize_.width <= 0 || designSize_.height <= 0) {
    return {framePoint.x, frameSize_.height - framePoint.y};
  }
  return {(framePoint.x - left) / scaleX_, designSize_.height - (framePoint.y - top) / scaleY_};
}

}  // namespace engine
