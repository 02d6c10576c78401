/*
 * Works out the shorter turn to the target angle at start, then leaves the updates to RotateBy.
 */
#include "engine/scene/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
  RotateTo* action = new RotateTo();
  action->end_ = degrees;
  return finishCreate(action, action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Ref* target) {
  RotateBy::startWithTarget(target);
  Node* node = targetNode();
  start_ = node ? std::fmod(node->getRotation(), 360.0f) : 0;
  if (start_ < 0) start_ += 360;
  // From 10 to 350 the difference 340 becomes -20; from 350 to 10, -340 becomes 20.
  turn_ = std::fmod(end_ - start_, 360.0f);
  if (turn_ > 180) turn_ -= 360;
  if (turn_ < -180) turn_ += 360;
}

}  // namespace engine
