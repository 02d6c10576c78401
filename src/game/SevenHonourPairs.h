#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 七星参北斗 (168 fan): a pair of every honour, seven pairs of the seven
// honours; its file is named for that hand.
class SpecialSevenPairs : public PointTypeBase {
 public:
  static SpecialSevenPairs* create();

 protected:
  SpecialSevenPairs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
