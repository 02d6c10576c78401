/*
 * Builds a label item around a LabelAtlas. Both create overloads meet in initWithString, which
 * makes the label first and then hands it, with the target and selector, to the inherited
 * initWithLabel.
 */
#include "engine/scene/MenuItemAtlasFont.h"

#include "engine/scene/LabelAtlas.h"

namespace engine {

MenuItemAtlasFont* MenuItemAtlasFont::create(const std::string& text,
                                             const std::string& charMapFile, int itemWidth,
                                             int itemHeight, char startCharacter) {
  // The item starts without a handler; setTarget or setCallback can supply one later.
  return create(text, charMapFile, itemWidth, itemHeight, startCharacter, nullptr, nullptr);
}

MenuItemAtlasFont* MenuItemAtlasFont::create(const std::string& text,
                                             const std::string& charMapFile, int itemWidth,
                                             int itemHeight, char startCharacter, Ref* target,
                                             MenuSelector selector) {
  MenuItemAtlasFont* item = new MenuItemAtlasFont();
  return finishCreate(item, item->initWithString(text, charMapFile, itemWidth, itemHeight,
                                                 startCharacter, target, selector));
}

bool MenuItemAtlasFont::initWithString(const std::string& text, const std::string& charMapFile,
                                       int itemWidth, int itemHeight, char startCharacter,
                                       Ref* target, MenuSelector selector) {
  LabelAtlas* label = LabelAtlas::create(text, charMapFile, itemWidth, itemHeight, startCharacter);
  // The label is null when the picture does not load or the cells do not fit in it. initWithLabel
  // is then not called, and the item's own creation fails.
  return label && initWithLabel(label, target, selector);
}

}  // namespace engine
