#pragma once

class HallMenuLayer;

// What the lobby's menus (`HallMenuLayer`) reports to its owner. The owner derives from
// this besides its main base and passes itself as the delegate; the widget keeps
// a plain pointer (never retained) and calls it on the main thread. Every
// operation does nothing unless overridden.
class HallMenuDelegate {
 public:
  virtual void hallMenuDidClickedStore(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedAchievement(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedTask(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedExchange(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedRanking(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedSetting(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedHelp(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedStart(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedIP(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedMore(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedMessage(HallMenuLayer* /*layer*/) {}
  virtual void hallMenuDidClickedActivity(HallMenuLayer* /*layer*/) {}

 protected:
  ~HallMenuDelegate() = default;
};
