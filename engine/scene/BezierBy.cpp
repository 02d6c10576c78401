/*
 * Moves a node along a curve by working out each position afresh from the start point saved in
 * startWithTarget, so rounding errors don't add up from update to update and t = 1 lands on start
 * plus end offset.
 */
#include "engine/scene/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {

float cubic(float a, float b, float c, float d, float t) {
  float u = 1 - t;
  // The four weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8.
  return u * u * u * a + 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
  BezierBy* action = new BezierBy();
  return finishCreate(action, action->initWithDuration(duration, config));
}

bool BezierBy::initWithDuration(float duration, const BezierConfig& config) {
  config_ = config;
  return ActionInterval::initWithDuration(duration);
}

void BezierBy::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  if (Node* node = targetNode()) start_ = node->getPosition();
}

void BezierBy::update(float t) {
  Node* node = targetNode();
  if (!node) return;
  const BezierConfig& c = config_;
  float x = cubic(0, c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t);
  float y = cubic(0, c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t);
  node->setPosition(start_ + Vec2(x, y));
}

}  // namespace engine
