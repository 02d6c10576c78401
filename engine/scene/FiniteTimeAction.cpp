/*
 * Looks the target up on each call instead of keeping a node pointer.
 */
#include "engine/scene/FiniteTimeAction.h"

#include "engine/scene/Node.h"

namespace engine {

Node* FiniteTimeAction::targetNode() const {
  return as<Node>(getTarget());
}

}  // namespace engine
