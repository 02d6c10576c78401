#pragma once

#include <string>

#include "engine/scene/MenuItemAtlasFont.h"

// The clicking twin of the atlas-font menu item (see KyMenuItem): the click,
// then the label item's activation. Null when the character map cannot be
// read.
class KyMenuItemAtlasFont : public engine::MenuItemAtlasFont {
 public:
  static KyMenuItemAtlasFont* create(const std::string& text, const std::string& charMapFile,
                                     int itemWidth, int itemHeight, char startCharacter);
  static KyMenuItemAtlasFont* create(const std::string& text, const std::string& charMapFile,
                                     int itemWidth, int itemHeight, char startCharacter,
                                     engine::Ref* target, engine::MenuSelector selector);

  void activate() override;

 protected:
  KyMenuItemAtlasFont() = default;
};
