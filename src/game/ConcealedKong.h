/*
 * Declares a fan type that is built through create(), as its constructor is protected and init()
 * private.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 暗杠 (2 fan): a concealed kong.
class ConcealedKong : public PointTypeBase {
 public:
  static ConcealedKong* create();

 protected:
  ConcealedKong() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
