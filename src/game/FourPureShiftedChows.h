#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色四步高 (32 fan): four sequences rising by one or by two.
class FourPureShiftedChows : public PointTypeBase {
 public:
  static FourPureShiftedChows* create();

 protected:
  FourPureShiftedChows() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
