#pragma once

#include "engine/scene/FadeTo.h"

namespace engine {

// Fades the node out: opacity from 255 to 0 over the duration.
class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  void startWithTarget(Ref* target) override;

 protected:
  FadeOut() = default;
};

}  // namespace engine
