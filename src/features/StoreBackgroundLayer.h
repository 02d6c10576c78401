#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The backdrop of the store screen (see ScreenBackdrop), placed by the scene
// at the screen's centre.
class StoreBackgroundLayer : public engine::Layer {
 public:
  static StoreBackgroundLayer* create();
  ~StoreBackgroundLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  StoreBackgroundLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
