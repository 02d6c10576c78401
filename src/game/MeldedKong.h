/*
 * Declares a point type that outside code obtains through create(), as its constructor and init()
 * are not public.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 明杠 (1 fan): an exposed kong.
class MeldedKong : public PointTypeBase {
 public:
  static MeldedKong* create();

 protected:
  MeldedKong() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
