/*
 * Drives several actions from one clock. Creation takes the longest duration as its own;
 * startWithTarget starts the parts together, and update scales the shared time to each part's
 * length. The flags in finished_ make sure a part that has ended is neither updated nor stopped
 * again.
 */
#include "engine/scene/Spawn.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace engine {

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> actions) {
  std::vector<FiniteTimeAction*> list;
  for (FiniteTimeAction* action : actions) {
    if (!action) break;
    list.push_back(action);
  }
  Spawn* spawn = new Spawn();
  return finishCreate(spawn, spawn->initWithActions(list));
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}

Spawn* Spawn::create(const Array* actions) {
  std::vector<FiniteTimeAction*> list;
  if (actions) {
    for (Ref* object : *actions) {
      if (auto* action = as<FiniteTimeAction>(object)) list.push_back(action);
    }
  }
  Spawn* spawn = new Spawn();
  return finishCreate(spawn, spawn->initWithActions(list));
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    log("Warning: Spawn::create: no actions");
    return false;
  }
  float longest = 0;
  for (FiniteTimeAction* action : actions) {
    actions_.emplace_back(action);
    longest = std::max(longest, action->getDuration());
  }
  return ActionInterval::initWithDuration(longest);
}

void Spawn::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  finished_.assign(actions_.size(), false);
  for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::update(float t) {
  float time = t * getDuration();
  // With parts of length 1 and 2, t = 0.75 gives time 1.5: the first gets update(1) and stop, the
  // second 1.5 / 2 = 0.75. A zero-length part finishes on the first update.
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (finished_[i]) continue;
    float duration = actions_[i]->getDuration();
    if (time < duration) {
      actions_[i]->update(time / duration);
      continue;
    }
    actions_[i]->update(1);
    actions_[i]->stop();
    finished_[i] = true;
  }
}

void Spawn::stop() {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    // The size check covers a spawn that was never started, whose finished_ is still empty.
    if (i < finished_.size() && !finished_[i]) actions_[i]->stop();
  }
  // Marking everything finished makes a second stop or a late update pass over the parts until the
  // next startWithTarget.
  finished_.assign(actions_.size(), true);
  ActionInterval::stop();
}

}  // namespace engine
