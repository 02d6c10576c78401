#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The help screen's copy of the screen backdrop, its origin the screen's
// centre: the picture "all_bg.jpg" centred (z 0), the strip
// "all_bg_top.png" hanging from 65 points above the top edge (z 10) and the
// rail "all_bg_wood.png" from the top edge (z 11).
class HelpBackgroundLayer : public engine::Layer {
 public:
  static HelpBackgroundLayer* create();
  ~HelpBackgroundLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  HelpBackgroundLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
