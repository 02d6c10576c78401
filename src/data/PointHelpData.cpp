/*
 * Turns one help dictionary into a name, an explanation and an example hand, clearing the fields
 * before it loads so that a text that is missing stays null.
 */
#include "data/PointHelpData.h"

PointHelpData* PointHelpData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* entry = new PointHelpData();
  return engine::finishCreate(entry, entry->initWithDictionary(dictionary));
}

PointHelpData::~PointHelpData() {
  // During destruction this virtual call runs the class's own init, which lets go of the three
  // retained fields.
  init();
}

bool PointHelpData::init() {
  setNameRTF(nullptr);
  setDetailRTF(nullptr);
  setHandTiles(nullptr);
  return true;
}

bool PointHelpData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (auto* name = engine::as<engine::String>(dictionary->objectForKey("name_rtf"))) {
    setNameRTF(name);
  }
  if (auto* detail = engine::as<engine::String>(dictionary->objectForKey("detail_rtf"))) {
    setDetailRTF(detail);
  }
  if (HandTilesData* hand = HandTilesData::create(dictionary->dictionaryForKey("hand_tiles"))) {
    setHandTiles(hand);
  }
  return true;
}
