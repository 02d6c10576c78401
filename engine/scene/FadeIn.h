#pragma once

#include "engine/scene/FadeTo.h"

namespace engine {

// Fades the node in: opacity from 0 to 255 over the duration.
class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  void startWithTarget(Ref* target) override;

 protected:
  FadeIn() = default;
};

}  // namespace engine
