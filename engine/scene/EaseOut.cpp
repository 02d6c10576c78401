/*
 * Passes start, progress and stop on to an inner action, bending only the progress.
 */
#include "engine/scene/EaseOut.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
  if (!action || rate <= 0) {
    log("Warning: EaseOut::create: action == NULL or rate <= 0");
    return nullptr;
  }
  EaseOut* ease = new EaseOut();
  ease->inner_ = action;
  ease->rate_ = rate;
  return finishCreate(ease, ease->initWithDuration(action->getDuration()));
}

void EaseOut::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseOut::update(float t) {
  // With rate 2, t = 0.25 becomes 0.5, while 0 and 1 stay put. create refuses rates of 0 or less,
  // so the division holds.
  inner_->update(std::pow(t, 1 / rate_));
}

void EaseOut::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace engine
