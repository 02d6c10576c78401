#pragma once

#include "engine/scene/ActionInterval.h"

namespace engine {

// Does nothing for its duration (a pause inside a sequence).
class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float) override {}

 protected:
  DelayTime() = default;
};

}  // namespace engine
