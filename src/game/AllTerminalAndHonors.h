#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 混幺九 (32 fan): triples and pair of terminals and honours.
class AllTerminalAndHonors : public PointTypeBase {
 public:
  static AllTerminalAndHonors* create();

 protected:
  AllTerminalAndHonors() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
