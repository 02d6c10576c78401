#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the task screen (see ScreenBackdrop), placed by the scene
// at the screen's centre.
class TaskBackgroundLayer : public engine::Layer {
 public:
  static TaskBackgroundLayer* create();
  ~TaskBackgroundLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  TaskBackgroundLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
