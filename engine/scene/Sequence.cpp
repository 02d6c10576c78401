/*
 * Turns the sequence's own progress into that of one part at a time. Creation collects the actions
 * and records when each begins; startWithTarget rewinds to the first part, and update then starts,
 * advances and stops them in order, keeping its place in current_ and currentStarted_ between
 * calls.
 */
#include "engine/scene/Sequence.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"

namespace engine {

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
  std::vector<FiniteTimeAction*> list;
  for (FiniteTimeAction* action : actions) {
    if (!action) break;
    list.push_back(action);
  }
  Sequence* sequence = new Sequence();
  return finishCreate(sequence, sequence->initWithActions(list));
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
  return create({first, second});
}

Sequence* Sequence::create(const Array* actions) {
  std::vector<FiniteTimeAction*> list;
  if (actions) {
    for (Ref* object : *actions) {
      if (auto* action = as<FiniteTimeAction>(object)) list.push_back(action);
    }
  }
  Sequence* sequence = new Sequence();
  return finishCreate(sequence, sequence->initWithActions(list));
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) {
    log("Warning: Sequence::create: no actions");
    return false;
  }
  float total = 0;
  for (FiniteTimeAction* action : actions) {
    actions_.emplace_back(action);
    starts_.push_back(total);
    total += action->getDuration();
  }
  return ActionInterval::initWithDuration(total);
}

void Sequence::startWithTarget(Ref* target) {
  ActionInterval::startWithTarget(target);
  current_ = 0;
  currentStarted_ = false;
}

void Sequence::update(float t) {
  float time = t * getDuration();
  // With parts of length 1 and 2, t = 0.5 gives time 1.5: the first part gets update(1) and stop,
  // then the second starts and gets (1.5 - 1) / 2 = 0.25.
  while (current_ < actions_.size()) {
    FiniteTimeAction* action = actions_[current_];
    if (!currentStarted_) {
      action->startWithTarget(getTarget());
      currentStarted_ = true;
    }
    float start = starts_[current_];
    float duration = action->getDuration();
    // A zero-length part fails this test once time has reached its start, so it completes below
    // without a division by zero.
    if (time < start + duration) {
      action->update((time - start) / duration);
      return;
    }
    action->update(1);
    action->stop();
    ++current_;
    currentStarted_ = false;
  }
}

void Sequence::stop() {
  // Parts already finished were stopped by update, and parts not reached were never started.
  if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
  currentStarted_ = false;
  ActionInterval::stop();
}

}  // namespace engine
