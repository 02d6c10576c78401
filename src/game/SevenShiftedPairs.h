#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 七连对 (88 fan): seven pairs of consecutive characters.
class SevenShiftedPairs : public PointTypeBase {
 public:
  static SevenShiftedPairs* create();

 protected:
  SevenShiftedPairs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
