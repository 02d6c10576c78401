/*
 * Wraps a callback that receives the action's target node: perform prefers the std::function,
 * falls back to the selector on its retained object, and does nothing when neither is set.
 */
#include "engine/scene/CallFuncN.h"

namespace engine {

CallFuncN* CallFuncN::create(Ref* selectorTarget, CallFuncNSelector selector) {
  CallFuncN* action = new CallFuncN();
  assignRetained(action->selectorTarget_, selectorTarget);
  action->selector_ = selector;
  action->autorelease();
  return action;
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
  CallFuncN* action = new CallFuncN();
  action->function_ = std::move(function);
  action->autorelease();
  return action;
}

CallFuncN::~CallFuncN() {
  // Gives up the reference that create took on the selector's object.
  assignRetained(selectorTarget_, static_cast<Ref*>(nullptr));
}

void CallFuncN::perform() {
  Node* sender = targetNode();
  if (function_) {
    function_(sender);
  } else if (selectorTarget_ && selector_) {
    (selectorTarget_->*selector_)(sender);
  }
}

}  // namespace engine
