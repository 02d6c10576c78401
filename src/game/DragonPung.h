#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 箭刻 (2 fan): one dragon triple.
class DragonPung : public PointTypeBase {
 public:
  static DragonPung* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  DragonPung() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
