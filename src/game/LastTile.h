#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 胡绝张 (4 fan): a win on the last tile of its code.
class LastTile : public PointTypeBase {
 public:
  static LastTile* create();

 protected:
  LastTile() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
