#pragma once

#include <string>

#include "engine/base/Dictionary.h"

// The prompt of a claimed message or activity: its button data's reward
// ("rmb" vouchers, "gold", the item ids of "goodsList") as coloured parts
// joined by "、" inside "恭喜您获得了%s！", posted as a system message.
class RewardAnnouncement {
 public:
  // The joined parts, "" when the reward holds nothing to show.
  static std::string rewardText(engine::Dictionary* reward);
  // Posts the prompt when there is something to show.
  static void announce(engine::Dictionary* reward);
};
