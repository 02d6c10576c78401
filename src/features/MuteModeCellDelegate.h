#pragma once

class MuteModeCell;

// What the settings' mute row (`MuteModeCell`) reports to its owner, which
// keeps a plain pointer to it. Does nothing unless overridden.
class MuteModeCellDelegate {
 public:
  virtual void muteModeCellDidChangeValue(MuteModeCell* /*cell*/, bool /*isOn*/) {}

 protected:
  ~MuteModeCellDelegate() = default;
};
