/*
 * Declares a point type whose private init() runs from create() and passes on the static
 * occurrences function.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 双明杠 (4 fan): two exposed kongs.
class TwoMeldedKongs : public PointTypeBase {
 public:
  static TwoMeldedKongs* create();

 protected:
  TwoMeldedKongs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
