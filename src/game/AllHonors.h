/*
 * The test works on the reading alone and keeps no state, hence static.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 字一色 (64 fan): honours only.
class AllHonors : public PointTypeBase {
 public:
  static AllHonors* create();

 protected:
  AllHonors() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
