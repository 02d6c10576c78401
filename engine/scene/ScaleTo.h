#pragma once

#include "engine/scene/ActionInterval.h"

namespace engine {

// Scales the node to the given scale (uniform or per axis) over the duration.
class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  ScaleTo() = default;
  bool initWithDuration(float duration, float scaleX, float scaleY);

  float startX_ = 1, startY_ = 1;
  float endX_ = 1, endY_ = 1;
};

}  // namespace engine
