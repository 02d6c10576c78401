/*
 * Makes a sprite item from up to three picture names, for its normal, selected and disabled looks.
 * Every create overload ends in initWithNormalImage, which turns the names into sprites through
 * loadImage and passes them to the inherited initWithNormalSprite only when all of them could be
 * resolved.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace engine {

namespace {

// False when a named picture is missing; an empty name is no picture.
bool loadImage(const std::string& name, Sprite** sprite) {
  *sprite = nullptr;
  // Success with a null sprite, which is what makes the selected and disabled pictures optional.
  if (name.empty()) return true;
  *sprite = Sprite::create(name);
  // The file is tried first, so it hides a sprite frame of the same name.
  if (!*sprite) *sprite = Sprite::createWithSpriteFrameName(name);
  return *sprite != nullptr;
}

}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected) {
  return create(normal, selected, "", nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled) {
  return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     Ref* target, MenuSelector selector) {
  return create(normal, selected, "", target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target,
                                     MenuSelector selector) {
  MenuItemImage* item = new MenuItemImage();
  return finishCreate(item,
                      item->initWithNormalImage(normal, selected, disabled, target, selector));
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Ref* target,
                                        MenuSelector selector) {
  Sprite* normalSprite = nullptr;
  Sprite* selectedSprite = nullptr;
  Sprite* disabledSprite = nullptr;
  // The normal name is checked for emptiness here because loadImage would accept it. A selected or
  // disabled picture that is named but missing fails the whole item, and the names after it are
  // not tried.
  if (normal.empty() || !loadImage(normal, &normalSprite) ||
      !loadImage(selected, &selectedSprite) || !loadImage(disabled, &disabledSprite)) {
    log("Warning: MenuItemImage::initWithNormalImage: missing picture");
    return false;
  }
  return initWithNormalSprite(normalSprite, selectedSprite, disabledSprite, target, selector);
}

}  // namespace engine
