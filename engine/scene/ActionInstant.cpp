#include "engine/scene/ActionInstant.h"

namespace engine {

void ActionInstant::startWithTarget(Ref* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  update(1);
}

// Performs once per start, however often a composite asks.
void ActionInstant::update(float) {
  if (done_) return;
  done_ = true;
  perform();
}

}  // namespace engine
