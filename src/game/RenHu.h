#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 人胡 (88 fan): a win on the dealer's first discard.
class RenHu : public PointTypeBase {
 public:
  static RenHu* create();

 protected:
  RenHu() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
