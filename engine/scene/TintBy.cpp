/*
 * Shifts a node's colour by a signed amount per component, working from the colour captured at the
 * start and not from the current one, so rounding does not build up between updates.
 */
#include "engine/scene/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// From 200 with a delta of 100, t = 0.5 gives 250 and t = 1 gives 300, held at 255. Clamping comes
// before the cast, which would otherwise wrap.
std::uint8_t shifted(std::uint8_t from, std::int16_t delta, float t) {
  long value = std::lround(from + delta * t);
  return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}

}  // namespace

TintBy* TintBy::create(float duration, std::int16_t deltaRed, std::int16_t deltaGreen,
                       std::int16_t deltaBlue) {
  TintBy* action = new TintBy();
  action->deltaRed_ = deltaRed;
  action->deltaGreen_ = deltaGreen;
  action->deltaBlue_ = deltaBlue;
  return finishCreate(action, action->initWithDuration(duration));
}

void TintBy::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  if (Node* node = targetNode()) start_ = node->getColor();
}

void TintBy::update(float t) {
  if (Node* node = targetNode()) {
    node->setColor({shifted(start_.r, deltaRed_, t), shifted(start_.g, deltaGreen_, t),
                    shifted(start_.b, deltaBlue_, t)});
  }
}

}  // namespace engine
