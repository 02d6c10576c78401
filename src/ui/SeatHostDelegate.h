#pragma once

class SeatHostLayer;

// What the hosting overlay (`SeatHostLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class SeatHostDelegate {
 public:
  virtual void seatHostDidClickedCancelHost(SeatHostLayer* /*layer*/) {}

 protected:
  ~SeatHostDelegate() = default;
};
