/*
 * The condition is a static function, so init can pass it to the base class.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 大三元 (88 fan): three dragon triples.
class BigThreeDragon : public PointTypeBase {
 public:
  static BigThreeDragon* create();

 protected:
  BigThreeDragon() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
