#pragma once

#include "data/RewardData.h"

// One level of an achievement: the reward of `RewardData` and the progress
// value the level requires ("condition", 0 when absent).
class ConditionRewardData : public RewardData {
 public:
  // Null for a null dictionary or a failed initialisation.
  static ConditionRewardData* create(engine::Dictionary* dictionary);

  bool init() override;
  bool initWithDictionary(engine::Dictionary* dictionary) override;
  virtual long getCondition() const { return condition_; }
  virtual void setCondition(long condition) { condition_ = static_cast<int>(condition); }

 protected:
  ConditionRewardData() = default;

 private:
  int condition_ = 0;
};
