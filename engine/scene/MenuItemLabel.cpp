/*
 * Wraps a node as a menu item that zooms while selected and recolours when disabled. The zoom acts
 * on the item itself and the label follows as its child, while the colour goes straight to the
 * label. The resting scale and the enabled colour are saved before they are overridden, because
 * the way back relies on them.
 */
#include "engine/scene/MenuItemLabel.h"

#include "engine/base/Log.h"
#include "engine/scene/LabelProtocol.h"
#include "engine/scene/ScaleTo.h"

namespace engine {

MenuItemLabel* MenuItemLabel::create(Node* label) {
  return create(label, nullptr, nullptr);
}

MenuItemLabel* MenuItemLabel::create(Node* label, Ref* target, MenuSelector selector) {
  MenuItemLabel* item = new MenuItemLabel();
  return finishCreate(item, item->initWithLabel(label, target, selector));
}

MenuItemLabel* MenuItemLabel::create(Node* label, std::function<void(Ref*)> callback) {
  MenuItemLabel* item = create(label, nullptr, nullptr);
  if (item) item->setCallback(std::move(callback));
  return item;
}

bool MenuItemLabel::initWithLabel(Node* label, Ref* target, MenuSelector selector) {
  if (!label) {
    log("Warning: MenuItemLabel::initWithLabel: label == NULL");
    return false;
  }
  if (!MenuItem::initWithTarget(target, selector)) return false;
  originalScale_ = 1;
  setLabel(label);
  return true;
}

// Passing the current label returns early, since removing it first could drop its last reference.
// Null drops the old label but leaves the content size as it was.
void MenuItemLabel::setLabel(Node* label) {
  if (label == label_) return;
  if (label_) removeChild(label_, true);
  label_ = label;
  if (!label) return;
  enabledColor_ = label->getColor();
  label->setAnchorPoint({0, 0});
  label->setPosition(0, 0);
  addChild(label);
  setContentSize(label->getContentSize());
}

void MenuItemLabel::setString(const std::string& text) {
  if (auto* text_label = dynamic_cast<LabelProtocol*>(label_)) {
    text_label->setString(text);
    setContentSize(label_->getContentSize());
  }
}

std::string MenuItemLabel::getString() const {
  auto* text_label = dynamic_cast<const LabelProtocol*>(label_);
  return text_label ? text_label->getString() : std::string();
}

void MenuItemLabel::zoomTo(float scale) {
  // The running zoom goes first, so that two actions never drive the scale at once.
  stopActionByTag(kZoomActionTag);
  Action* zoom = ScaleTo::create(0.1f, scale);
  zoom->setTag(kZoomActionTag);
  runAction(zoom);
}

void MenuItemLabel::selected() {
  if (!isEnabled()) return;
  MenuItem::selected();
  // During a zoom getScale() is an in-between value, so the resting scale is read only when no
  // zoom is found. Selected again at 1.1 on the way back to 1, the item still aims for 1.2, not
  // 1.32.
  if (!getActionByTag(kZoomActionTag)) originalScale_ = getScale();
  zoomTo(originalScale_ * 1.2f);
}

void MenuItemLabel::unselected() {
  if (!isEnabled()) return;
  MenuItem::unselected();
  zoomTo(originalScale_);
}

void MenuItemLabel::activate() {
  if (isEnabled()) {
    stopActionByTag(kZoomActionTag);
    setScale(originalScale_);
  }
  MenuItem::activate();
}

void MenuItemLabel::setEnabled(bool enabled) {
  // Only a real change counts: disabling twice would otherwise save the disabled colour as the
  // enabled one.
  if (isEnabled() != enabled && label_) {
    if (enabled) {
      label_->setColor(enabledColor_);
    } else {
      enabledColor_ = label_->getColor();
      label_->setColor(disabledColor_);
    }
  }
  MenuItem::setEnabled(enabled);
}

}  // namespace engine
