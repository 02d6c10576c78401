#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 边张 (1 fan): winning on 3 of 1-2-3 or on 7 of 7-8-9.
class EdgeWait : public PointTypeBase {
 public:
  static EdgeWait* create();

 protected:
  EdgeWait() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
