/*
 * Builds a pause from its length alone; update has nothing to do.
 */
#include "engine/scene/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
  DelayTime* action = new DelayTime();
  return finishCreate(action, action->initWithDuration(duration));
}

}  // namespace engine
