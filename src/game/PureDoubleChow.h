#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一般高 (1 fan): two identical sequences, once per neighbouring pair.
class PureDoubleChow : public PointTypeBase {
 public:
  static PureDoubleChow* create();

 protected:
  PureDoubleChow() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
