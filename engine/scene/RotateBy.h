#pragma once

#include "engine/scene/ActionInterval.h"

namespace engine {

// Turns the node by an angle (degrees, clockwise) over the duration.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  RotateBy() = default;

  float turn_ = 0;
  float start_ = 0;
};

}  // namespace engine
