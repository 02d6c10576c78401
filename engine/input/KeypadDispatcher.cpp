#include "engine/input/KeypadDispatcher.h"

#include <algorithm>

#include "engine/input/KeypadDelegate.h"

namespace engine {

// Never destroyed: layers released during the process's exit still
// unregister from it.
KeypadDispatcher& KeypadDispatcher::getInstance() {
  static KeypadDispatcher* instance = new KeypadDispatcher();
  return *instance;
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
  if (!delegate || hasDelegate(delegate)) return;
  delegates_.push_back(delegate);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
  std::erase(delegates_, delegate);
}

void KeypadDispatcher::removeAllDelegates() {
  delegates_.clear();
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
  return std::find(delegates_.begin(), delegates_.end(), delegate) != delegates_.end();
}

void KeypadDispatcher::dispatchBack() {
  dispatch(true);
}

void KeypadDispatcher::dispatchMenu() {
  dispatch(false);
}

// Walks a copy and asks before each call whether the delegate is still
// registered: a delegate removed during the walk may already be gone.
void KeypadDispatcher::dispatch(bool back) {
  std::vector<KeypadDelegate*> snapshot = delegates_;
  for (KeypadDelegate* delegate : snapshot) {
    if (!hasDelegate(delegate)) continue;
    if (back) {
      delegate->keyBackClicked();
    } else {
      delegate->keyMenuClicked();
    }
  }
}

}  // namespace engine
