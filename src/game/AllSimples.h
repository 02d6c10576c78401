#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 断幺九 (2 fan): no terminal or honour.
class AllSimples : public PointTypeBase {
 public:
  static AllSimples* create();

 protected:
  AllSimples() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
