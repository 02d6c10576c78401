/*
 * Turns a target colour into the per-component change that the base class then applies.
 */
#include "engine/scene/TintTo.h"

#include "engine/scene/Node.h"

namespace engine {

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  TintTo* action = new TintTo();
  action->end_ = {red, green, blue};
  return finishCreate(action, action->initWithDuration(duration));
}

void TintTo::startWithTarget(Ref* target) {
  // The base call comes first because it captures `start_`. From 200 to 50 the delta is −150;
  // differences span −255 to 255, too wide for 8 bits.
  TintBy::startWithTarget(target);
  deltaRed_ = std::int16_t(end_.r - start_.r);
  deltaGreen_ = std::int16_t(end_.g - start_.g);
  deltaBlue_ = std::int16_t(end_.b - start_.b);
}

}  // namespace engine
