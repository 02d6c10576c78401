/*
 * Runs the inherited fade down to a fixed 0.
 */
#include "engine/scene/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
  FadeOut* action = new FadeOut();
  return finishCreate(action, action->initWithDuration(duration, 0));
}

void FadeOut::startWithTarget(Ref* target) {
  FadeTo::startWithTarget(target);
  // Overrides the opacity the base call has just read, so the order matters.
  start_ = 255;
}

}  // namespace engine
