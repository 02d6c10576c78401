#pragma once

namespace engine {

// Hears the back and menu keys (Android's keys; Escape and F1 on the desktop)
// while registered with the key dispatcher.
class KeypadDelegate {
 public:
  virtual ~KeypadDelegate() = default;
  virtual void keyBackClicked() {}
  virtual void keyMenuClicked() {}
};

}  // namespace engine
