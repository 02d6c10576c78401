/*
 * Blends a node's opacity between a start read when the action begins and an end fixed at
 * creation.
 */
#include "engine/scene/FadeTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  FadeTo* action = new FadeTo();
  return finishCreate(action, action->initWithDuration(duration, opacity));
}

bool FadeTo::initWithDuration(float duration, std::uint8_t opacity) {
  end_ = opacity;
  return ActionInterval::initWithDuration(duration);
}

void FadeTo::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  if (Node* node = targetNode()) start_ = node->getOpacity();
}

void FadeTo::update(float t) {
  if (Node* node = targetNode()) {
    // Computed in float, since the difference may be negative, then rounded: from 200 to 100, t =
    // 0.25 gives 175.
    node->setOpacity(static_cast<std::uint8_t>(std::lround(start_ + (end_ - start_) * t)));
  }
}

}  // namespace engine
