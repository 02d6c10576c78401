#pragma once

#include <string>

#include "engine/scene/MenuItemLabel.h"

namespace engine {

// A label item whose label is a TTF label of the item's font, "Arial" at 32
// points unless changed for all later items with setFontName/setFontSize.
class MenuItemFont : public MenuItemLabel {
 public:
  static MenuItemFont* create(const std::string& text);
  static MenuItemFont* create(const std::string& text, Ref* target, MenuSelector selector);
  virtual bool initWithString(const std::string& text, Ref* target, MenuSelector selector);

  static void setFontName(const std::string& name);
  static const std::string& getFontName();
  static void setFontSize(float size);
  static float getFontSize();

 protected:
  MenuItemFont() = default;
};

}  // namespace engine
