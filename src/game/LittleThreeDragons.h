#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 小三元 (64 fan): two dragon triples and a dragon pair.
class LittleThreeDragons : public PointTypeBase {
 public:
  static LittleThreeDragons* create();

 protected:
  LittleThreeDragons() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
