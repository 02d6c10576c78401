#pragma once

#include "engine/scene/ActionInstant.h"

namespace engine {

// Makes the node visible.
class Show : public ActionInstant {
 public:
  static Show* create();

 protected:
  Show() = default;
  void perform() override;
};

}  // namespace engine
