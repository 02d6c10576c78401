#pragma once

#include "engine/scene/MoveBy.h"

namespace engine {

// Moves the node to a position over the duration.
class MoveTo : public MoveBy {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Ref* target) override;

 protected:
  MoveTo() = default;

 private:
  Vec2 end_;
};

}  // namespace engine
