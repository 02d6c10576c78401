/*
 * Objects come from create(), since the constructor is protected and init is private.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 三风刻 (12 fan): three wind triples.
class BigThreeWinds : public PointTypeBase {
 public:
  static BigThreeWinds* create();

 protected:
  BigThreeWinds() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
