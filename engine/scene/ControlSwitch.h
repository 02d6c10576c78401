#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/Sprite.h"

namespace engine {

// An on/off switch: a thumb over a track that shows the "on" picture to the
// left of the thumb and the "off" picture to its right, cut to the mask's
// rectangle, with optional labels riding on the two halves: each keeps half
// the mask's width and a sixth of the thumb's from the thumb's centre.
//
// - The content size is the mask's size; the anchor is the centre.
// - A tap (a touch that moves at most kTapSlop points) toggles the switch; a
//   drag moves the thumb, and on release the switch is on when the thumb is
//   past the middle.
// - kValueChanged is sent when a touch changed the value; `setOn` from code
//   changes the picture without sending it, so building a screen is silent.
class ControlSwitch : public Control {
 public:
  static ControlSwitch* create(Sprite* mask, Sprite* onSprite, Sprite* offSprite,
                               Sprite* thumbSprite, Node* onLabel = nullptr,
                               Node* offLabel = nullptr);
  ~ControlSwitch() override;
  virtual bool initWithMaskSprite(Sprite* mask, Sprite* onSprite, Sprite* offSprite,
                                  Sprite* thumbSprite, Node* onLabel, Node* offLabel);

  void setOn(bool on, bool animated = false);
  bool isOn() const { return on_; }
  Sprite* getThumbSprite() const { return thumb_; }
  // Thumb centre from the left edge.
  float getThumbPosition() const { return thumbX_; }

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

  void visit(Renderer* renderer, const AffineTransform& parentToWorld) override;
  std::string describe() const override;

  static constexpr float kTapSlop = 5;

 protected:
  ControlSwitch() = default;

 private:
  float offPosition() const;
  float onPosition() const;
  void placeThumb(float x);
  void finishTouch(bool changeByDrag);

  Sprite* mask_ = nullptr;
  Sprite* onSprite_ = nullptr;
  Sprite* offSprite_ = nullptr;
  Sprite* thumb_ = nullptr;
  Node* onLabel_ = nullptr;
  Node* offLabel_ = nullptr;
  bool on_ = true;
  float thumbX_ = 0;
  float touchStartX_ = 0;
  float thumbStartX_ = 0;
  bool dragged_ = false;
};

}  // namespace engine
