/*
 * Each update sets the angle from the start angle plus a share of the turn, so rounding does not
 * pile up from frame to frame.
 */
#include "engine/scene/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
  RotateBy* action = new RotateBy();
  action->turn_ = degrees;
  return finishCreate(action, action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  if (Node* node = targetNode()) start_ = node->getRotation();
}

void RotateBy::update(float t) {
  if (Node* node = targetNode()) node->setRotation(start_ + turn_ * t);
}

}  // namespace engine
