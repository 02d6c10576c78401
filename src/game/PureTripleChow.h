/*
 * Declares a type whose private init hands the static condition to the base class.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色三同顺 (24 fan): three identical sequences.
class PureTripleChow : public PointTypeBase {
 public:
  static PureTripleChow* create();

 protected:
  PureTripleChow() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
