/*
 * Declares a fan type whose static test needs FanHand only by reference, hence the forward
 * declaration.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 三暗刻 (16 fan): three concealed triples.
class ThreeConcealedPungs : public PointTypeBase {
 public:
  static ThreeConcealedPungs* create();

 protected:
  ThreeConcealedPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
