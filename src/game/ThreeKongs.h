/*
 * Declares the three-kong fan type, built through create and tested without an instance.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 三杠子 (32 fan): three kongs.
class ThreeKongs : public PointTypeBase {
 public:
  static ThreeKongs* create();

 protected:
  ThreeKongs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
