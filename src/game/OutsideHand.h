#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 全带幺 (4 fan): a terminal or honour in every meld.
class OutsideHand : public PointTypeBase {
 public:
  static OutsideHand* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  OutsideHand() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
