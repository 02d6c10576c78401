#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 不求人 (4 fan): nothing shown and self-drawn.
class FullyConcealedHand : public PointTypeBase {
 public:
  static FullyConcealedHand* create();

 protected:
  FullyConcealedHand() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
