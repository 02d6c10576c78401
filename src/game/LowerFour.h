#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 小于五 (12 fan): every meld keyed 1 to 4.
class LowerFour : public PointTypeBase {
 public:
  static LowerFour* create();

 protected:
  LowerFour() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
