#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the activities screen (see ScreenBackdrop), placed by the
// scene at the screen's centre; its picture lies at z 1.
class ActivityBackgroundLayer : public engine::Layer {
 public:
  static ActivityBackgroundLayer* create();
  ~ActivityBackgroundLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  ActivityBackgroundLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
