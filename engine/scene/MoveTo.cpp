/*
 * Turns a target position into a distance when the action starts, then leaves the movement to
 * MoveBy.
 */
#include "engine/scene/MoveTo.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  MoveTo* action = new MoveTo();
  action->end_ = position;
  return finishCreate(action, action->initWithDuration(duration, Vec2()));
}

void MoveTo::startWithTarget(Ref* target) {
  MoveBy::startWithTarget(target);
  // Needs the start_ just read by the base: from (10, 20) to (110, 20) gives (100, 0).
  delta_ = end_ - start_;
}

}  // namespace engine
