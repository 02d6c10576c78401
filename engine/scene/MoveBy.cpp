/*
 * Sets the node to its start plus a share of the distance, worked out afresh on each update, so
 * rounding errors do not add up.
 */
#include "engine/scene/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  MoveBy* action = new MoveBy();
  return finishCreate(action, action->initWithDuration(duration, delta));
}

bool MoveBy::initWithDuration(float duration, const Vec2& delta) {
  delta_ = delta;
  return ActionInterval::initWithDuration(duration);
}

void MoveBy::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  // Read again at each start, so a restarted action moves on from the node's current place.
  if (Node* node = targetNode()) start_ = node->getPosition();
}

void MoveBy::update(float t) {
  if (Node* node = targetNode()) node->setPosition(start_ + delta_ * t);
}

}  // namespace engine
