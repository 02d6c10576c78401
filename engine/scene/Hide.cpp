/*
 * Clears the visible flag of a node; a target of another kind is left alone.
 */
#include "engine/scene/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
  Hide* action = new Hide();
  action->autorelease();
  return action;
}

void Hide::perform() {
  if (Node* node = targetNode()) node->setVisible(false);
}

}  // namespace engine
