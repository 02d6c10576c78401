#pragma once

#include <vector>

namespace engine {

class KeypadDelegate;

// Hands the back and menu keys to every registered delegate, in the order
// they were registered. A delegate registered twice is kept once. Delegates
// added or removed while a key is handed out take effect after it: the
// running dispatch reaches the delegates registered when it began, except
// those removed meanwhile (a scene that leaves in its own key handler may
// take another delegate with it). Delegates are not retained.
class KeypadDispatcher {
 public:
  static KeypadDispatcher& getInstance();

  void addDelegate(KeypadDelegate* delegate);
  void removeDelegate(KeypadDelegate* delegate);
  void removeAllDelegates();
  bool hasDelegate(const KeypadDelegate* delegate) const;

  void dispatchBack();
  void dispatchMenu();

 private:
  KeypadDispatcher() = default;
  void dispatch(bool back);

  std::vector<KeypadDelegate*> delegates_;
};

}  // namespace engine
