/*
 * Boxes a double in a new autoreleased object; creation cannot fail.
 */
#include "engine/base/Double.h"

namespace engine {

Double* Double::create(double value) {
  auto* object = new Double();
  object->value_ = value;
  return finishCreate(object, true);
}

}  // namespace engine
