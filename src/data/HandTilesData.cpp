/*
 * Turns the tile codes and meld records of an example hand into game objects. Each of the three
 * parts is optional, and entries that yield no object are left out while the rest keep their
 * order.
 */
#include "data/HandTilesData.h"

#include "game/Meld.h"

namespace {

// Codes arrive as strings; a value of another kind gives null, which the callers skip.
MahjongTile* tileOf(engine::Ref* object) {
  auto* code = engine::as<engine::String>(object);
  return code ? MahjongTile::creat(code->intValue()) : nullptr;
}

}  // namespace

HandTilesData* HandTilesData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* hand = new HandTilesData();
  return engine::finishCreate(hand, hand->initWithDictionary(dictionary));
}

HandTilesData::~HandTilesData() {
  // The reset doubles as cleanup, since it sets all three held references to null.
  init();
}

bool HandTilesData::init() {
  setMelds(nullptr);
  setHandTiles(nullptr);
  setWinTile(nullptr);
  return true;
}

bool HandTilesData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (engine::Array* entries = dictionary->arrayForKey("melds")) {
    engine::Array* melds = engine::Array::create();
    for (engine::Ref* entry : *entries) {
      if (Meld* meld = Meld::create(engine::as<engine::Dictionary>(entry))) melds->addObject(meld);
    }
    setMelds(melds);
  }
  // Without this key the list stays null; with it, the list exists even if no code in it was
  // valid, so readers must handle both null and empty.
  if (engine::Array* codes = dictionary->arrayForKey("hand_tiles")) {
    engine::Array* tiles = engine::Array::create();
    for (engine::Ref* code : *codes) {
      if (MahjongTile* tile = tileOf(code)) tiles->addObject(tile);
    }
    setHandTiles(tiles);
  }
  if (MahjongTile* tile = tileOf(dictionary->objectForKey("win_tile"))) setWinTile(tile);
  return true;
}
