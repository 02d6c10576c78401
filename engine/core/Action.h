#pragma once

#include "engine/base/Ref.h"

namespace engine {

// Base of every action the action manager runs on a target (a node).
//
// Contract with the action manager:
// - `startWithTarget(target)` is called once when the action is added; it
//   records the target (subclasses read its start state there and call the
//   base first).
// - `step(dt)` is called once per frame with the frame's time while neither
//   the action is done nor its target paused.
// - After each step the manager asks `isDone()`; a done action gets `stop()`
//   and is removed. An action removed before it is done (by removeAction,
//   stopAllActionsForTarget and the like) gets no stop().
// - `stop()` forgets the target; subclasses that override it call the base.
// - The action does not retain its target; the manager retains both while
//   the action runs.
class Action : public Ref {
 public:
  static constexpr int kInvalidTag = -1;

  virtual void startWithTarget(Ref* target) { target_ = target; }
  virtual void step(float dt) = 0;
  virtual bool isDone() const = 0;
  virtual void stop() { target_ = nullptr; }

  Ref* getTarget() const { return target_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

 private:
  Ref* target_ = nullptr;
  int tag_ = kInvalidTag;
};

}  // namespace engine
