#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 平胡 (2 fan): four sequences and a character pair.
class AllChows : public PointTypeBase {
 public:
  static AllChows* create();

 protected:
  AllChows() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
