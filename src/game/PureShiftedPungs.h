#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色三节高 (24 fan): three character triples rising by one.
class PureShiftedPungs : public PointTypeBase {
 public:
  static PureShiftedPungs* create();

 protected:
  PureShiftedPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
