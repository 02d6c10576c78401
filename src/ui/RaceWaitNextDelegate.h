#pragma once

class RaceWaitNextLayer;

// What the tournament next-round panel (`RaceWaitNextLayer`) reports to its owner. The owner
// derives from this besides its main base and passes itself as the delegate; the widget keeps a
// plain pointer (never retained) and calls it on the main thread. Every operation does nothing
// unless overridden.
class RaceWaitNextDelegate {
 public:
  virtual void raceWaitNextDidClickCancel(RaceWaitNextLayer* /*layer*/) {}
  virtual void raceWaitNextDidClickInfo(RaceWaitNextLayer* /*layer*/) {}
  virtual void raceWaitNextDidClickRank(RaceWaitNextLayer* /*layer*/) {}

 protected:
  ~RaceWaitNextDelegate() = default;
};
