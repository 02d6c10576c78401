#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 妙手回春 (8 fan): a self-drawn win on the last tile of the wall.
class SelfDrawLastTile : public PointTypeBase {
 public:
  static SelfDrawLastTile* create();

 protected:
  SelfDrawLastTile() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
