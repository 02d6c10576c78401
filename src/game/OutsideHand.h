#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 全带幺 (4 fan): a terminal or honour in every meld.
class OutsideHand : public PointTypeBase {
 public:
  static OutsideHand* create();

 protected:
  OutsideHand() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
