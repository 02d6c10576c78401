#pragma once

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

// An action that runs over its duration. Each step adds the frame's time
// (the first step included) and updates with the progress, so an action of
// one second run at 60 frames a second is done after the 60th frame.
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Ref* target) override;
  void step(float dt) override;
  bool isDone() const override;
  float getElapsed() const { return elapsed_; }

 protected:
  ActionInterval() = default;
  bool initWithDuration(float duration);

 private:
  float elapsed_ = 0;
};

}  // namespace engine
