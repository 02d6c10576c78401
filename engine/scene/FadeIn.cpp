/*
 * Runs the inherited fade with both ends fixed.
 */
#include "engine/scene/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
  FadeIn* action = new FadeIn();
  return finishCreate(action, action->initWithDuration(duration, 255));
}

void FadeIn::startWithTarget(Ref* target) {
  FadeTo::startWithTarget(target);
  // Must follow the base call, which sets start_ to the node's current opacity.
  start_ = 0;
}

}  // namespace engine
