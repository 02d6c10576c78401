#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 门前清 (2 fan): nothing shown, winning on a discard.
class ConcealedHand : public PointTypeBase {
 public:
  static ConcealedHand* create();

 protected:
  ConcealedHand() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
