#pragma once

#include <functional>

#include "engine/scene/ActionInstant.h"

namespace engine {

class Node;

// A member function of an object, called with the node that ran the action.
using CallFuncNSelector = void (Ref::*)(Node*);
template <class T>
CallFuncNSelector callfuncNSelector(void (T::*selector)(Node*)) {
  return static_cast<CallFuncNSelector>(selector);
}

// Calls a function once with the sender (the node running the action). The
// selector's object is retained until the action is released.
class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(Ref* selectorTarget, CallFuncNSelector selector);
  static CallFuncN* create(std::function<void(Node*)> function);
  ~CallFuncN() override;

 protected:
  CallFuncN() = default;
  void perform() override;

 private:
  Ref* selectorTarget_ = nullptr;
  CallFuncNSelector selector_ = nullptr;
  std::function<void(Node*)> function_;
};

}  // namespace engine
