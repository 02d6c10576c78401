#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 自摸 (1 fan): a self-drawn win.
class SelfDraw : public PointTypeBase {
 public:
  static SelfDraw* create();

 protected:
  SelfDraw() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
