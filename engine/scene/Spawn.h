#pragma once

#include <concepts>
#include <initializer_list>
#include <vector>

#include "engine/scene/ActionInterval.h"

namespace engine {

class Array;

// Runs its actions together; as long as the longest. Each part finishes at
// its own length. The list of `create` ends at the first null; an empty list
// gives null.
class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
  template <class... Rest>
  requires(std::convertible_to<Rest, FiniteTimeAction*>&&...) static Spawn* create(
      FiniteTimeAction* first, Rest... rest) {
    return create({first, static_cast<FiniteTimeAction*>(rest)...});
  }
  static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
  static Spawn* create(const Array* actions);

  void startWithTarget(Ref* target) override;
  void update(float t) override;
  void stop() override;

 protected:
  Spawn() = default;
  bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

 private:
  std::vector<RefPtr<FiniteTimeAction>> actions_;
  std::vector<bool> finished_;
};

}  // namespace engine
