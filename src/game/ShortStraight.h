#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 连六 (1 fan): two sequences six tiles long together.
class ShortStraight : public PointTypeBase {
 public:
  static ShortStraight* create();

 protected:
  ShortStraight() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
