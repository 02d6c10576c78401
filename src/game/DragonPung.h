/*
 * Declares a fan type whose test is a private static, handed over by init() when create() runs.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 箭刻 (2 fan): one dragon triple.
class DragonPung : public PointTypeBase {
 public:
  static DragonPung* create();

 protected:
  DragonPung() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
