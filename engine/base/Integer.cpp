/*
 * Boxes an int in a new autoreleased object; creation cannot fail.
 */
#include "engine/base/Integer.h"

namespace engine {

Integer* Integer::create(int value) {
  auto* object = new Integer();
  object->value_ = value;
  return finishCreate(object, true);
}

}  // namespace engine
