/*
 * Reads a gift's name and price from a dictionary and holds a reference to each until it is
 * replaced or the gift goes.
 */
#include "data/GiftData.h"

GiftData* GiftData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* gift = new GiftData();
  return engine::finishCreate(gift, gift->initWithDictionary(dictionary));
}

GiftData::~GiftData() {
  setGiftName(nullptr);
  setGiftPrice(nullptr);
}

bool GiftData::init() {
  setGiftName(nullptr);
  setGiftPrice(nullptr);
  return true;
}

bool GiftData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  // An entry that is not a String leaves the field null; the price stays text.
  setGiftName(engine::as<engine::String>(dictionary->objectForKey("name")));
  setGiftPrice(engine::as<engine::String>(dictionary->objectForKey("price")));
  return true;
}
