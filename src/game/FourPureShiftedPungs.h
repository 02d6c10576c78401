#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色四节高 (48 fan): four character triples rising by one.
class FourPureShiftedPungs : public PointTypeBase {
 public:
  static FourPureShiftedPungs* create();

 protected:
  FourPureShiftedPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
