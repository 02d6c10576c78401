#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 海底捞月 (8 fan): a win on a discard when the wall is empty.
class TileClaim : public PointTypeBase {
 public:
  static TileClaim* create();

 protected:
  TileClaim() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
