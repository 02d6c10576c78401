#pragma once

#include "engine/scene/FiniteTimeAction.h"

namespace engine {

// An action that happens at once: its first step (or `update(1)` from a
// composite) performs it, and it is done.
class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Ref* target) override;
  void step(float dt) override;
  bool isDone() const override { return done_; }
  void update(float t) override;

 protected:
  ActionInstant() = default;
  // What the action does.
  virtual void perform() = 0;

 private:
  bool done_ = false;
};

}  // namespace engine
