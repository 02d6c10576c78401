#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色四同顺 (48 fan): four identical sequences.
class QuadrupleChow : public PointTypeBase {
 public:
  static QuadrupleChow* create();
  bool isSatisfy(SettlementData* settlement, engine::Array* candidates,
                 engine::Array* matched) override;

 protected:
  QuadrupleChow() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
