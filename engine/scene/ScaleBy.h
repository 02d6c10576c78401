#pragma once

#include "engine/scene/ScaleTo.h"

namespace engine {

// Multiplies the node's scale (uniform or per axis) over the duration.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float factor);
  static ScaleBy* create(float duration, float factorX, float factorY);
  void startWithTarget(Ref* target) override;

 protected:
  ScaleBy() = default;

 private:
  float factorX_ = 1, factorY_ = 1;
};

}  // namespace engine
