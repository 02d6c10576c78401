#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 大三元 (88 fan): three dragon triples.
class BigThreeDragon : public PointTypeBase {
 public:
  static BigThreeDragon* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  BigThreeDragon() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
