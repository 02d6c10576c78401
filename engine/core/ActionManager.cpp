/*
 * Runs actions on their targets, one record per target holding its entries in the order they were
 * added. Each update steps the entries of targets that are not paused, stops those that are done
 * and then sweeps. Removal only marks an entry; the sweep erases marked entries and drops targets
 * left without any. While update runs, updating_ postpones that sweep, so actions may add or
 * remove others from inside a step.
 */
#include "engine/core/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Action.h"

namespace engine {

struct ActionManager::Entry {
  RefPtr<Action> action;
  // A marked entry counts as gone for lookups and stepping, though it stays in the vector until
  // the sweep.
  bool removed = false;
  // Set for entries added during an update, so that their first step comes with the next one; the
  // sweep clears it.
  bool addedThisFrame = false;
};

struct ActionManager::TargetActions {
  // Retained, so a target stays alive as long as it has a record here.
  RefPtr<Ref> target;
  std::vector<Entry> entries;
  bool paused = false;
};

ActionManager* ActionManager::create() {
  return finishCreate(new ActionManager(), true);
}

ActionManager::~ActionManager() {
  // With the flag cleared, removeAllActions sweeps at once instead of leaving it to an update.
  updating_ = false;
  removeAllActions();
}

ActionManager::TargetActions* ActionManager::find(Ref* target) const {
  for (const auto& actions : targets_) {
    if (actions->target.get() == target) return actions.get();
  }
  return nullptr;
}

void ActionManager::addAction(Action* action, Ref* target, bool paused) {
  if (!action || !target) {
    log("Warning: ActionManager::addAction: null action or target");
    return;
  }
  // Searches every target, not just the given one: an action records a single target, so it can
  // run only once at a time.
  for (const auto& actions : targets_) {
    for (const Entry& entry : actions->entries) {
      if (!entry.removed && entry.action.get() == action) {
        log("Warning: ActionManager::addAction: the action is already running");
        return;
      }
    }
  }
  TargetActions* actions = find(target);
  if (!actions) {
    auto fresh = std::make_unique<TargetActions>();
    fresh->target = target;
    // The paused argument counts only for a new record; a target already listed keeps its present
    // state.
    fresh->paused = paused;
    actions = fresh.get();
    // The record lives behind a unique_ptr, so the pointer in actions stays valid when the vector
    // grows.
    targets_.push_back(std::move(fresh));
  }
  actions->entries.push_back(Entry{RefPtr<Action>(action), false, updating_});
  // Called after the entry is listed, so a start that calls back into the manager already finds
  // its action.
  action->startWithTarget(target);
}

void ActionManager::removeAction(Action* action) {
  if (!action) return;
  for (const auto& actions : targets_) {
    for (Entry& entry : actions->entries) {
      if (!entry.removed && entry.action.get() == action) {
        entry.removed = true;
        if (!updating_) sweep();
        // Leaves at once, because the sweep may have erased the very entries these loops walk and
        // released the action.
        return;
      }
    }
  }
}

// Removes only the first match in the order of adding; others with the same tag keep running.
void ActionManager::removeActionByTag(int tag, Ref* target) {
  TargetActions* actions = find(target);
  if (!actions) return;
  for (Entry& entry : actions->entries) {
    if (!entry.removed && entry.action->getTag() == tag) {
      entry.removed = true;
      break;
    }
  }
  if (!updating_) sweep();
}

void ActionManager::stopAllActionsForTarget(Ref* target) {
  TargetActions* actions = find(target);
  if (!actions) return;
  for (Entry& entry : actions->entries) entry.removed = true;
  if (!updating_) sweep();
}

void ActionManager::removeAllActions() {
  for (const auto& actions : targets_) {
    for (Entry& entry : actions->entries) entry.removed = true;
  }
  if (!updating_) sweep();
}

Action* ActionManager::getActionByTag(int tag, Ref* target) const {
  TargetActions* actions = find(target);
  if (!actions) return nullptr;
  for (const Entry& entry : actions->entries) {
    if (!entry.removed && entry.action->getTag() == tag) return entry.action.get();
  }
  return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(Ref* target) const {
  TargetActions* actions = find(target);
  if (!actions) return 0;
  return static_cast<std::size_t>(std::count_if(actions->entries.begin(), actions->entries.end(),
                                                [](const Entry& e) { return !e.removed; }));
}

// Does nothing for a target without a record: a pause is not remembered for actions added later.
void ActionManager::pauseTarget(Ref* target) {
  if (TargetActions* actions = find(target)) actions->paused = true;
}

void ActionManager::resumeTarget(Ref* target) {
  if (TargetActions* actions = find(target)) actions->paused = false;
}

bool ActionManager::isTargetPaused(Ref* target) const {
  TargetActions* actions = find(target);
  return actions && actions->paused;
}

void ActionManager::update(float dt) {
  if (updating_) {
    log("Warning: ActionManager::update: called from inside an action, ignored");
    return;
  }
  updating_ = true;
  // Index-based walks: steps may add targets and actions, which can move the
  // vectors; entries are never erased while the frame runs.
  const std::size_t targetCount = targets_.size();
  for (std::size_t t = 0; t < targetCount; ++t) {
    TargetActions* actions = targets_[t].get();
    for (std::size_t i = 0; i < actions->entries.size(); ++i) {
      // Checked before each entry, because a step may pause its own target; the remaining actions
      // then wait.
      if (actions->paused) break;
      if (actions->entries[i].removed || actions->entries[i].addedThisFrame) continue;
      // A reference of its own, since a step that adds an action can move the entries vector and
      // leave a reference into it dangling.
      RefPtr<Action> action = actions->entries[i].action;
      action->step(dt);
      // The step may have removed its own action, which then gets neither isDone nor stop.
      if (actions->entries[i].removed) continue;
      if (action->isDone()) {
        // Marked before stop runs, so a stop that calls back into the manager no longer finds this
        // action and may even add it again.
        actions->entries[i].removed = true;
        action->stop();
      }
    }
  }
  updating_ = false;
  sweep();
}

void ActionManager::sweep() {
  // Actions and targets released here may run destructors that call back
  // into the manager, so they are released once the lists are consistent.
  std::vector<RefPtr<Action>> finishedActions;
  std::vector<RefPtr<Ref>> finishedTargets;
  for (auto& actions : targets_) {
    for (Entry& entry : actions->entries) {
      entry.addedThisFrame = false;
      // Moving the reference out keeps the object alive past the erase below.
      if (entry.removed) finishedActions.push_back(std::move(entry.action));
    }
    std::erase_if(actions->entries, [](const Entry& e) { return e.removed; });
    if (actions->entries.empty()) finishedTargets.push_back(std::move(actions->target));
  }
  // Moves the surviving records together; their order, and so the order of stepping, is kept.
  std::erase_if(targets_, [](const auto& actions) { return actions->entries.empty(); });
  finishedActions.clear();
  finishedTargets.clear();
}

}  // namespace engine
