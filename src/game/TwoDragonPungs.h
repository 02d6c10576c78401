/*
 * Declares a point type built through create(), whose init() hands over occurrences as the
 * counting callback.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 双箭刻 (6 fan): two dragon triples.
class TwoDragonPungs : public PointTypeBase {
 public:
  static TwoDragonPungs* create();

 protected:
  TwoDragonPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
