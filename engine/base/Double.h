/*
 * Carries a double as a reference-counted object whose value stays fixed after create.
 */
#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Boxed double.
class Double : public Ref {
public:
  static Double* create(double value);
  double getValue() const { return value_; }

protected:
  Double() = default;

private:
  double value_{};
};

}  // namespace engine
