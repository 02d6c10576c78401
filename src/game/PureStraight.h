/*
 * Declares a type obtained through create, whose condition is a static function of the reading.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 清龙 (16 fan): 1-2-3, 4-5-6 and 7-8-9.
class PureStraight : public PointTypeBase {
 public:
  static PureStraight* create();

 protected:
  PureStraight() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
