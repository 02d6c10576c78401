#pragma once

#include <string>

#include "engine/scene/MenuItemImage.h"

// The clicking twin of the image menu item (see KyMenuItem): the click, then
// the plain item's activation. Null when a named picture cannot be found.
class KyMenuItemImage : public engine::MenuItemImage {
 public:
  static KyMenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, engine::Ref* target,
                                 engine::MenuSelector selector);
  static KyMenuItemImage* create(const std::string& normal, const std::string& selected,
                                 engine::Ref* target, engine::MenuSelector selector);
  static KyMenuItemImage* create(const std::string& normal, const std::string& selected);
  static KyMenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled);

  void activate() override;

 protected:
  KyMenuItemImage() = default;
};
