#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

// Events a control reports, as bits so one registration can take several.
enum class ControlEvent : unsigned {
  kTouchDown = 1 << 0,         // a touch went down inside
  kTouchDragInside = 1 << 1,   // it moved while inside
  kTouchDragOutside = 1 << 2,  // it moved while outside
  kTouchDragEnter = 1 << 3,    // it moved back inside
  kTouchDragExit = 1 << 4,     // it moved out
  kTouchUpInside = 1 << 5,     // it was lifted inside
  kTouchUpOutside = 1 << 6,    // it was lifted outside
  kTouchCancel = 1 << 7,       // the system took it away
  kValueChanged = 1 << 8,      // the value of a switch or slider changed
};
constexpr ControlEvent operator|(ControlEvent a, ControlEvent b) {
  return ControlEvent(unsigned(a) | unsigned(b));
}
constexpr bool hasEvent(ControlEvent set, ControlEvent event) {
  return (unsigned(set) & unsigned(event)) != 0;
}

enum class ControlState { kNormal, kHighlighted, kDisabled, kSelected };

// The base of buttons, switches, sliders and edit boxes.
//
// - A control is a touch-enabled layer that swallows the touches it claims,
//   with its anchor counting for its position (centre by default). Its
//   touch priority can be changed at any time, also while it is shown.
// - It claims a touch that goes down inside its world bounding box while it
//   is enabled and visible on screen. Within a clipping scroll or table view
//   only the part inside the view counts as inside, as for menus.
// - Targets: several per event, called in the order they were added; one
//   (target, action) pair is registered once per event. A target is not
//   retained; remove it before it goes. Adding or removing targets from
//   inside a handler is safe: the running send sees the list as it was.
// - A tag and a retained user object come from Node.
class Control : public Layer {
 public:
  using Handler = std::function<void(Ref* sender, ControlEvent event)>;

  bool init() override;

  template <class T, class U>
  requires std::is_base_of_v<U, T>
  void addTargetWithActionForControlEvents(T* target, void (U::*action)(Ref*, ControlEvent),
                                           ControlEvent events) {
    U* receiver = target;
    addHandler(
        receiver, actionKey(action),
        [receiver, action](Ref* sender, ControlEvent event) { (receiver->*action)(sender, event); },
        events);
  }
  template <class T, class U>
  requires std::is_base_of_v<U, T>
  void removeTargetWithActionForControlEvents(T* target, void (U::*action)(Ref*, ControlEvent),
                                              ControlEvent events) {
    U* receiver = target;
    removeHandler(receiver, actionKey(action), events);
  }
  // A handler without a member function; `owner` identifies it for removal.
  void addHandler(const void* owner, ControlEvent events, Handler handler);
  // Every registration of the owner, for every event.
  void removeAllHandlersOf(const void* owner);

  virtual void sendActionsForControlEvents(ControlEvent events);

  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  virtual void setSelected(bool selected);
  bool isSelected() const { return selected_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  ControlState getState() const;

  // True when the touch lies inside the control's world bounding box.
  bool isTouchInside(Touch* touch) const;

 protected:
  Control() = default;
  // Called when enabled, selected or highlighted changed.
  virtual void needsLayout() {}

 private:
  struct Registration {
    const void* owner;
    std::string key;
    ControlEvent events;
    Handler handler;
  };
  template <class A>
  static std::string actionKey(A action) {
    std::string key(sizeof action, '\0');
    std::memcpy(key.data(), &action, sizeof action);
    return key;
  }
  void addHandler(const void* owner, std::string key, Handler handler, ControlEvent events);
  void removeHandler(const void* owner, const std::string& key, ControlEvent events);

  std::vector<Registration> registrations_;
  bool enabled_ = true;
  bool selected_ = false;
  bool highlighted_ = false;
};

}  // namespace engine
