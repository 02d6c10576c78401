/*
 * Moves the target node to a stored position when performed, and does nothing if there is no
 * target.
 */
#include "engine/scene/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) {
  Place* action = new Place();
  action->position_ = position;
  action->autorelease();
  return action;
}

void Place::perform() {
  if (Node* node = targetNode()) node->setPosition(position_);
}

}  // namespace engine
