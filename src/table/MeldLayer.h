#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "game/Meld.h"
#include "table/TileMenuItem.h"

// One meld drawn as its tiles: three side by side (165 × 74, its anchor
// counted for positioning), a kong's fourth tile on top of the middle one,
// 15 points higher. A chow shows the run around its key tile, a pong or kong
// copies of the key.
//
// Looks: lying melds show their faces flipped, standing ones their fronts. A
// concealed kong hides its lower three (lying: concealed backs; standing:
// backs) and shows its top tile face up only with showConcealedTop, so an
// own concealed kong shows it and a hidden opponent's does not. The tiles
// take no touches.
class MeldLayer : public engine::Layer {
 public:
  static constexpr float kWidth = 165;
  static constexpr float kHeight = 74;
  static constexpr float kTopTileRise = 15;

  // Null for a null meld or one without a key tile.
  static MeldLayer* create(Meld* meld, bool lying, bool showConcealedTop);
  using engine::Layer::init;
  virtual bool init(Meld* meld, bool lying, bool showConcealedTop);

  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual Meld* getData() const { return data_; }
  virtual void setData(Meld* meld) { data_ = meld; }

 protected:
  MeldLayer() = default;

 private:
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<Meld> data_;
};
