/*
 * Declares a fan type that is created through create() and tested by a static function on a
 * FanHand.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 清一色 (24 fan): characters only.
class FullFlush : public PointTypeBase {
 public:
  static FullFlush* create();

 protected:
  FullFlush() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
