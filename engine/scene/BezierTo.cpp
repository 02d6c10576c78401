/*
 * Turns a path given in absolute points into the offsets that BezierBy::update works with.
 */
#include "engine/scene/BezierTo.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
  BezierTo* action = new BezierTo();
  action->absolute_ = config;
  return finishCreate(action, action->initWithDuration(duration, config));
}

void BezierTo::startWithTarget(Ref* target) {
  BezierBy::startWithTarget(target);
  // Needs the start_ that the base call has just set. absolute_ stays untouched, so a restart from
  // another position gets fresh offsets.
  config_ = {absolute_.endPosition - start_, absolute_.controlPoint1 - start_,
             absolute_.controlPoint2 - start_};
}

}  // namespace engine
