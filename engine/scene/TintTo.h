#pragma once

#include "engine/base/Color.h"
#include "engine/scene/TintBy.h"

namespace engine {

// Changes the node's colour from what it is at the start to the given one.
// It is a TintBy whose change is worked out when it starts.
class TintTo : public TintBy {
 public:
  static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void startWithTarget(Ref* target) override;

 protected:
  TintTo() = default;

 private:
  Color3B end_;
};

}  // namespace engine
