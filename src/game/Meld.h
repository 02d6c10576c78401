#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "game/MahjongTile.h"

// Values 12 and 13 are never made; tile removal treats them as a kong and a
// triplet, and 0 is a meld of unknown kind read from the server.
enum MeldType : int {
  kMeldTypeChow = 3,
  kMeldTypePong = 4,
  kMeldTypeExposedKong = 5,
  kMeldTypeConcealedKong = 8,
  kMeldTypeConcealedTriplet = 10,
  kMeldTypeConcealedChow = 11,
  kMeldTypePair = 14,
};

// A set of tiles that counts as one unit of a hand. It holds only its key
// tile (the middle tile of a sequence) and its kind, and derives its tiles.
class Meld : public engine::Ref {
 public:
  static Meld* create(MeldType type, MahjongTile* key);
  // An exposed chow: key = the middle tile, claimed = the discard taken.
  static Meld* createWithChow(MahjongTile* key, MahjongTile* claimed);
  // Reads {"type", "cards"}; null for a null dictionary, an empty "cards" or
  // codes whose sum the number of cards does not divide.
  static Meld* create(engine::Dictionary* dictionary);
  ~Meld() override;

  virtual bool init();
  virtual MeldType getType() const { return type_; }
  virtual void setType(MeldType type) { type_ = type; }
  virtual MahjongTile* getTile() const { return tile_; }
  virtual void setTile(MahjongTile* tile) { engine::assignRetained(tile_, tile); }
  virtual MahjongTile* getChowTile() const { return chowTile_; }
  virtual void setChowTile(MahjongTile* tile) { engine::assignRetained(chowTile_, tile); }

  engine::Dictionary* dictionary() const;
  // The tiles the meld shows at the table, as new records; null without a key.
  engine::Array* array() const;
  // Takes the meld's tiles out of the array by code; false leaves it unchanged.
  bool removeFromArray(engine::Array* tiles) const;

  // The key tile's code, 0 when the meld has no key.
  int keyCode() const { return tile_ ? tile_->getTile() : 0; }

 protected:
  Meld() = default;

 private:
  bool initWithDictionary(engine::Dictionary* dictionary);

  MeldType type_ = static_cast<MeldType>(0);
  MahjongTile* tile_ = nullptr;
  MahjongTile* chowTile_ = nullptr;
};
