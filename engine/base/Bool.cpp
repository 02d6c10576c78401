/*
 * Builds a boxed boolean and sets its value before handing it to finishCreate.
 */
#include "engine/base/Bool.h"

namespace engine {

Bool* Bool::create(bool value) {
  auto* object = new Bool();
  object->value_ = value;
  return finishCreate(object, true);
}

}  // namespace engine
