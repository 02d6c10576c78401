#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

// The end point and the two control points of a cubic Bézier path.
struct BezierConfig {
  Vec2 endPosition;
  Vec2 controlPoint1;
  Vec2 controlPoint2;
};

// Moves the node along a cubic Bézier path whose points are relative to
// where the node is when the action starts.
class BezierBy : public ActionInterval {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  BezierBy() = default;
  bool initWithDuration(float duration, const BezierConfig& config);

  BezierConfig config_;
  Vec2 start_;
};

}  // namespace engine
