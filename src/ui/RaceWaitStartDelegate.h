#pragma once

class RaceWaitStartLayer;

// What the tournament start panel (`RaceWaitStartLayer`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the delegate; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation does nothing unless
// overridden.
class RaceWaitStartDelegate {
 public:
  virtual void raceWaitStartDidClickCancel(RaceWaitStartLayer* /*layer*/) {}
  virtual void raceWaitStartDidClickInfo(RaceWaitStartLayer* /*layer*/) {}

 protected:
  ~RaceWaitStartDelegate() = default;
};
