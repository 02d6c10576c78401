/*
 * Builds a menu item that looks like a mahjong tile: a background chosen by type, with the tile's
 * picture on top where the type shows its face. Enabling sets the background's tint, and pressing
 * raises the item until it is released. The item rests at y 0, so a row of tiles has to be placed
 * by moving its parent.
 */
#include "table/TileMenuItem.h"

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/scene/MoveTo.h"

namespace {

const engine::Color3B kEnabledTint{255, 255, 255};
const engine::Color3B kDisabledTint{166, 166, 166};
constexpr float kFaceShift = 6;

struct Look {
  const char* background;
  bool flipped;
  bool face;
};

Look lookOf(TileBGType type) {
  switch (type) {
    case kTileBGTypeBack:
      return {"majiang_02.png", false, false};
    case kTileBGTypeFlipped:
      return {"majiang_01.png", true, true};
    case kTileBGTypeConcealed:
      return {"majiang_angang.png", false, false};
    case kTileBGTypeFront:
    default:
      return {"majiang_01.png", false, true};
  }
}

}  // namespace

TileMenuItem* TileMenuItem::create(MahjongTile* tile, TileBGType type, engine::Ref* target,
                                   engine::MenuSelector selector) {
  if (!tile) {
    engine::log("Warning: TileMenuItem::create: tile == NULL");
    return nullptr;
  }
  auto* item = new TileMenuItem();
  return engine::finishCreate(item, item->initWithTile(tile, type, target, selector));
}

bool TileMenuItem::initWithTile(MahjongTile* tile, TileBGType type, engine::Ref* target,
                                engine::MenuSelector selector) {
  if (!initWithTarget(target, selector)) return false;
  type_ = type;
  setData(tile);
  setContentSize(size());
  const Look look = lookOf(type);
  const engine::Vec2 centre(kWidth / 2, kHeight / 2);
  if (engine::Sprite* background = engine::Sprite::createWithSpriteFrameName(look.background)) {
    background->setPosition(centre);
    if (look.flipped) background->setScaleY(-1);
    addChild(background, 0);
    setBackground(background);
  }
  engine::String* name = tile->getName();
  if (look.face && name) {
    if (engine::Sprite* face = engine::Sprite::createWithSpriteFrameName(name->getString())) {
      // The picture sits 6 points below the centre, or 6 above it when the background is turned
      // upside down. The picture itself is not flipped.
      face->setPosition(centre.x, centre.y + (look.flipped ? kFaceShift : -kFaceShift));
      addChild(face, 1);
      face_ = face;
    }
  }
  // Comes after the background is stored, because setEnabled tints it. A tile whose status is not
  // normal starts out grey and disabled.
  setEnabled(tile->getStatus() == kTileStatusNormal);
  return true;
}

void TileMenuItem::setEnabled(bool enabled) {
  KyMenuItem::setEnabled(enabled);
  if (background_) background_->setColor(enabled ? kEnabledTint : kDisabledTint);
}

void TileMenuItem::selected() {
  KyMenuItem::selected();
  moveToHeight(kPressedRise);
}

void TileMenuItem::unselected() {
  KyMenuItem::unselected();
  moveToHeight(0);
}

void TileMenuItem::moveToHeight(float y) {
  // Drops a move still under way, so a quick press and release do not pull against each other. The
  // new move starts from the current height, and any other action running on the item ends too.
  stopAllActions();
  runAction(engine::MoveTo::create(kPressSeconds, {getPositionX(), y}));
}
