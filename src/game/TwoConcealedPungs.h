/*
 * Declares the two-triple fan type; its test is static and keeps no state.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 双暗刻 (2 fan): two concealed triples.
class TwoConcealedPungs : public PointTypeBase {
 public:
  static TwoConcealedPungs* create();

 protected:
  TwoConcealedPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
