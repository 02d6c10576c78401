/*
 * Declares a fan type that create() allocates and init() sets up with its test.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 四杠子 (88 fan): four kongs.
class FourKongs : public PointTypeBase {
 public:
  static FourKongs* create();

 protected:
  FourKongs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
