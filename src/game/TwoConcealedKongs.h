/*
 * Declares the fan type for two concealed kongs, with create as its public entry.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 双暗杠 (6 fan): two concealed kongs.
class TwoConcealedKongs : public PointTypeBase {
 public:
  static TwoConcealedKongs* create();

 protected:
  TwoConcealedKongs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
