#pragma once

#include "engine/scene/ActionInstant.h"

namespace engine {

// Removes the node from its parent (with cleanup by default, which stops
// the node's other actions and timers).
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);

 protected:
  RemoveSelf() = default;
  void perform() override;

 private:
  bool cleanup_ = true;
};

}  // namespace engine
