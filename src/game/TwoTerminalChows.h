#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 老少副 (1 fan): 1-2-3 with 7-8-9, once per pairing.
class TwoTerminalChows : public PointTypeBase {
 public:
  static TwoTerminalChows* create();

 protected:
  TwoTerminalChows() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
