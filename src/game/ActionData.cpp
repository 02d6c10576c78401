/*
 * Converts one move between its object form and a dictionary of strings. Both create overloads
 * allocate and then run their init method, which calls init() first, so a key the dictionary lacks
 * leaves null or type 0. Reading back what dictionary() wrote gives the same id and type, but a
 * move whose tiles were null comes back with an empty array.
 */
#include "game/ActionData.h"

#include "engine/base/Log.h"

ActionData* ActionData::create(engine::String* uid, ActionType type, engine::Array* tiles) {
  auto* action = new ActionData();
  return engine::finishCreate(action, action->initWithData(uid, type, tiles));
}

ActionData* ActionData::create(engine::Dictionary* dictionary) {
  auto* action = new ActionData();
  return engine::finishCreate(action, action->initWithDictionary(dictionary));
}

ActionData::~ActionData() {
  setID(nullptr);
  setTiles(nullptr);
}

bool ActionData::init() {
  setID(nullptr);
  setType(static_cast<ActionType>(0));
  setTiles(nullptr);
  return true;
}

bool ActionData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  if (auto* uid = engine::as<engine::String>(dictionary->objectForKey("uid"))) setID(uid);
  // The number is cast unchecked, so "13", which has no enumerator, is kept as 13 and written back
  // as "13".
  if (auto* type = engine::as<engine::String>(dictionary->objectForKey("type"))) {
    setType(static_cast<ActionType>(type->intValue()));
  }
  auto* tiles = engine::Array::create();
  if (engine::Array* cards = dictionary->arrayForKey("cards")) {
    for (engine::Ref* object : *cards) {
      // An entry that is not a String is skipped without a log line; only a rejected code is
      // logged.
      auto* code = engine::as<engine::String>(object);
      if (!code) continue;
      if (MahjongTile* tile = MahjongTile::creat(code->intValue())) {
        tiles->addObject(tile);
      } else {
        engine::log("Warning: ActionData::create: tile with an invalid code dropped");
      }
    }
  }
  setTiles(tiles);
  return true;
}

bool ActionData::initWithData(engine::String* uid, ActionType type, engine::Array* tiles) {
  if (!init()) return false;
  setID(uid);
  setType(type);
  setTiles(tiles);
  return true;
}

engine::Dictionary* ActionData::dictionary() const {
  auto* result = engine::Dictionary::create();
  if (ID_) result->setObject(ID_, "uid");
  result->setObject(engine::String::createWithFormat("%d", static_cast<int>(type_)), "type");
  // Null and empty tiles both leave out the "cards" key.
  if (tiles_ && !tiles_->empty()) {
    auto* cards = engine::Array::create();
    for (engine::Ref* object : *tiles_) {
      cards->addObject(engine::String::createWithFormat("%d", MahjongTile::codeOf(object)));
    }
    result->setObject(cards, "cards");
  }
  return result;
}

MahjongTile* ActionData::firstTile() const {
  return tiles_ ? engine::as<MahjongTile>(tiles_->firstObject()) : nullptr;
}

// A move without an id is by nobody.
bool ActionData::isBy(const engine::String* uid) const {
  return ID_ && ID_->isEqual(uid);
}
