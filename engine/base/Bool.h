/*
 * Wraps a boolean as a Ref so that it can be stored in the engine's object containers; the value
 * has no setter.
 */
#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Boxed boolean.
class Bool : public Ref {
public:
  static Bool* create(bool value);
  bool getValue() const { return value_; }

protected:
  Bool() = default;

private:
  bool value_{};
};

}  // namespace engine
