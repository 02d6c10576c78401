#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Sprite.h"
#include "game/MahjongTile.h"
#include "ui/KyMenuItem.h"

// How a tile is drawn. 0 has no name and draws as the front.
enum TileBGType : int {
  kTileBGTypeFront = 1,      // standing, face up, seen from the front
  kTileBGTypeBack = 2,       // standing, face hidden
  kTileBGTypeFlipped = 3,    // lying face up (discards, exposed melds)
  kTileBGTypeConcealed = 4,  // lying face down (a concealed kong)
};

// One tile as a 55 × 74 menu item: the background of its look centred in the
// item, the tile's picture over it where the look shows a face (6 points
// below the centre standing, 6 above lying, where the face of each
// background lies). A tap plays the button sound.
//
// - Enabled exactly when the tile's status is 0 at creation: a claimed
//   discard or the discard that declared ting is drawn dimmed (background
//   tinted (166, 166, 166)).
// - While a finger is down on it the item stands 20 points higher (a move of
//   0.1 s to its x and y 20) and drops back to y 0 when released, so the
//   rows keep their items at y 0.
class TileMenuItem : public KyMenuItem {
 public:
  static constexpr float kWidth = 55;
  static constexpr float kHeight = 74;
  static constexpr float kPressedRise = 20;
  static constexpr float kPressSeconds = 0.1f;

  static engine::Size size() { return {kWidth, kHeight}; }
  // Null without a tile. The target's selector is called with the item when
  // a tap activates it.
  static TileMenuItem* create(MahjongTile* tile, TileBGType type, engine::Ref* target = nullptr,
                              engine::MenuSelector selector = nullptr);
  virtual bool initWithTile(MahjongTile* tile, TileBGType type, engine::Ref* target,
                            engine::MenuSelector selector);

  void setEnabled(bool enabled) override;
  void selected() override;
  void unselected() override;

  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* sprite) { background_ = sprite; }
  virtual MahjongTile* getData() const { return data_; }
  virtual void setData(MahjongTile* tile) { data_ = tile; }
  virtual engine::Sprite* getFace() const { return face_; }
  TileBGType getBGType() const { return type_; }

 protected:
  TileMenuItem() = default;

 private:
  void moveToHeight(float y);

  engine::RefPtr<engine::Sprite> background_;
  engine::RefPtr<engine::Sprite> face_;
  engine::RefPtr<MahjongTile> data_;
  TileBGType type_ = kTileBGTypeFront;
};
