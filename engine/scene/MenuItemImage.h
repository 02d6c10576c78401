#pragma once

#include <string>

#include "engine/scene/MenuItemSprite.h"

namespace engine {

// A sprite item made from picture files (or sprite-frame names). A picture
// that cannot be found gives null (an empty name means no such image).
class MenuItemImage : public MenuItemSprite {
 public:
  static MenuItemImage* create(const std::string& normal, const std::string& selected);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled);
  static MenuItemImage* create(const std::string& normal, const std::string& selected, Ref* target,
                               MenuSelector selector);
  static MenuItemImage* create(const std::string& normal, const std::string& selected,
                               const std::string& disabled, Ref* target, MenuSelector selector);
  virtual bool initWithNormalImage(const std::string& normal, const std::string& selected,
                                   const std::string& disabled, Ref* target, MenuSelector selector);

 protected:
  MenuItemImage() = default;
};

}  // namespace engine
