#pragma once

#include "engine/scene/BezierBy.h"

namespace engine {

// Moves the node along a cubic Bézier path from where it is to the
// configuration's end point; the control points are absolute positions.
class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  void startWithTarget(Ref* target) override;

 protected:
  BezierTo() = default;

 private:
  BezierConfig absolute_;
};

}  // namespace engine
