#pragma once

class SeatDiceLayer;

// What the dice (`SeatDiceLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class SeatDiceLayerDelegate {
 public:
  virtual void seatDiceLayerDidFinished(SeatDiceLayer* /*layer*/) {}

 protected:
  ~SeatDiceLayerDelegate() = default;
};
