/*
 * Extends GoodsData with a count and a description read from the same dictionary.
 */
#include "data/GiftPackage.h"

GiftPackage* GiftPackage::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* package = new GiftPackage();
  return engine::finishCreate(package, package->initWithDictionary(dictionary));
}

GiftPackage::~GiftPackage() {
  setBDescribe(nullptr);
}

bool GiftPackage::init() {
  if (!GoodsData::init()) return false;
  count_ = 0;
  setBDescribe(nullptr);
  return true;
}

bool GiftPackage::initWithDictionary(engine::Dictionary* dictionary) {
  if (!GoodsData::initWithDictionary(dictionary)) return false;
  // The count is expected as text, "3" giving 3; any other type leaves count_ as it was.
  if (auto* times = engine::as<engine::String>(dictionary->objectForKey("times"))) {
    count_ = times->intValue();
  }
  // Set without a test, so an entry that is not a String clears the description.
  setBDescribe(engine::as<engine::String>(dictionary->objectForKey("b_desc")));
  return true;
}
