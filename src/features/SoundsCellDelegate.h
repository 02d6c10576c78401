#pragma once

class SoundsCell;

// What the settings' volume row (`SoundsCell`) reports to its owner, which
// keeps a plain pointer to it. Does nothing unless overridden.
class SoundsCellDelegate {
 public:
  virtual void musicVolDidChangeValue(SoundsCell* /*cell*/, float /*value*/) {}
  virtual void soundVolDidChangeValue(SoundsCell* /*cell*/, float /*value*/) {}

 protected:
  ~SoundsCellDelegate() = default;
};
