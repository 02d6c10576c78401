/*
 * Moves both scale axes in a straight line from the scale read at start to the end scale. The
 * start is read when the action starts, not when it is made, so earlier changes to the node count.
 */
#include "engine/scene/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
  return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  ScaleTo* action = new ScaleTo();
  return finishCreate(action, action->initWithDuration(duration, scaleX, scaleY));
}

bool ScaleTo::initWithDuration(float duration, float scaleX, float scaleY) {
  endX_ = scaleX;
  endY_ = scaleY;
  return ActionInterval::initWithDuration(duration);
}

void ScaleTo::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  if (Node* node = targetNode()) {
    startX_ = node->getScaleX();
    startY_ = node->getScaleY();
  }
}

// From 1 to 3, a t of 0.5 gives 2.
void ScaleTo::update(float t) {
  if (Node* node = targetNode()) {
    node->setScaleX(startX_ + (endX_ - startX_) * t);
    node->setScaleY(startY_ + (endY_ - startY_) * t);
  }
}

}  // namespace engine
