#pragma once

#include <functional>

#include "engine/scene/MenuItem.h"

// The clicking twin of the plain menu item: an enabled item plays the click
// (KyClickSound) when activated, then calls its target; a disabled one is
// silent and calls nothing. Also the base of the table's item classes.
// `create()` without a target is an invisible touch area (a blocker).
class KyMenuItem : public engine::MenuItem {
 public:
  static KyMenuItem* create();
  static KyMenuItem* create(engine::Ref* target, engine::MenuSelector selector);

  void activate() override;

 protected:
  KyMenuItem() = default;
};
