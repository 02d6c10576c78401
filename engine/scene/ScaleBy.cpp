/*
 * Borrows the interpolation of ScaleTo and only sets its end scale, as start scale times factor,
 * once the start is known.
 */
#include "engine/scene/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) {
  return create(duration, factor, factor);
}

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
  ScaleBy* action = new ScaleBy();
  action->factorX_ = factorX;
  action->factorY_ = factorY;
  // The end scale of 1 is provisional; startWithTarget replaces it.
  return finishCreate(action, action->initWithDuration(duration, 1, 1));
}

void ScaleBy::startWithTarget(Ref* target) {
  ScaleTo::startWithTarget(target);
  endX_ = startX_ * factorX_;
  endY_ = startY_ * factorY_;
}

}  // namespace engine
