/*
 * Feeds an inner action the share of its current loop, carrying the time past a loop's end into
 * the next one.
 */
#include "engine/scene/RepeatForever.h"

#include "engine/base/Log.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
  if (!action) {
    log("Warning: RepeatForever::create: action == NULL");
    return nullptr;
  }
  RepeatForever* repeat = new RepeatForever();
  repeat->inner_ = action;
  repeat->autorelease();
  return repeat;
}

void RepeatForever::startWithTarget(Ref* target) {
  Action::startWithTarget(target);
  elapsed_ = 0;
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  float each = inner_->getDuration();
  // Without a length, the loop below would not end and the share could not be computed.
  if (each <= 0) {
    restartLoop();
    return;
  }
  elapsed_ += dt;
  // With a length of 1, 0.75 elapsed and a step of 1.5, two loops finish and the third is updated
  // at 0.25.
  while (elapsed_ >= each) {
    restartLoop();
    elapsed_ -= each;
  }
  inner_->update(elapsed_ / each);
}

void RepeatForever::restartLoop() {
  inner_->update(1);
  inner_->stop();
  inner_->startWithTarget(getTarget());
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace engine
