#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 双暗杠 (6 fan): two concealed kongs.
class TwoConcealedKongs : public PointTypeBase {
 public:
  static TwoConcealedKongs* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  TwoConcealedKongs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
