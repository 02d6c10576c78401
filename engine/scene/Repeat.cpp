#include "engine/scene/Repeat.h"

#include "engine/base/Log.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  if (!action) {
    log("Warning: Repeat::create: action == NULL");
    return nullptr;
  }
  Repeat* repeat = new Repeat();
  repeat->inner_ = action;
  repeat->times_ = times;
  return finishCreate(repeat, repeat->initWithDuration(action->getDuration() * times));
}

void Repeat::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  loop_ = 0;
  if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::update(float t) {
  float each = inner_->getDuration();
  float time = t * getDuration();
  // At t = 1 every loop ends: each × times and the sum of the loops may
  // round apart, and the last loop's trailing instant actions must still run.
  bool finished = t >= 1;
  while (loop_ < times_) {
    float loopStart = each * loop_;
    if (!finished && time < loopStart + each) {
      inner_->update((time - loopStart) / each);
      return;
    }
    inner_->update(1);
    inner_->stop();
    ++loop_;
    if (loop_ < times_) inner_->startWithTarget(getTarget());
  }
}

void Repeat::stop() {
  if (loop_ < times_) inner_->stop();
  loop_ = times_;
  ActionInterval::stop();
}

}  // namespace engine
