#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 大于五 (12 fan): every meld keyed 6 to 9.
class UpperFour : public PointTypeBase {
 public:
  static UpperFour* create();

 protected:
  UpperFour() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
