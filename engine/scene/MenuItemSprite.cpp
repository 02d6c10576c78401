/*
 * Holds up to three nodes as children and keeps at most one of them visible. Every setter and
 * state change ends in the same choice, made afresh from the item's state and the filled slots.
 * The base class has to record a new state first, because the choice reads it back.
 */
#include "engine/scene/MenuItemSprite.h"

#include "engine/base/Log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
  return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Ref* target,
                                       MenuSelector selector) {
  return create(normal, selected, nullptr, target, selector);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       MenuSelector selector) {
  MenuItemSprite* item = new MenuItemSprite();
  return finishCreate(item,
                      item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          MenuSelector selector) {
  // Only the normal node is required; a null selected or disabled node just makes showImages fall
  // back to the normal one.
  if (!normal) {
    log("Warning: MenuItemSprite::initWithNormalSprite: normal image == NULL");
    return false;
  }
  if (!MenuItem::initWithTarget(target, selector)) return false;
  setNormalImage(normal);
  setSelectedImage(selected);
  setDisabledImage(disabled);
  return true;
}

void MenuItemSprite::replaceImage(Node*& slot, Node* image, int zOrder) {
  if (slot == image) return;
  // One node can fill only one slot. Given as both normal and selected, it is refused the second
  // time because it is already a child; the selected slot stays null and the normal node is shown.
  // After a refusal the slot keeps its former image.
  if (image && image->getParent()) {
    log("Warning: MenuItemSprite: image already has a parent");
    return;
  }
  if (slot) removeChild(slot, true);
  slot = image;
  if (!image) return;
  image->setAnchorPoint({0, 0});
  addChild(image, zOrder);
}

void MenuItemSprite::setNormalImage(Node* image) {
  replaceImage(normal_, image, 0);
  // Setting null keeps the size of the previous normal image.
  if (normal_) setContentSize(normal_->getContentSize());
  showImages();
}

void MenuItemSprite::setSelectedImage(Node* image) {
  replaceImage(selected_, image, 0);
  showImages();
}

void MenuItemSprite::setDisabledImage(Node* image) {
  replaceImage(disabled_, image, 0);
  showImages();
}

void MenuItemSprite::showImages() {
  Node* shown = normal_;
  // Disabled is tested first, so an item that is disabled while selected shows its disabled node,
  // or the normal one if it has none.
  if (!isEnabled() && disabled_) {
    shown = disabled_;
  } else if (isEnabled() && isSelected() && selected_) {
    shown = selected_;
  }
  for (Node* image : {normal_, selected_, disabled_}) {
    if (image) image->setVisible(image == shown);
  }
}

void MenuItemSprite::selected() {
  MenuItem::selected();
  showImages();
}

void MenuItemSprite::unselected() {
  MenuItem::unselected();
  showImages();
}

void MenuItemSprite::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  showImages();
}

}  // namespace engine
