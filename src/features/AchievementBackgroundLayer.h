#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the achievements screen, placed by the scene at the
// screen's centre so that its origin is the centre: the picture
// "all_bg.jpg", the strip "all_bg_top.png" and the rail "all_bg_wood.png".
class AchievementBackgroundLayer : public engine::Layer {
 public:
  static AchievementBackgroundLayer* create();

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* sprite) { background_ = sprite; }
  bool init() override;

 protected:
  AchievementBackgroundLayer() = default;

 private:
  engine::RefPtr<engine::Sprite> background_;
};
