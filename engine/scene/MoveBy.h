#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

// Moves the node by a distance over the duration, from where it is when the
// action starts.
class MoveBy : public ActionInterval {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  MoveBy() = default;
  bool initWithDuration(float duration, const Vec2& delta);

  Vec2 start_;
  Vec2 delta_;
};

}  // namespace engine
