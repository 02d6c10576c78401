#pragma once

class SeatActionMenuLayer;

// The owner of the claim bar hears which move was pressed.
class SeatActionMenuDelegate {
 public:
  virtual void seatActionMenuDidSelectedChow(SeatActionMenuLayer*) {}
  virtual void seatActionMenuDidSelectedPong(SeatActionMenuLayer*) {}
  virtual void seatActionMenuDidSelectedKong(SeatActionMenuLayer*) {}
  virtual void seatActionMenuDidSelectedTing(SeatActionMenuLayer*) {}
  virtual void seatActionMenuDidSelectedPass(SeatActionMenuLayer*) {}
};
