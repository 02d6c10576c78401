#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 全求人 (6 fan): every meld shown, winning on a discard with one tile in hand.
class MeldedHand : public PointTypeBase {
 public:
  static MeldedHand* create();

 protected:
  MeldedHand() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
