#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 自摸 (1 fan): a self-drawn win.
class SelfDraw : public PointTypeBase {
 public:
  static SelfDraw* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  SelfDraw() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
