/*
 * Adds up frame time from each start and passes it to update as progress from 0 to 1.
 */
#include "engine/scene/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
  setDuration(duration);
  return true;
}

void ActionInterval::startWithTarget(Ref* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  float duration = getDuration();
  // A duration of zero cannot be divided by, so it counts as full progress at once.
  update(duration <= 0 ? 1.0f : std::clamp(elapsed_ / duration, 0.0f, 1.0f));
}

bool ActionInterval::isDone() const {
  return elapsed_ >= getDuration();
}

}  // namespace engine
