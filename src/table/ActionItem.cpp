/*
 * Builds a claim-bar button from a background sprite and the icon that belongs to its move. The
 * background decides the button's size, and the icon is centred on it.
 */
#include "table/ActionItem.h"

#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

ActionItem* ActionItem::create(ActionType type, engine::Ref* target,
                               engine::MenuSelector selector) {
  auto* item = new ActionItem();
  return engine::finishCreate(item, item->initWithType(type, target, selector));
}

const char* ActionItem::iconFrameName(ActionType type) {
  switch (type) {
    case kActionTypeChow:
      return "cz_chi.png";
    case kActionTypePong:
      return "cz_peng.png";
    case kActionTypeKong:
      return "cz_gang.png";
    case kActionTypeTing:
      return "cz_ting.png";
    case kActionTypePass:
      return "cz_qi.png";
    default:
      // Null tells initWithType to leave the icon out; the button is still valid.
      return nullptr;
  }
}

bool ActionItem::initWithType(ActionType type, engine::Ref* target, engine::MenuSelector selector) {
  if (!initWithTarget(target, selector)) return false;
  type_ = type;
  engine::Size size(kFallbackWidth, kFallbackHeight);
  auto* cache = engine::SpriteFrameCache::getInstance();
  // The frame is looked up first, so a missing background leads to the fallback size and not to a
  // failed init.
  engine::Sprite* background = cache->hasSpriteFrame("cz_bt_bg.png")
                                   ? engine::Sprite::createWithSpriteFrameName("cz_bt_bg.png")
                                   : nullptr;
  if (background) size = background->getContentSize();
  setContentSize(size);
  // With the fallback size of 77 × 37 the centre is (38.5, 18.5).
  const engine::Vec2 centre(size.width / 2, size.height / 2);
  if (background) {
    background->setPosition(centre);
    addChild(background, 0);
  }
  if (const char* name = iconFrameName(type)) {
    if (engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(name)) {
      icon->setPosition(centre);
      // Order 1 keeps the icon above the background at 0.
      addChild(icon, 1);
    }
  }
  return true;
}
