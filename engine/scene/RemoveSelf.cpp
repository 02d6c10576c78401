/*
 * Takes the target node out of its parent when performed, passing on the stored cleanup choice.
 */
#include "engine/scene/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
  RemoveSelf* action = new RemoveSelf();
  action->cleanup_ = cleanup;
  action->autorelease();
  return action;
}

void RemoveSelf::perform() {
  if (Node* node = targetNode()) node->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
