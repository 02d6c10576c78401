/*
 * Turns one finger's touch into selection and activation of the child items. onTouchBegan finds an
 * item through itemForLocation, onTouchMoved switches its highlight, and onTouchEnded or
 * cancelTouch closes the touch. tracking_, overItem_ and selectedItem_ carry the state between
 * these calls. As selectedItem_ is a bare pointer, the remove overrides clear it before the child
 * goes.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Array.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"

namespace engine {

Menu* Menu::create() {
  return createWithItems({});
}

Menu* Menu::createWithItem(MenuItem* item) {
  return createWithItems({item});
}

// A null array gives an empty menu, and entries that are not menu items are skipped.
Menu* Menu::createWithArray(const Array* items) {
  std::vector<MenuItem*> list;
  if (items) {
    for (Ref* object : *items) {
      if (auto* item = as<MenuItem>(object)) list.push_back(item);
    }
  }
  return createWithItems(list);
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
  Menu* menu = new Menu();
  return finishCreate(menu, menu->initWithItems(items));
}

bool Menu::init() {
  return initWithItems({});
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  setTouchPriority(kDefaultPriority);
  setSwallowsTouches(true);
  // Before the menu runs this only sets the flag; Layer::onEnter then registers it with the
  // priority and swallow flag set above.
  setTouchEnabled(true);
  Size size = Scene::designSize();
  setPosition(size.width / 2, size.height / 2);
  int z = 0;
  for (MenuItem* item : items) {
    // {a, null, b} adds only a, and a single null item gives an empty menu.
    if (!item) break;
    addChild(item, z++);
  }
  return true;
}

// Starting at -padding cancels the padding added after the last item. Two items 40 high with
// padding 5 give a height of 85: y starts at 42.5, and the centres land at 22.5 and -22.5, first
// child on top. This places items correctly only if their anchor is the centre, as MenuItem sets
// it.
void Menu::alignItemsVerticallyWithPadding(float padding) {
  const auto& items = getChildren();
  float height = items.empty() ? 0 : -padding;
  for (Node* item : items) height += item->getContentSize().height * item->getScaleY() + padding;
  float y = height / 2;
  for (Node* item : items) {
    float h = item->getContentSize().height * item->getScaleY();
    item->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

// The same scheme from left to right: widths 100 and 60 with padding 5 make 165, so x starts at
// -82.5 and the centres land at -32.5 and 52.5.
void Menu::alignItemsHorizontallyWithPadding(float padding) {
  const auto& items = getChildren();
  float width = items.empty() ? 0 : -padding;
  for (Node* item : items) width += item->getContentSize().width * item->getScaleX() + padding;
  float x = -width / 2;
  for (Node* item : items) {
    float w = item->getContentSize().width * item->getScaleX();
    item->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

bool Menu::isInsideClippingViews(const Vec2& worldPoint) const {
  return ScrollView::isInsideClippingAncestors(this, worldPoint);
}

MenuItem* Menu::itemForLocation(const Vec2& worldPoint) const {
  if (!isInsideClippingViews(worldPoint)) return nullptr;
  const auto& children = getChildren();
  // Front-most first: later children draw over earlier ones.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* item = as<MenuItem>(*it);
    // Hidden or disabled items are passed over, so an item behind them can be hit. An item
    // disabled while held also stops matching, which counts as the finger leaving it.
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(worldPoint)) {
      return item;
    }
  }
  return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
  if (tracking_ || !enabled_ || !isVisibleOnScreen()) return false;
  MenuItem* item = itemForLocation(touch->getLocation());
  if (!item) return false;
  tracking_ = true;
  overItem_ = true;
  selectedItem_ = item;
  item->selected();
  return true;
}

void Menu::onTouchMoved(Touch* touch) {
  if (!tracking_ || !selectedItem_) return;
  bool over = itemForLocation(touch->getLocation()) == selectedItem_;
  if (over == overItem_) return;
  overItem_ = over;
  if (over) {
    selectedItem_->selected();
  } else {
    selectedItem_->unselected();
  }
}

void Menu::onTouchEnded(Touch* touch) {
  if (!tracking_) return;
  // The handler run by activate may drop the menu or the item, so both are held until the end.
  RefPtr<Menu> self(this);
  RefPtr<MenuItem> item(selectedItem_);
  bool over = item && itemForLocation(touch->getLocation()) == item.get();
  // Done before activate, so a handler that disables or removes the menu finds no touch left to
  // cancel. overItem_ is not reset and can still be read below.
  releaseTouch();
  if (!item) return;
  // The finger may lift at a new point without a move before it, so either the last known state or
  // the present one calls for unselecting.
  if (overItem_ || over) item->unselected();
  if (over) item->activate();
}

void Menu::onTouchCancelled(Touch*) {
  cancelTouch();
}

void Menu::cancelTouch() {
  if (!tracking_) return;
  RefPtr<MenuItem> item(selectedItem_);
  bool wasOver = overItem_;
  // Released before unselected runs, so a nested cancelTouch returns at once.
  releaseTouch();
  if (item && wasOver) item->unselected();
}

// A handler that leaves the dispatcher hears nothing more of the touch it
// holds: left to follow it, the menu would refuse every later touch.
void Menu::setEnabled(bool enabled) {
  if (!enabled) cancelTouch();
  enabled_ = enabled;
}

void Menu::setTouchEnabled(bool enabled) {
  if (!enabled) cancelTouch();
  Layer::setTouchEnabled(enabled);
}

void Menu::releaseTouch() {
  tracking_ = false;
  selectedItem_ = nullptr;
}

void Menu::onExit() {
  cancelTouch();
  Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
  if (child && child == selectedItem_) forgetSelectedItem();
  Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
  // The held item goes too; the finger's later moves must not reach it.
  if (selectedItem_) forgetSelectedItem();
  Layer::removeAllChildren(cleanup);
}

// Needs a non-null selectedItem_. tracking_ stays true on purpose of the flow: moves are ignored
// and new touches refused until the finger's touch ends, which then activates nothing.
void Menu::forgetSelectedItem() {
  if (overItem_) selectedItem_->unselected();
  selectedItem_ = nullptr;
}

}  // namespace engine
