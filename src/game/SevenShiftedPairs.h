#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 七连对 (88 fan): seven pairs of consecutive characters.
class SevenShiftedPairs : public PointTypeBase {
 public:
  static SevenShiftedPairs* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  SevenShiftedPairs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
