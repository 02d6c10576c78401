#pragma once

#include "engine/core/Action.h"

namespace engine {

class Node;

// An action with a length in seconds (0 for instant ones).
//
// Composite actions (sequence, spawn, repeat, ease) drive their parts by
// progress instead of by frame time: `startWithTarget`, then `update(t)`
// with t growing from 0 to 1, then `stop`. The action manager drives a
// top-level action by `step(dt)`, which turns frame time into progress.
class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }

  // Sets the state at progress t (0 to 1).
  virtual void update(float t) = 0;

 protected:
  FiniteTimeAction() = default;
  void setDuration(float duration) { duration_ = duration < 0 ? 0 : duration; }
  // The target as a node, or null when it is not one.
  Node* targetNode() const;

 private:
  float duration_ = 0;
};

}  // namespace engine
