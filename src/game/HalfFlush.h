#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 混一色 (6 fan): characters and honours together.
class HalfFlush : public PointTypeBase {
 public:
  static HalfFlush* create();

 protected:
  HalfFlush() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
