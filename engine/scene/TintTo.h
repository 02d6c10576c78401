#pragma once

#include "engine/base/Color.h"
#include "engine/scene/ActionInterval.h"

namespace engine {

// Changes the node's colour from what it is at the start to the given one.
class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  void startWithTarget(Ref* target) override;
  void update(float t) override;

 protected:
  TintTo() = default;

 private:
  Color3B start_;
  Color3B end_;
};

}  // namespace engine
