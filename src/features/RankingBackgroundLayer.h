#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

// The leaderboards' own copy of the screen backdrop, laid out from the
// screen's lower-left corner: the picture "all_bg.jpg" centred, the strip
// "all_bg_top.png" hanging from 22 points above the top edge (z 10) and the
// rail "all_bg_wood.png" from the top edge (z 11).
class RankingBackgroundLayer : public engine::Layer {
 public:
  static RankingBackgroundLayer* create();
  ~RankingBackgroundLayer() override;
  bool init() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* value) { engine::assignRetained(background_, value); }

 protected:
  RankingBackgroundLayer() = default;

 private:
  engine::Sprite* background_ = nullptr;
};
