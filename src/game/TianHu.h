#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 天胡 (88 fan): the dealer wins on the deal.
class TianHu : public PointTypeBase {
 public:
  static TianHu* create();

 protected:
  TianHu() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
