#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The table's backdrop, placed by the table scene at the centre of the
// visible rectangle so that its origin is the screen centre: the felt
// picture, the discard area's frame over it and the upper wooden rim.
class SeatBackgroundLayer : public engine::Layer {
 public:
  static constexpr float kDiscardFrameScale = 203.0f / 170.0f;

  static SeatBackgroundLayer* create();
  bool init() override;
  ~SeatBackgroundLayer() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* sprite) { background_ = sprite; }

 protected:
  SeatBackgroundLayer() = default;

 private:
  engine::RefPtr<engine::Sprite> background_;
};
