#pragma once

#include "engine/scene/Control.h"
#include "engine/scene/ControlSwitch.h"
#include "engine/scene/TableViewCell.h"
#include "features/MuteModeCellDelegate.h"

// The settings' mute row: the card, "静音模式" and a switch at the card's
// right that starts in the stored mute state. A change plays "button.mp3"
// directly (muting or not, the press is heard) and goes to the delegate.
class MuteModeCell : public engine::TableViewCell {
 public:
  static MuteModeCell* create();
  ~MuteModeCell() override;
  bool init() override;

  bool getSwitchState() const { return switchState_; }
  virtual MuteModeCellDelegate* getMuteDelegate() const { return muteDelegate_; }
  virtual void setMuteDelegate(MuteModeCellDelegate* value) { muteDelegate_ = value; }
  virtual engine::ControlSwitch* getMuteSwitch() const { return muteSwitch_; }
  virtual void setMuteSwitch(engine::ControlSwitch* value) {
    engine::assignRetained(muteSwitch_, value);
  }

  void valueChanged(engine::Ref* sender, engine::ControlEvent event);

  static constexpr float kHeight = 68;

 protected:
  MuteModeCell() = default;

 private:
  bool switchState_ = false;
  MuteModeCellDelegate* muteDelegate_ = nullptr;
  engine::ControlSwitch* muteSwitch_ = nullptr;
};
