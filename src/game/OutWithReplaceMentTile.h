#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 杠上开花 (8 fan): a self-drawn win on a replacement tile.
class OutWithReplaceMentTile : public PointTypeBase {
 public:
  static OutWithReplaceMentTile* create();

 protected:
  OutWithReplaceMentTile() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
