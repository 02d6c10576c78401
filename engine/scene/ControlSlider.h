#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A horizontal slider: a track, the progress picture shown from the left up
// to the value, and a thumb at the value.
//
// - The value runs from the minimum to the maximum (0 to 1 by default);
//   values outside are clamped. The content size is the track's size.
// - A touch that goes down on the track or the thumb moves the value to the
//   finger at once and follows it while it moves; kValueChanged is sent
//   every time a touch changed the value (continuously while dragging).
//   `setValue` from code moves the thumb without sending it.
class ControlSlider : public Control {
 public:
  static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
  virtual bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

  void setValue(float value);
  float getValue() const { return value_; }
  void setMinimumValue(float minimum);
  void setMaximumValue(float maximum);
  float getMinimumValue() const { return minimum_; }
  float getMaximumValue() const { return maximum_; }
  Sprite* getThumbSprite() const { return thumb_; }
  Sprite* getProgressSprite() const { return progress_; }

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  // Keeps the value reached and drops the highlight.
  void onTouchCancelled(Touch* touch) override;

  std::string describe() const override;

 protected:
  ControlSlider() = default;

 private:
  void layoutValue();
  void slideTo(Touch* touch);

  Sprite* track_ = nullptr;
  Sprite* progress_ = nullptr;
  Sprite* thumb_ = nullptr;
  Rect progressFull_;
  float value_ = 0;
  float minimum_ = 0;
  float maximum_ = 1;
};

}  // namespace engine
