#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 单调将 (1 fan): waiting on the pair alone.
class SingleWait : public PointTypeBase {
 public:
  static SingleWait* create();

 protected:
  SingleWait() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
