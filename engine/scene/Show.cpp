/*
 * An instant action that sets its target node visible, doing nothing without one.
 */
#include "engine/scene/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
  Show* action = new Show();
  action->autorelease();
  return action;
}

void Show::perform() {
  if (Node* node = targetNode()) node->setVisible(true);
}

}  // namespace engine
