/*
 * Declares the fan type whose instances come from create, as the constructor is protected.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 七对 (24 fan): seven pairs.
class SevenPairs : public PointTypeBase {
 public:
  static SevenPairs* create();

 protected:
  SevenPairs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
