#pragma once

class SeatSettingLayer;

// What the table settings popup (`SeatSettingLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class SeatSettingDelegate {
 public:
  virtual void seatSettingDidSelectedMusic(SeatSettingLayer* /*layer*/) {}
  virtual void seatSettingDidSelectedRob(SeatSettingLayer* /*layer*/) {}
  virtual void seatSettingDidSelectedExit(SeatSettingLayer* /*layer*/) {}
  virtual void seatSettingDidSelectedChat(SeatSettingLayer* /*layer*/) {}

 protected:
  ~SeatSettingDelegate() = default;
};
