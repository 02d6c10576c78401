/*
 * Maps a value between two bounds to a thumb position and a cropped progress picture, and maps
 * touches back to a value. All changes go through setValue, which clamps and then calls
 * layoutValue; slideTo is the touch path and alone sends kValueChanged. The bounds may be given in
 * either order.
 */
#include "engine/scene/ControlSlider.h"

#include <algorithm>
#include <cstdio>

#include "engine/input/Touch.h"

namespace engine {

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
  auto* slider = new ControlSlider();
  return finishCreate(slider, slider->initWithSprites(track, progress, thumb));
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
  // All three sprites are required; if one is null, nothing has been set up yet when this returns
  // false.
  if (!track || !progress || !thumb || !Control::init()) return false;
  track_ = track;
  progress_ = progress;
  thumb_ = thumb;
  // The uncropped rectangle is saved because layoutValue shrinks the sprite's own one; cropping
  // that again would make it smaller each time.
  progressFull_ = progress->getTextureRect();
  Size size = track->getContentSize();
  setContentSize(size);
  track_->setAnchorPoint({0.5f, 0.5f});
  track_->setPosition(size.width / 2, size.height / 2);
  // Anchored at the left edge, so the picture grows to the right as more of it is shown.
  progress_->setAnchorPoint({0, 0.5f});
  progress_->setPosition(0, size.height / 2);
  addChild(track_, 0);
  addChild(progress_, 1);
  addChild(thumb_, 2);
  layoutValue();
  return true;
}

void ControlSlider::setValue(float value) {
  // std::clamp needs low <= high, which fails if the bounds are reversed or while only one of them
  // has been changed.
  float low = std::min(minimum_, maximum_), high = std::max(minimum_, maximum_);
  value_ = std::clamp(value, low, high);
  layoutValue();
}

void ControlSlider::setMinimumValue(float minimum) {
  minimum_ = minimum;
  // Clamps the value again without an event. From the defaults, a minimum of 10 gives the range 1
  // to 10 and moves the value from 0 to 1; a maximum of 20 then moves it to 10.
  setValue(value_);
}

void ControlSlider::setMaximumValue(float maximum) {
  maximum_ = maximum;
  setValue(value_);
}

void ControlSlider::layoutValue() {
  float range = maximum_ - minimum_;
  // Bounds 0 and 10 with value 2.5 give 0.25: on a track 200 wide the thumb sits at x = 50 and a
  // quarter of the picture shows. Equal bounds give 0 instead of a division by zero.
  float fraction = range != 0 ? (value_ - minimum_) / range : 0;
  Size size = getContentSize();
  thumb_->setPosition(size.width * fraction, size.height / 2);
  Rect shown = progressFull_;
  shown.size.width = progressFull_.size.width * fraction;
  progress_->setTextureRect(shown);
}

void ControlSlider::slideTo(Touch* touch) {
  float x = convertToNodeSpace(touch->getLocation()).x;
  float width = getContentSize().width;
  // The reverse of layoutValue: x = 150 on a track 200 wide is 0.75, or 7.5 between 0 and 10. A
  // finger past either end counts as at that end.
  float fraction = width > 0 ? std::clamp(x / width, 0.0f, 1.0f) : 0;
  float before = value_;
  setValue(minimum_ + fraction * (maximum_ - minimum_));
  // Compares after clamping, so dragging on beyond an end sends nothing more.
  if (value_ != before) sendActionsForControlEvents(ControlEvent::kValueChanged);
}

bool ControlSlider::onTouchBegan(Touch* touch) {
  if (!isEnabled() || !isVisibleOnScreen()) return false;
  // The thumb is tested separately because it can stick out beyond the track's box.
  bool onThumb = thumb_->containsWorldPoint(touch->getLocation());
  if (!onThumb && !isTouchInside(touch)) return false;
  setHighlighted(true);
  slideTo(touch);
  return true;
}

void ControlSlider::onTouchMoved(Touch* touch) {
  slideTo(touch);
}

void ControlSlider::onTouchEnded(Touch* touch) {
  // Takes the lifting point as the final value, which may send one last kValueChanged while the
  // slider is still highlighted.
  slideTo(touch);
  setHighlighted(false);
}

void ControlSlider::onTouchCancelled(Touch*) {
  setHighlighted(false);
}

std::string ControlSlider::describe() const {
  char text[32];
  // Three significant digits: 0.12345 is written as 0.123.
  std::snprintf(text, sizeof text, "value=%.3g", value_);
  return text;
}

}  // namespace engine
