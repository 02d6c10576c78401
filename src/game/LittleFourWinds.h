#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 小四喜 (64 fan): three wind triples and a wind pair.
class LittleFourWinds : public PointTypeBase {
 public:
  static LittleFourWinds* create();

 protected:
  LittleFourWinds() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
