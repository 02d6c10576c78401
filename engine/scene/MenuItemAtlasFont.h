#pragma once

#include <string>

#include "engine/scene/MenuItemLabel.h"

namespace engine {

// A label item whose label is a LabelAtlas (text from a character map);
// null when the map cannot be read.
class MenuItemAtlasFont : public MenuItemLabel {
 public:
  static MenuItemAtlasFont* create(const std::string& text, const std::string& charMapFile,
                                   int itemWidth, int itemHeight, char startCharacter);
  static MenuItemAtlasFont* create(const std::string& text, const std::string& charMapFile,
                                   int itemWidth, int itemHeight, char startCharacter, Ref* target,
                                   MenuSelector selector);
  virtual bool initWithString(const std::string& text, const std::string& charMapFile,
                              int itemWidth, int itemHeight, char startCharacter, Ref* target,
                              MenuSelector selector);

 protected:
  MenuItemAtlasFont() = default;
};

}  // namespace engine
