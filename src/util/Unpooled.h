#pragma once

#include "engine/base/Ref.h"

// An engine object made without the autorelease pool: it starts with the one
// reference of its creator and nothing else. Worker and Java threads build
// the objects they hand to the main thread this way, and the JSON readers
// return their trees this way, because the pool belongs to the main thread.
//
// The object's dynamic type derives from T, so `engine::as<T>` finds it.
template <class T>
class Unpooled final : public T {
 public:
  static T* make() { return new Unpooled<T>(); }

 private:
  Unpooled() = default;
};
