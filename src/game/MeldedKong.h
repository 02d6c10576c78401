#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 明杠 (1 fan): an exposed kong.
class MeldedKong : public PointTypeBase {
 public:
  static MeldedKong* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  MeldedKong() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
