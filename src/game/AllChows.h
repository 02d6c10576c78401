#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 平胡 (2 fan): four sequences and a character pair.
class AllChows : public PointTypeBase {
 public:
  static AllChows* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  AllChows() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
