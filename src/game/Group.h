#pragma once

#include "engine/base/Array.h"
#include "engine/base/IntDictionary.h"
#include "engine/base/Ref.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"

// Quick filter for a complete concealed part (3n+2 tiles): counts characters
// together and each honour apart, and allows exactly one counter of
// remainder 2.
bool checkTiles(const engine::Array* tiles);
// Quick filter for a ready concealed part (3n+1 tiles), seven pairs included.
bool checkTilesCanTing(const engine::Array* tiles);

// One decomposition of a hand into melds and a pair. Its statics are the
// hand analysis: they compare tiles by code, never change the arrays they are
// given and return new autoreleased objects.
class Group : public engine::Ref {
 public:
  static Group* create();
  ~Group() override;

  virtual engine::Array* getMelds() const { return melds_; }
  virtual void setMelds(engine::Array* melds) { engine::assignRetained(melds_, melds); }

  // Both keep `melds` in Group order afterwards (see sortMeld).
  void addMeld(Meld* meld);
  void addMeldsWithArray(const engine::Array* melds);

  // Pair first, then by ascending key, a triplet before a sequence on one
  // key. Melds without a key tile stay after the others in their order.
  static void sortMeld(engine::Array* melds);
  static bool sortMeldAsc(const Meld* a, const Meld* b);
  // The same order on a meld's type and key code alone.
  static bool meldOrderBefore(int aType, int aKey, int bType, int bKey);
  // Ascending by code; tiles of one code are interchangeable.
  static void sortTile(engine::Array* tiles);
  static bool sortTileAsc(const MahjongTile* a, const MahjongTile* b);

  // Candidate triplets (type 10) and sequences (type 11) of a sorted part;
  // null for fewer than 3 tiles or an element that is no tile.
  static engine::Array* AllTripletsPos(const engine::Array* sortedTiles);
  // The decompositions into candidates and one pair: an array of arrays of
  // melds, possibly empty; null for fewer than 2 tiles or no candidates.
  static engine::Array* group_normal(const engine::Array* tiles, const engine::Array* candidates,
                                     bool stopAtFirst);
  static Group* group7pairs(const engine::Array* sortedTiles);
  static Group* groupOneEye(const engine::Array* sortedTiles);
  // Every decomposition of a concealed part, seven pairs first; null only for
  // a null or empty input.
  static engine::Array* groupArrayWithHandTiles(const engine::Array* tiles, bool stopAtFirst);
  static bool CanWin(const engine::Array* tiles);
  // The tiles that complete a 3n+1 part, or null.
  static engine::Array* WinArray(const engine::Array* tiles);
  // Discard code -> the tiles the rest waits on, for a 3n+2 part; null when
  // no discard leaves a ready part.
  static engine::IntDictionary* TingDictionary(const engine::Array* sortedTiles);

  // The computer's tile choices (GroupChoice.cpp). The pool is the tiles
  // still to come (the wall); the avoid list the opponent's waiting tiles.
  // The smallest leftover once candidates and then one pair are taken out;
  // null when nothing is left.
  static engine::Array* remainTile(const engine::Array* tiles, const engine::Array* candidates);
  // How much the tile helps the hand; higher means keep it.
  static int TileScore(const MahjongTile* tile, const engine::Array* hand,
                       const engine::Array* pool, const engine::Array* candidates);
  static MahjongTile* AIdiscardTile(const engine::Array* hand);
  static MahjongTile* AIBestDiscardTile(const engine::Array* hand, const engine::Array* pool,
                                        const engine::Array* avoid);
  static MahjongTile* AIBestDrawTile(const engine::Array* hand, const engine::Array* pool,
                                     const engine::Array* avoid);

 protected:
  Group() = default;
  bool init();

 private:
  engine::Array* melds_ = nullptr;
};
