#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 天听 (16 fan): a ready hand declared with the first discard.
class TianTing : public PointTypeBase {
 public:
  static TianTing* create();

 protected:
  TianTing() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
