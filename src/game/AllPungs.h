/*
 * Adds only its own values and a static test to PointTypeBase.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 碰碰胡 (6 fan): four triples.
class AllPungs : public PointTypeBase {
 public:
  static AllPungs* create();

 protected:
  AllPungs() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
