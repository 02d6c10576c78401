/*
 * Wraps a callback as an instant action: perform runs the std::function if there is one, else the
 * selector on its retained object, and does nothing when neither is set.
 */
#include "engine/scene/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(Ref* selectorTarget, CallFuncSelector selector) {
  CallFunc* action = new CallFunc();
  assignRetained(action->selectorTarget_, selectorTarget);
  action->selector_ = selector;
  action->autorelease();
  return action;
}

CallFunc* CallFunc::create(std::function<void()> function) {
  CallFunc* action = new CallFunc();
  action->function_ = std::move(function);
  action->autorelease();
  return action;
}

CallFunc::~CallFunc() {
  // Gives up the reference that create took on the selector's object.
  assignRetained(selectorTarget_, static_cast<Ref*>(nullptr));
}

void CallFunc::perform() {
  if (function_) {
    function_();
  } else if (selectorTarget_ && selector_) {
    (selectorTarget_->*selector_)();
  }
}

}  // namespace engine
