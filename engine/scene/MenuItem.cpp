/*
 * Keeps a menu entry's enabled and selected flags and the handler that activate runs. The handler
 * is either a callback or a target with a member function; both kinds of creation pass through
 * initWithTarget for the common setup.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create() {
  return create(nullptr, nullptr);
}

MenuItem* MenuItem::create(Ref* target, MenuSelector selector) {
  MenuItem* item = new MenuItem();
  return finishCreate(item, item->initWithTarget(target, selector));
}

MenuItem* MenuItem::create(std::function<void(Ref*)> callback) {
  MenuItem* item = new MenuItem();
  return finishCreate(item, item->initWithCallback(std::move(callback)));
}

bool MenuItem::initWithTarget(Ref* target, MenuSelector selector) {
  if (!Node::init()) return false;
  setAnchorPoint({0.5f, 0.5f});
  setTarget(target, selector);
  return true;
}

bool MenuItem::initWithCallback(std::function<void(Ref*)> callback) {
  if (!initWithTarget(nullptr, nullptr)) return false;
  callback_ = std::move(callback);
  return true;
}

void MenuItem::selected() {
  selected_ = true;
}

void MenuItem::unselected() {
  selected_ = false;
}

void MenuItem::activate() {
  if (!enabled_) return;
  // Held: the handler may remove the item (or its whole screen).
  RefPtr<MenuItem> self(this);
  // The callback wins over the target. setTarget does not clear it, so a new target takes effect
  // only once setCallback has been given an empty function.
  if (callback_) {
    callback_(this);
  } else if (target_ && selector_) {
    (target_->*selector_)(this);
  }
}

// Leaves selected_ as it is; disabling does not unselect the item.
void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
}

void MenuItem::setTarget(Ref* target, MenuSelector selector) {
  target_ = target;
  selector_ = selector;
}

void MenuItem::setCallback(std::function<void(Ref*)> callback) {
  callback_ = std::move(callback);
}

// Scale is not applied. At position (100, 50) with size 40x20 and an anchor of (20, 10) points,
// the rectangle starts at (80, 40).
Rect MenuItem::rect() const {
  const Size& size = getContentSize();
  Vec2 anchor = getAnchorPointInPoints();
  return {getPosition() - anchor, size};
}

std::string MenuItem::describe() const {
  std::string text = enabled_ ? "enabled" : "disabled";
  if (selected_) text += " selected";
  return text;
}

}  // namespace engine
