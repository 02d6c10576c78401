#pragma once

class RaceRoomInfoLayer;

// What the tournament room details (`RaceRoomInfoLayer`) reports to its owner. The owner derives
// from this besides its main base and passes itself as the delegate; the widget keeps a plain
// pointer (never retained) and calls it on the main thread. Every operation does nothing unless
// overridden.
class RaceRoomInfoDelegate {
 public:
  virtual void raceRoomInfoDidClickCancel(RaceRoomInfoLayer* /*layer*/) {}
  virtual void raceRoomInfoDidClickGold(RaceRoomInfoLayer* /*layer*/) {}
  virtual void raceRoomInfoDidClickVoucher(RaceRoomInfoLayer* /*layer*/) {}

 protected:
  ~RaceRoomInfoDelegate() = default;
};
