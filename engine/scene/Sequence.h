#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/scene/ActionInterval.h"

namespace engine {

class Array;

// Runs its actions one after the other; as long as their sum. An instant
// action inside runs exactly once, as soon as its turn has come, also when
// one frame's time carries the sequence past several parts.
//
// The list of `create` ends at the first null, so that `create(a, b,
// nullptr)` works; an empty list gives null.
class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
  template <class... Rest>
  requires(std::convertible_to<Rest, FiniteTimeAction*>&&...) static Sequence* create(
      FiniteTimeAction* first, Rest... rest) {
    return create({first, static_cast<FiniteTimeAction*>(rest)...});
  }
  static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  // Every element of the array that is a finite-time action, in order.
  static Sequence* create(const Array* actions);

  void startWithTarget(Ref* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  Sequence() = default;
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<float> starts_;
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace engine
