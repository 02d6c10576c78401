#pragma once

#include "engine/scene/RotateBy.h"

namespace engine {

// Turns the node to an angle (degrees, clockwise) the short way: the start
// angle is taken modulo 360 (into 0 to 360) and the turn is at most half a circle either
// way, so RotateTo(350) from 10 turns 20 degrees anticlockwise.
// It is a RotateBy whose turn is worked out when it starts.
class RotateTo : public RotateBy {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Ref* target) override;

 protected:
  RotateTo() = default;

 private:
  float end_ = 0;
};

}  // namespace engine
