/*
 * Builds toggle menu items that click when activated. The factories here all go through
 * createWithItems, which allocates the item and passes the outcome of initWithItems to
 * finishCreate.
 */
#include "ui/KyMenuItemToggle.h"

#include "engine/base/Array.h"
#include "ui/KyClickSound.h"

KyMenuItemToggle* KyMenuItemToggle::create() {
  return createWithItems(nullptr, nullptr, {});
}

KyMenuItemToggle* KyMenuItemToggle::create(engine::MenuItem* item) {
  return createWithItems(nullptr, nullptr, {item});
}

KyMenuItemToggle* KyMenuItemToggle::createWithTarget(engine::Ref* target,
                                                     engine::MenuSelector selector,
                                                     const engine::Array* items) {
  std::vector<engine::MenuItem*> list;
  if (items) {
    // Objects of other types are skipped, and a null array leaves the list empty, which gives the
    // same toggle as create() when no target is set.
    for (engine::Ref* object : *items) {
      if (auto* item = engine::as<engine::MenuItem>(object)) list.push_back(item);
    }
  }
  return createWithItems(target, selector, list);
}

KyMenuItemToggle* KyMenuItemToggle::createWithItems(engine::Ref* target,
                                                    engine::MenuSelector selector,
                                                    const std::vector<engine::MenuItem*>& items) {
  auto* toggle = new KyMenuItemToggle();
  return engine::finishCreate(toggle, toggle->initWithItems(target, selector, items));
}

void KyMenuItemToggle::activate() {
  // The enabled state is read before the base activation, because the callback run there may
  // change it.
  if (isEnabled()) KyClickSound::play();
  engine::MenuItemToggle::activate();
}
