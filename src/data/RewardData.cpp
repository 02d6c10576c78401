/*
 * Builds a prize from its dictionary and keeps a reference to the item id array until it is
 * replaced or the prize is destroyed.
 */
#include "data/RewardData.h"

RewardData* RewardData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* reward = new RewardData();
  return engine::finishCreate(reward, reward->initWithDictionary(dictionary));
}

RewardData::~RewardData() {
  engine::assignRetained<engine::Array>(items_, nullptr);
}

bool RewardData::init() {
  gold_ = 0;
  voucher_ = 0;
  rmb_ = 0;
  setItems(nullptr);
  return true;
}

bool RewardData::initWithDictionary(engine::Dictionary* dictionary) {
  // init runs first, so even a null dictionary leaves the fields at their defaults.
  if (!init() || !dictionary) return false;
  gold_ = dictionary->int64ForKey("gold", 0);
  voucher_ = dictionary->intForKey("voucher", 0);
  rmb_ = dictionary->intForKey("rmb", 0);
  setItems(dictionary->arrayForKey("items"));
  return true;
}
