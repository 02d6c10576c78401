#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {

class Array;
class MenuItem;

// A layer of menu items that takes touches for them.
//
// - It registers with the touch dispatcher at its priority (kDefaultPriority,
//   -128, unless changed, also after creation) and swallows the touches it
//   claims. It claims a touch that goes down on a visible, enabled item
//   (hit-tested through the item's world transform) while the menu is
//   enabled, visible and not already following a finger. Within a clipping
//   scroll or table view only the part inside the view takes touches: items
//   scrolled out of sight cannot be hit.
// - The item is selected on touch-down, unselected when the finger leaves
//   it and selected again when it comes back; when the finger lifts over
//   that same item the item is unselected and activated. Lifting elsewhere,
//   or a cancellation, only unselects it.
// - A menu disabled (`setEnabled(false)`), turned off for touches
//   (`setTouchEnabled(false)`) or taken off the screen while a finger rests
//   on an item ends that touch as a cancellation at once: the item is
//   unselected, never activated, the rest of that finger's touch reaches
//   nothing, and the next touch is taken as usual.
// - Made like a layer (design size, anchor ignored) and placed at the centre
//   of the design area, so items at (0, 0) sit in the middle of the screen.
// - alignItems... line the items up around the menu's origin with padding
//   between them (5 points by default), taking each item's scale into
//   account.
class Menu : public Layer {
 public:
  static constexpr int kDefaultPriority = -128;
  static constexpr float kDefaultPadding = 5;

  static Menu* create();
  // The list ends at the first null.
  template <class... Rest>
  requires(std::convertible_to<Rest, MenuItem*>&&...) static Menu* create(MenuItem* first,
                                                                          Rest... rest) {
    return createWithItems({first, static_cast<MenuItem*>(rest)...});
  }
  static Menu* createWithItem(MenuItem* item);
  static Menu* createWithArray(const Array* items);
  static Menu* createWithItems(const std::vector<MenuItem*>& items);
  bool init() override;
  virtual bool initWithItems(const std::vector<MenuItem*>& items);

  void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  // The menu's touch priority; the same as setTouchPriority.
  void setHandlerPriority(int priority) { setTouchPriority(priority); }

  void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
  void alignItemsVerticallyWithPadding(float padding);
  void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
  void alignItemsHorizontallyWithPadding(float padding);

  // The item under a world point, or null.
  MenuItem* itemForLocation(const Vec2& worldPoint) const;
  // False when the point lies outside a clipping view the menu sits in.
  bool isInsideClippingViews(const Vec2& worldPoint) const;
  MenuItem* getSelectedItem() const { return selectedItem_; }

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;
  void setTouchEnabled(bool enabled) override;
  void onExit() override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren(bool cleanup = true) override;

 protected:
  Menu() = default;

 private:
  void releaseTouch();
  // Ends a followed touch without activating its item.
  void cancelTouch();
  void forgetSelectedItem();

  bool enabled_ = true;
  bool tracking_ = false;
  bool overItem_ = false;
  MenuItem* selectedItem_ = nullptr;  // a child while tracking; not retained
};

}  // namespace engine
