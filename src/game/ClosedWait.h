#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 坎张 (1 fan): winning on the middle tile of a sequence.
class ClosedWait : public PointTypeBase {
 public:
  static ClosedWait* create();

 protected:
  ClosedWait() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
