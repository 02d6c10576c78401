#pragma once

class SeatAnimate;

// The owner of a table animation (the play area). Answering false to
// `seatAnimateWillStart` cancels the play.
class SeatAnimateDelegate {
 public:
  virtual bool seatAnimateWillStart(SeatAnimate*) { return true; }
  virtual void seatAnimateDidStart(SeatAnimate*) {}
  virtual void seatAnimateDidEnd(SeatAnimate*) {}
};
