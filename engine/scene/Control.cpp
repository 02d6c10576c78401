/*
 * Keeps a control's event registrations and its enabled, selected and highlighted flags.
 * Registrations are stored one event bit each, and sending walks the same bits over a copy of the
 * list. Each flag setter ends in needsLayout, through which a subclass redraws itself for the
 * state that getState derives.
 */
#include "engine/scene/Control.h"

#include <algorithm>

#include "engine/input/Touch.h"
#include "engine/scene/ScrollView.h"

namespace engine {

bool Control::init() {
  if (!Layer::init()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({});
  setSwallowsTouches(true);
  setTouchEnabled(true);
  return true;
}

void Control::addHandler(const void* owner, ControlEvent events, Handler handler) {
  // The empty key marks a handler without a member function. It is never matched as a duplicate,
  // so adding the same one twice makes it run twice.
  addHandler(owner, std::string(), std::move(handler), events);
}

void Control::addHandler(const void* owner, std::string key, Handler handler, ControlEvent events) {
  // Splits the mask into one registration per bit: kTouchDown | kTouchUpInside is stored as two
  // entries, which can later be removed separately. The loop ends at kValueChanged, so that has to
  // stay the highest event bit.
  for (unsigned bit = 1; bit <= unsigned(ControlEvent::kValueChanged); bit <<= 1) {
    if (!(unsigned(events) & bit)) continue;
    bool known =
        !key.empty() &&
        std::any_of(registrations_.begin(), registrations_.end(), [&](const Registration& r) {
          return r.owner == owner && r.key == key && unsigned(r.events) == bit;
        });
    if (!known) registrations_.push_back({owner, key, ControlEvent(bit), handler});
  }
}

void Control::removeHandler(const void* owner, const std::string& key, ControlEvent events) {
  std::erase_if(registrations_, [&](const Registration& r) {
    return r.owner == owner && r.key == key && hasEvent(events, r.events);
  });
}

void Control::removeAllHandlersOf(const void* owner) {
  std::erase_if(registrations_, [owner](const Registration& r) { return r.owner == owner; });
}

void Control::sendActionsForControlEvents(ControlEvent events) {
  // Handlers may remove this control or change the registrations.
  RefPtr<Control> keepAlive(this);
  const std::vector<Registration> snapshot = registrations_;
  // Events go out in bit order, and within one event the handlers run in the order they were
  // added.
  for (unsigned bit = 1; bit <= unsigned(ControlEvent::kValueChanged); bit <<= 1) {
    if (!(unsigned(events) & bit)) continue;
    for (const Registration& registration : snapshot) {
      if (unsigned(registration.events) == bit) registration.handler(this, ControlEvent(bit));
    }
  }
}

void Control::setEnabled(bool enabled) {
  enabled_ = enabled;
  needsLayout();
}

void Control::setSelected(bool selected) {
  selected_ = selected;
  needsLayout();
}

void Control::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  needsLayout();
}

// The flags can be set together, so the order of the tests decides: a disabled control that is
// also highlighted reports kDisabled, and highlighted wins over selected.
ControlState Control::getState() const {
  if (!enabled_) return ControlState::kDisabled;
  if (highlighted_) return ControlState::kHighlighted;
  if (selected_) return ControlState::kSelected;
  return ControlState::kNormal;
}

bool Control::isTouchInside(Touch* touch) const {
  return touch && containsWorldPoint(touch->getLocation()) &&
         ScrollView::isInsideClippingAncestors(this, touch->getLocation());
}

}  // namespace engine
