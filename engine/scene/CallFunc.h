#pragma once

#include <functional>

#include "engine/scene/ActionInstant.h"

namespace engine {

// A member function of an object, called without arguments.
using CallFuncSelector = void (Ref::*)();
template <class T>
CallFuncSelector callfuncSelector(void (T::*selector)()) {
  return static_cast<CallFuncSelector>(selector);
}

// Calls a function once, without the sender. The selector's object is
// retained until the action is released, so it cannot go away first.
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(Ref* selectorTarget, CallFuncSelector selector);
  static CallFunc* create(std::function<void()> function);
  ~CallFunc() override;

 protected:
  CallFunc() = default;
  void perform() override;

 private:
  Ref* selectorTarget_ = nullptr;
  CallFuncSelector selector_ = nullptr;
  std::function<void()> function_;
};

}  // namespace engine
