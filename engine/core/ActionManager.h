#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Action;

// Runs actions on their targets, once per frame after the timers (the
// director schedules its update at Scheduler::kPrioritySystem).
//
// Contract:
// - Targets are stepped in the order their first action was added, a
//   target's actions in the order they were added.
// - An action and its target are retained while the action runs.
// - `paused` of the first action of a target sets the target's state; later
//   actions keep it. pauseTarget/resumeTarget change it (a target without
//   actions is not remembered).
// - A finished action gets stop() and is removed after its step.
// - Inside an action's step any action may be added or removed, its own and
//   its target's included: a removed action is not stepped again, and an
//   action added during a frame is first stepped in the next frame.
class ActionManager : public Ref {
 public:
  static ActionManager* create();
  ~ActionManager() override;

  // Starts the action on the target (startWithTarget runs at once). An
  // action already running is refused.
  void addAction(Action* action, Ref* target, bool paused);

  void removeAction(Action* action);
  void removeActionByTag(int tag, Ref* target);
  void stopAllActionsForTarget(Ref* target);
  void removeAllActions();

  Action* getActionByTag(int tag, Ref* target) const;
  std::size_t getNumberOfRunningActionsInTarget(Ref* target) const;

  void pauseTarget(Ref* target);
  void resumeTarget(Ref* target);
  bool isTargetPaused(Ref* target) const;

  void update(float dt);

 protected:
  ActionManager() = default;

 private:
  struct Entry;
  struct TargetActions;

  TargetActions* find(Ref* target) const;
  void sweep();

  std::vector<std::unique_ptr<TargetActions>> targets_;
  bool updating_ = false;
};

}  // namespace engine
