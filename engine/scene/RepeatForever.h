#pragma once

#include "engine/core/Action.h"

namespace engine {

class ActionInterval;

// Runs an action again and again until stopped. Each loop restarts the
// action on the target; when one frame's time crosses the end of a loop
// (or of several), every loop is finished and restarted in turn, so instant
// actions inside run exactly once per loop. An inner action without length
// runs once per frame.
class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* action);

  void startWithTarget(Ref* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;

 protected:
  RepeatForever() = default;

 private:
  void restartLoop();

  RefPtr<ActionInterval> inner_;
  float elapsed_ = 0;
};

}  // namespace engine
