/*
 * Builds label items from text, using a font name and size shared by the whole class.
 * initWithString reads both when an item is made, so a setter must be called before the create
 * call it is meant for.
 */
#include "engine/scene/MenuItemFont.h"

#include "engine/scene/Label.h"

namespace engine {

namespace {
// A function-local static is built on first use, so it is ready even for calls made during static
// initialization.
std::string& defaultFontName() {
  static std::string name = "Arial";
  return name;
}
float& defaultFontSize() {
  static float size = 32;
  return size;
}
}  // namespace

MenuItemFont* MenuItemFont::create(const std::string& text) {
  return create(text, nullptr, nullptr);
}

MenuItemFont* MenuItemFont::create(const std::string& text, Ref* target, MenuSelector selector) {
  MenuItemFont* item = new MenuItemFont();
  return finishCreate(item, item->initWithString(text, target, selector));
}

bool MenuItemFont::initWithString(const std::string& text, Ref* target, MenuSelector selector) {
  Label* label = Label::create(text, defaultFontName(), defaultFontSize());
  return initWithLabel(label, target, selector);
}

void MenuItemFont::setFontName(const std::string& name) {
  defaultFontName() = name;
}
// The reference is to the shared string and shows later setFontName calls; copy it to restore the
// name afterwards.
const std::string& MenuItemFont::getFontName() {
  return defaultFontName();
}
void MenuItemFont::setFontSize(float size) {
  defaultFontSize() = size;
}
float MenuItemFont::getFontSize() {
  return defaultFontSize();
}

}  // namespace engine
