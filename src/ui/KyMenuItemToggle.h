#pragma once

#include <concepts>
#include <vector>

#include "engine/scene/MenuItemToggle.h"

namespace engine {
class Array;
}

// The clicking twin of the toggle menu item (see KyMenuItem): the click,
// then the toggle's activation (the next sub-item is shown, then the target
// is called). A toggle made with items shows sub-item 0.
class KyMenuItemToggle : public engine::MenuItemToggle {
 public:
  static KyMenuItemToggle* create();
  static KyMenuItemToggle* create(engine::MenuItem* item);
  // The items of the array that are menu items, in order.
  static KyMenuItemToggle* createWithTarget(engine::Ref* target, engine::MenuSelector selector,
                                            const engine::Array* items);
  // The list ends at the first null.
  template <class... Rest>
  requires(std::convertible_to<
           Rest,
           engine::MenuItem*>&&...) static KyMenuItemToggle* createWithTarget(engine::Ref* target,
                                                                              engine::MenuSelector
                                                                                  selector,
                                                                              engine::MenuItem*
                                                                                  first,
                                                                              Rest... rest) {
    return createWithItems(target, selector, {first, static_cast<engine::MenuItem*>(rest)...});
  }
  static KyMenuItemToggle* createWithItems(engine::Ref* target, engine::MenuSelector selector,
                                           const std::vector<engine::MenuItem*>& items);

  void activate() override;

 protected:
  KyMenuItemToggle() = default;
};
