#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

// A member function of an object, called with the item that was activated.
using MenuSelector = void (Ref::*)(Ref* sender);
template <class T>
MenuSelector menuSelector(void (T::*selector)(Ref*)) {
  return static_cast<MenuSelector>(selector);
}

// One touchable entry of a Menu. The plain item shows nothing of its own:
// with a content size it is an invisible touch area (a blocker that takes
// every touch over it when its menu swallows).
//
// The menu calls `selected` when a finger goes down on the item or comes
// back over it, `unselected` when it leaves or lifts, and `activate` when it
// lifts over the item it went down on. Subclasses override these three (the
// clicking twins of the interface play a sound in `activate`). A disabled
// item is never selected, and its `activate` does nothing. The target is not
// retained: it is normally the scene or layer that owns the menu.
class MenuItem : public Node {
 public:
  static MenuItem* create();
  static MenuItem* create(Ref* target, MenuSelector selector);
  static MenuItem* create(std::function<void(Ref*)> callback);
  virtual bool initWithTarget(Ref* target, MenuSelector selector);
  virtual bool initWithCallback(std::function<void(Ref*)> callback);

  virtual void selected();
  virtual void unselected();
  virtual void activate();
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  bool isSelected() const { return selected_; }

  void setTarget(Ref* target, MenuSelector selector);
  void setCallback(std::function<void(Ref*)> callback);

  // The item's rectangle in its parent's space.
  Rect rect() const;
  std::string describe() const override;

 protected:
  MenuItem() = default;

 private:
  Ref* target_ = nullptr;
  MenuSelector selector_ = nullptr;
  std::function<void(Ref*)> callback_;
  bool enabled_ = true;
  bool selected_ = false;
};

}  // namespace engine
