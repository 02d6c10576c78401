#pragma once

#include <cstdint>

#include "engine/scene/ActionInterval.h"

namespace engine {

// Changes the node's opacity from what it is at the start to the given one.
class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  FadeTo() = default;
  bool initWithDuration(float duration, std::uint8_t opacity);

  float start_ = 255;
  float end_ = 255;
};

}  // namespace engine
