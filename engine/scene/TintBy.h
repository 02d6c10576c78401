#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

// Adds to the node's colour components over the duration; the result is
// kept within 0 to 255.
class TintBy : public ActionInterval {
 public:
  static TintBy* create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen,
                        std::int16_t deltaBlue);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  TintBy() = default;

  Color3B start_;
  std::int16_t deltaRed_ = 0, deltaGreen_ = 0, deltaBlue_ = 0;
};

}  // namespace engine
