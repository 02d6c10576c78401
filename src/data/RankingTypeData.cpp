/*
 * Builds a leaderboard tab from its configuration dictionary, running the init reset before any
 * key is read. The entries and the player's own entry are left null here and arrive later through
 * their setters.
 */
#include "data/RankingTypeData.h"

namespace {

engine::String* stringAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

RankingTypeData* RankingTypeData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* tab = new RankingTypeData();
  return engine::finishCreate(tab, tab->initWithDictionary(dictionary));
}

RankingTypeData::~RankingTypeData() {
  // Setting the object members to null gives up their references, so init must stay a plain reset
  // that acquires nothing.
  init();
}

bool RankingTypeData::init() {
  setID(nullptr);
  setType(nullptr);
  setTitle(nullptr);
  setActionTip(nullptr);
  setDatas(nullptr);
  setSelfRanking(nullptr);
  action_ = 0;
  return true;
}

bool RankingTypeData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  setID(stringAt(dictionary, "id"));
  setType(stringAt(dictionary, "type"));
  setTitle(stringAt(dictionary, "title"));
  setActionTip(stringAt(dictionary, "button"));
  action_ = dictionary->intForKey("action", 0);
  return true;
}
