#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 四归一 (2 fan): all four tiles of a code used without a kong, once per code.
class TileHog : public PointTypeBase {
 public:
  static TileHog* create();

 protected:
  TileHog() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
