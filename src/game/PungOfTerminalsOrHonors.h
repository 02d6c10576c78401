#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 幺九刻 (1 fan): a triple of a terminal or wind, once per triple.
class PungOfTerminalsOrHonors : public PointTypeBase {
 public:
  static PungOfTerminalsOrHonors* create();

 protected:
  PungOfTerminalsOrHonors() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
