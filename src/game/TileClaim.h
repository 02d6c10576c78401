#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 海底捞月 (8 fan): a win on a discard when the wall is empty.
class TileClaim : public PointTypeBase {
 public:
  static TileClaim* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  TileClaim() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
