#pragma once

#include "engine/scene/ActionInstant.h"

namespace engine {

// Makes the node invisible.
class Hide : public ActionInstant {
 public:
  static Hide* create();

 protected:
  Hide() = default;
  void perform() override;
};

}  // namespace engine
