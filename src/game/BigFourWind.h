#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 大四喜 (88 fan): four wind melds beside a pair of another tile.
class BigFourWind : public PointTypeBase {
 public:
  static BigFourWind* create();

 protected:
  BigFourWind() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
