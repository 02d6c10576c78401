#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 四暗刻 (64 fan): four concealed triples.
class FourConcealedPungs : public PointTypeBase {
 public:
  static FourConcealedPungs* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  FourConcealedPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
