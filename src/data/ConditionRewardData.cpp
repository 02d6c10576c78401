/*
 * Reads a reward together with one progress value, letting RewardData take its own keys first.
 */
#include "data/ConditionRewardData.h"

ConditionRewardData* ConditionRewardData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* reward = new ConditionRewardData();
  return engine::finishCreate(reward, reward->initWithDictionary(dictionary));
}

bool ConditionRewardData::init() {
  if (!RewardData::init()) return false;
  condition_ = 0;
  return true;
}

bool ConditionRewardData::initWithDictionary(engine::Dictionary* dictionary) {
  // Both steps come before the value is read, so a dictionary the base refuses leaves it at 0.
  if (!init() || !RewardData::initWithDictionary(dictionary)) return false;
  condition_ = dictionary->intForKey("condition", 0);
  return true;
}
