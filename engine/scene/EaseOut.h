#pragma once

#include "engine/scene/ActionInterval.h"

namespace engine {

// Runs an action fast at first and slowing towards its end: progress t
// becomes t^(1/rate). A rate of 2 is the deceleration of a slide-in.
class EaseOut : public ActionInterval {
 public:
  static EaseOut* create(ActionInterval* action, float rate);

  void startWithTarget(Ref* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  EaseOut() = default;

 private:
  RefPtr<ActionInterval> inner_;
  float rate_ = 1;
};

}  // namespace engine
