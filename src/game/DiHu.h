#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 地胡 (88 fan): a self-drawn win on the first draw after the dealer's first discard.
class DiHu : public PointTypeBase {
 public:
  static DiHu* create();

 protected:
  DiHu() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
