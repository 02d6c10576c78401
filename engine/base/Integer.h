#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Boxed 32-bit integer.
class Integer : public Ref {
public:
  static Integer* create(int value);
  int getValue() const { return value_; }
  // For objects made outside the autorelease pool, which create cannot make.
  void setValue(int value) { value_ = value; }

protected:
  Integer() = default;

private:
  int value_{};
};

}  // namespace engine
