#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/MenuItem.h"

namespace engine {

class Array;

// A menu item that shows one of its sub-items at a time and moves on to the
// next (wrapping round) each time it is activated, before calling its
// target. The shown sub-item is its child, centred in the toggle, which
// takes its size; selection and the enabled state pass on to the sub-items.
class MenuItemToggle : public MenuItem {
 public:
  static MenuItemToggle* create();
  static MenuItemToggle* create(MenuItem* item);
  // The items of the array that are menu items, in order.
  static MenuItemToggle* createWithTarget(Ref* target, MenuSelector selector, const Array* items);
  // The list ends at the first null.
  template <class... Rest>
  requires(std::convertible_to<Rest, MenuItem*>&&...) static MenuItemToggle* createWithTarget(
      Ref* target, MenuSelector selector, MenuItem* first, Rest... rest) {
    return createWithItems(target, selector, {first, static_cast<MenuItem*>(rest)...});
  }
  static MenuItemToggle* createWithItems(Ref* target, MenuSelector selector,
                                         const std::vector<MenuItem*>& items);
  virtual bool initWithItems(Ref* target, MenuSelector selector,
                             const std::vector<MenuItem*>& items);
  ~MenuItemToggle() override;

  void addSubItem(MenuItem* item);
  const std::vector<MenuItem*>& getSubItems() const { return subItems_; }
  // npos when there is no sub-item.
  std::size_t getSelectedIndex() const { return selectedIndex_; }
  virtual void setSelectedIndex(std::size_t index);
  MenuItem* selectedItem() const;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  void selected() override;
  void unselected() override;
  void activate() override;
  void setEnabled(bool enabled) override;

 protected:
  MenuItemToggle() = default;

 private:
  std::vector<MenuItem*> subItems_;  // retained
  std::size_t selectedIndex_ = npos;
};

}  // namespace engine
