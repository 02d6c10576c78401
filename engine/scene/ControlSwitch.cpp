/*
 * Lays out a sliding switch from one number, the thumb's centre, and turns touches into changes of
 * that number and of the on/off value. placeThumb is the one place that moves the thumb, tracks
 * and labels, so they cannot drift apart. A touch records its start, may drag the thumb, and on
 * release goes through finishTouch, which decides the value and lets setOn snap the thumb to an
 * end. During a drag the value itself stays as it was, which is what lets a cancelled touch be
 * undone.
 */
#include "engine/scene/ControlSwitch.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Touch.h"
#include "engine/render/Renderer.h"

namespace engine {

ControlSwitch* ControlSwitch::create(Sprite* mask, Sprite* onSprite, Sprite* offSprite,
                                     Sprite* thumbSprite, Node* onLabel, Node* offLabel) {
  auto* control = new ControlSwitch();
  return finishCreate(control, control->initWithMaskSprite(mask, onSprite, offSprite, thumbSprite,
                                                           onLabel, offLabel));
}

ControlSwitch::~ControlSwitch() {
  // The mask is not added as a child, so the switch holds its own reference to it and lets go of
  // it here.
  assignRetained(mask_, static_cast<Sprite*>(nullptr));
}

bool ControlSwitch::initWithMaskSprite(Sprite* mask, Sprite* onSprite, Sprite* offSprite,
                                       Sprite* thumbSprite, Node* onLabel, Node* offLabel) {
  // The four pictures are required and the labels may be null. A refusal comes before any member
  // is set.
  if (!mask || !onSprite || !offSprite || !thumbSprite || !Control::init()) return false;
  assignRetained(mask_, mask);
  onSprite_ = onSprite;
  offSprite_ = offSprite;
  thumb_ = thumbSprite;
  onLabel_ = onLabel;
  offLabel_ = offLabel;
  setContentSize(mask->getContentSize());
  // The "on" picture hangs by its right edge and the "off" picture by its left, so giving both the
  // thumb's x makes them meet under its centre.
  onSprite_->setAnchorPoint({1, 0.5f});
  offSprite_->setAnchorPoint({0, 0.5f});
  addChild(onSprite_, 0);
  addChild(offSprite_, 0);
  if (onLabel_) addChild(onLabel_, 1);
  if (offLabel_) addChild(offLabel_, 1);
  addChild(thumb_, 2);
  // Matches the initial value of on_, which is true.
  placeThumb(onPosition());
  return true;
}

float ControlSwitch::offPosition() const {
  return thumb_->getContentSize().width / 2;
}

float ControlSwitch::onPosition() const {
  // With a mask 100 wide and a thumb 30 wide the centre runs from 15 to 85. A thumb wider than the
  // mask would put this end below the other, and std::clamp in placeThumb needs its bounds in
  // order, hence the max.
  return std::max(offPosition(), getContentSize().width - thumb_->getContentSize().width / 2);
}

void ControlSwitch::placeThumb(float x) {
  thumbX_ = std::clamp(x, offPosition(), onPosition());
  float middle = getContentSize().height / 2;
  thumb_->setPosition(thumbX_, middle);
  onSprite_->setPosition(thumbX_, middle);
  offSprite_->setPosition(thumbX_, middle);
  // The labels keep half the mask's width (and a sixth of the thumb) from
  // the thumb, so that each is in view while its side shows, however long
  // the track pictures are.
  const float reach = getContentSize().width / 2 + thumb_->getContentSize().width / 6;
  if (onLabel_) onLabel_->setPosition(thumbX_ - reach, middle);
  if (offLabel_) offLabel_->setPosition(thumbX_ + reach, middle);
}

void ControlSwitch::setOn(bool on, bool) {
  on_ = on;
  placeThumb(on ? onPosition() : offPosition());
}

bool ControlSwitch::onTouchBegan(Touch* touch) {
  if (!isEnabled() || !isVisibleOnScreen() || !isTouchInside(touch)) return false;
  // Measured in the switch's own space, so a scaled or moved parent does not change how far the
  // thumb follows.
  touchStartX_ = convertToNodeSpace(touch->getLocation()).x;
  thumbStartX_ = thumbX_;
  dragged_ = false;
  setHighlighted(true);
  return true;
}

void ControlSwitch::onTouchMoved(Touch* touch) {
  float x = convertToNodeSpace(touch->getLocation()).x;
  // Once set, the flag stays for the rest of the touch: dragging back to the start does not turn
  // it into a tap.
  if (std::fabs(x - touchStartX_) > kTapSlop) dragged_ = true;
  // Moves by the finger's travel, not to the finger, so the thumb does not jump when gripped off
  // centre. Thumb at 85, touch from 80 to 50: the thumb goes to 55.
  if (dragged_) placeThumb(thumbStartX_ + (x - touchStartX_));
}

void ControlSwitch::finishTouch(bool changeByDrag) {
  setHighlighted(false);
  bool was = on_;
  // With ends 15 and 85 the middle is 50, so a thumb left at 55 means on; exactly 50 means off.
  bool now = changeByDrag ? thumbX_ > (offPosition() + onPosition()) / 2 : !on_;
  // Called even when the value is the same, because a dragged thumb still has to return to its
  // end.
  setOn(now);
  if (now != was) sendActionsForControlEvents(ControlEvent::kValueChanged);
}

void ControlSwitch::onTouchEnded(Touch*) {
  finishTouch(dragged_);
}

void ControlSwitch::onTouchCancelled(Touch*) {
  setHighlighted(false);
  // Puts a half-dragged thumb back at the end for the unchanged value, and sends no event.
  setOn(on_);
}

void ControlSwitch::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
  if (!isVisible() || !renderer) return;
  AffineTransform toWorld = parentToWorld.after(nodeToParentTransform());
  // The clip is in world space, so the node's own transform is applied here, while Control::visit
  // gets the parent's. The push must stay paired with the pop below; the early return comes before
  // both.
  renderer->pushClip(toWorld.applyToRect(Rect(Vec2(), getContentSize())));
  Control::visit(renderer, parentToWorld);
  renderer->popClip();
}

std::string ControlSwitch::describe() const {
  return on_ ? "on" : "off";
}

}  // namespace engine
