#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色三步高 (16 fan): three sequences rising by one or by two.
class PureShifitChows : public PointTypeBase {
 public:
  static PureShifitChows* create();

 protected:
  PureShifitChows() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
