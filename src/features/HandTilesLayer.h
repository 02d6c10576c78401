#pragma once

#include "data/HandTilesData.h"
#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"

// An example hand of the help screen, drawn around its origin on a strip
// 780 points wide (14 tile steps of 55 plus 10): the hand tiles standing
// face up 56 points apart with the last at x 296, the winning tile 10 points
// after them at 362, and the melds (lying, at 0.85 scale) from x −316 on,
// 168 points (three tile steps) apart. Its content size is 0 × 0 and its
// anchor counts, so a scale shrinks it around its origin. It takes no
// touches.
class HandTilesLayer : public engine::Layer {
 public:
  static HandTilesLayer* create(HandTilesData* data);
  ~HandTilesLayer() override;

  virtual engine::Array* getHandTiles() const { return handTiles_; }
  virtual void setHandTiles(engine::Array* value) { engine::assignRetained(handTiles_, value); }
  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* value) { engine::assignRetained(menu_, value); }
  virtual HandTilesData* getData() const { return data_; }
  virtual void setData(HandTilesData* value) { engine::assignRetained(data_, value); }

  virtual bool initWithData(HandTilesData* data);

  // The x of hand tile i of n, and of the winning tile and meld k.
  static float handTileX(int index, int count) { return 352 - 56.0f * count + 56.0f * index; }
  static constexpr float kWinTileX = 362;
  static float meldX(int index) { return -316 + 168.0f * index; }
  static constexpr float kMeldScale = 0.85f;
  static constexpr float kStripWidth = 780;

 protected:
  HandTilesLayer() = default;

 private:
  engine::Array* handTiles_ = nullptr;
  engine::Menu* menu_ = nullptr;
  HandTilesData* data_ = nullptr;
};
