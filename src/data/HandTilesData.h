#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "game/MahjongTile.h"

// An example hand of the help content ("hand_tiles" of an entry): its melds,
// its concealed tiles and the winning tile. Invalid tile codes are dropped.
class HandTilesData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static HandTilesData* create(engine::Dictionary* dictionary);
  ~HandTilesData() override;

  virtual engine::Array* getMelds() const { return melds_; }
  virtual void setMelds(engine::Array* value) { engine::assignRetained(melds_, value); }
  virtual engine::Array* getHandTiles() const { return handTiles_; }
  virtual void setHandTiles(engine::Array* value) { engine::assignRetained(handTiles_, value); }
  virtual MahjongTile* getWinTile() const { return winTile_; }
  virtual void setWinTile(MahjongTile* value) { engine::assignRetained(winTile_, value); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  HandTilesData() = default;

 private:
  engine::Array* melds_ = nullptr;
  engine::Array* handTiles_ = nullptr;
  MahjongTile* winTile_ = nullptr;
};
