#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色双龙会 (64 fan): a pair of 5 with 1-2-3 and 7-8-9 twice each.
class PureTerminalChows : public PointTypeBase {
 public:
  static PureTerminalChows* create();

 protected:
  PureTerminalChows() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
