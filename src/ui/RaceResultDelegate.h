#pragma once

class RaceResultLayer;

// What the tournament result panel (`RaceResultLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class RaceResultDelegate {
 public:
  virtual void raceResultDidClickBack(RaceResultLayer* /*layer*/) {}
  virtual void raceResultDidClickSignUp(RaceResultLayer* /*layer*/) {}

 protected:
  ~RaceResultDelegate() = default;
};
