#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Boxed 32-bit integer.
class Integer : public Ref {
public:
  static Integer* create(int value);
  int getValue() const { return value_; }

protected:
  Integer() = default;

private:
  int value_{};
};

}  // namespace engine
