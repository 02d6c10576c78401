#pragma once

#include <string>

#include "engine/scene/MenuItemFont.h"

// The clicking twin of the font menu item (see KyMenuItem): the click, then
// the label item's activation.
class KyMenuItemFont : public engine::MenuItemFont {
 public:
  static KyMenuItemFont* create(const std::string& text);
  static KyMenuItemFont* create(const std::string& text, engine::Ref* target,
                                engine::MenuSelector selector);

  void activate() override;

 protected:
  KyMenuItemFont() = default;
};
