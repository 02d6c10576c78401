/*
 * Declares a type that create builds and whose condition needs no instance to run.
 */
#pragma once

#include "game/PointTypeBase.h"

class FanHand;

// 一色四同顺 (48 fan): four identical sequences.
class QuadrupleChow : public PointTypeBase {
 public:
  static QuadrupleChow* create();

 protected:
  QuadrupleChow() = default;

 private:
  bool init();
  static int occurrences(const FanHand& h);
};
