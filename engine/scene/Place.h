#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/ActionInstant.h"

namespace engine {

// Puts the node at a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);

 protected:
  Place() = default;
  void perform() override;

 private:
  Vec2 position_;
};

}  // namespace engine
