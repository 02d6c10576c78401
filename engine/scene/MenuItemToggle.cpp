/*
 * Keeps a list of menu items and shows one of them by making it a child of the toggle. The list
 * holds its own reference to each item, so an item survives being taken out of the tree.
 * Activation moves the index before it runs the base, so the target finds the new item already in
 * place.
 */
#include "engine/scene/MenuItemToggle.h"

#include "engine/base/Array.h"

namespace engine {

MenuItemToggle* MenuItemToggle::create() {
  return createWithItems(nullptr, nullptr, {});
}

MenuItemToggle* MenuItemToggle::create(MenuItem* item) {
  return createWithItems(nullptr, nullptr, {item});
}

MenuItemToggle* MenuItemToggle::createWithTarget(Ref* target, MenuSelector selector,
                                                 const Array* items) {
  std::vector<MenuItem*> list;
  if (items) {
    for (Ref* object : *items) {
      if (auto* item = as<MenuItem>(object)) list.push_back(item);
    }
  }
  return createWithItems(target, selector, list);
}

MenuItemToggle* MenuItemToggle::createWithItems(Ref* target, MenuSelector selector,
                                                const std::vector<MenuItem*>& items) {
  MenuItemToggle* toggle = new MenuItemToggle();
  return finishCreate(toggle, toggle->initWithItems(target, selector, items));
}

bool MenuItemToggle::initWithItems(Ref* target, MenuSelector selector,
                                   const std::vector<MenuItem*>& items) {
  if (!MenuItem::initWithTarget(target, selector)) return false;
  for (MenuItem* item : items) {
    // A null ends the list even when items follow it: {a, null, b} gives a toggle with only a.
    if (!item) break;
    addSubItem(item);
  }
  // With the index at npos, setSelectedIndex(0) is not skipped as a repeat of the current choice.
  selectedIndex_ = npos;
  if (!subItems_.empty()) setSelectedIndex(0);
  return true;
}

MenuItemToggle::~MenuItemToggle() {
  // Drops the list's references only; the shown item's second one, held as a child, is released by
  // the Node destructor.
  for (MenuItem* item : subItems_) item->release();
}

// Adding does not show the item: a toggle created empty shows nothing until an index is set or it
// is activated.
void MenuItemToggle::addSubItem(MenuItem* item) {
  if (!item) return;
  item->retain();
  subItems_.push_back(item);
}

void MenuItemToggle::setSelectedIndex(std::size_t index) {
  if (index >= subItems_.size() || index == selectedIndex_) return;
  selectedIndex_ = index;
  // The sub-item that was shown keeps its actions: it is only out of view.
  for (MenuItem* sub : subItems_) {
    if (sub->getParent() == this) removeChild(sub, false);
  }
  MenuItem* item = subItems_[index];
  addChild(item);
  const Size& size = item->getContentSize();
  setContentSize(size);
  item->setPosition(size.width / 2, size.height / 2);
}

MenuItem* MenuItemToggle::selectedItem() const {
  return selectedIndex_ < subItems_.size() ? subItems_[selectedIndex_] : nullptr;
}

void MenuItemToggle::selected() {
  MenuItem::selected();
  if (MenuItem* item = selectedItem()) item->selected();
}

void MenuItemToggle::unselected() {
  MenuItem::unselected();
  if (MenuItem* item = selectedItem()) item->unselected();
}

void MenuItemToggle::activate() {
  if (isEnabled() && !subItems_.empty()) {
    // With three items, index 2 gives (2 + 1) % 3 = 0. From npos the addition wraps to 0, so the
    // first item is shown.
    setSelectedIndex((selectedIndex_ + 1) % subItems_.size());
  }
  MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
  MenuItem::setEnabled(enabled);
  // Hidden items are included, as they may be shown later without another call.
  for (MenuItem* item : subItems_) item->setEnabled(enabled);
}

}  // namespace engine
