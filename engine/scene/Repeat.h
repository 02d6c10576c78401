#pragma once

#include "engine/scene/ActionInterval.h"

namespace engine {

// Runs an action a number of times; as long as the action times the count.
// Each loop restarts the action on the target, so instant actions inside
// run exactly once per loop, also when one frame spans several loops.
class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);

  void startWithTarget(Ref* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  Repeat() = default;

 private:
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_ = 0;
  unsigned loop_ = 0;
};

}  // namespace engine
