/*
 * Builds the panel of winning tiles once, at creation. init scores each wait by writing it into
 * the seat copy as a discard win, keeps the figures in waits_ and has makeCell turn them into a
 * cell. The frame comes last, because its size depends on whether the player owns the item:
 * without it, addHint puts a line of text above the row and may widen the panel. The layer's
 * origin is the centre of the tile row, and all offsets are measured from there.
 */
#include "table/TingLayer.h"

#include <algorithm>
#include <cstdio>

#include "data/PlayerData.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "game/ActionData.h"
#include "game/CalculateFan.h"
#include "game/MahjongTile.h"
#include "game/SettlementData.h"
#include "table/TileMenuItem.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"

namespace {

const engine::Color3B kCaption{187, 165, 90};
constexpr const char* kHint =
    "拥有[color=ffff6600][b][u]雀神秘籍[/u][/b][/color]可以查看各个待胡牌的番数和自摸概率";
constexpr const char* kMijiNotice =
    "[color=ffff6600]雀神秘籍[/color]可以从[color=fffff100]商城[/color]购买或从[color=fffff100]"
    "宝箱[/color]抽取。";
// Half of the tile's height of 74: captions are placed from the tile's upper and lower edge, 37
// from the cell's centre.
constexpr float kHalfTile = 37;

engine::Label* captionLabel(const char* text, float y) {
  engine::Label* label = engine::Label::create(text, "Arial", TingLayer::kCellFontSize);
  label->setColor(kCaption);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(0, y);
  return label;
}

int copiesOf(engine::Array* tiles, int code) {
  // A missing list counts as no copies left, so the wait then shows 0 and not an unknown amount.
  if (!tiles) return 0;
  int count = 0;
  for (engine::Ref* object : *tiles) count += MahjongTile::codeOf(object) == code ? 1 : 0;
  return count;
}

}  // namespace

TingLayer* TingLayer::create(engine::Array* waits, SeatData* copy, bool showCounts) {
  if (!waits || waits->count() == 0 || !copy || !copy->getA()) return nullptr;
  auto* layer = new TingLayer();
  return engine::finishCreate(layer, layer->init(waits, copy, showCounts));
}

bool TingLayer::init(engine::Array* waits, SeatData* copy, bool showCounts) {
  // The conditions of create are checked again because init is public and virtual and can be
  // reached without it.
  if (!engine::Layer::init() || !waits || !copy || !copy->getA()) return false;
  ignoreAnchorPointForPosition(false);
  setAnchorPoint({0.5f, 0.5f});
  setContentSize({0, 0});
  setData(waits);
  PlayerData* a = copy->getA();
  // Must be set before the loop, since makeCell reads it to decide whether fans and chance are
  // shown.
  hasItem_ = a->getStartHintTingAndPoint();

  // Tiles are 55 wide in steps of 65, with 20 free at both ends. For three waits the width is 3 ×
  // 65 + 30 = 225, and the cells sit at -112.5 + 20 + 27.5 = -65, then 0 and 65.
  float width = float(waits->count()) * kCellStep + 30;
  int built = 0;
  for (engine::Ref* object : *waits) {
    auto* tile = engine::as<MahjongTile>(object);
    if (!tile) continue;
    engine::Array* cards = engine::Array::create();
    cards->addObject(MahjongTile::creat(tile));
    // The calculation is given only the seat copy, so the tile to be scored has to be placed in
    // its last action first. Each pass overwrites the action of the pass before.
    copy->setLastAction(ActionData::create(a->getUid(), kActionTypeChowWin, cards));
    SettlementData* result = CalculateFan::calculateWithSeatData(copy);
    // A wait without a result is left out of waits_ and cells_ alike, so equal indexes in the two
    // belong together. getData() still returns the full list. built counts cells and not waits,
    // which keeps the row free of gaps.
    if (!result) continue;
    Wait wait;
    wait.code = tile->getTile();
    // For example, 8 fans with doubling 2 and a task factor of 1 give 16.
    wait.fans = result->getAllPoint() * result->getDoubleTimes() * result->getMissionReward();
    wait.left = copiesOf(copy->getRemainTiles(), wait.code);
    wait.wall = copy->getRemainCount();
    waits_.push_back(wait);
    engine::Node* cell = makeCell(wait, showCounts);
    cell->setPosition(-width / 2 + 20 + TileMenuItem::kWidth / 2 + kCellStep * float(built++), 0);
    addChild(cell, 1);
    cells_.push_back(cell);
  }

  float height = 0;
  float dy = 0;
  if (hasItem_) {
    // dy keeps the frame's top edge 82 above the origin in both cases: 184 / 2 - 10 with counts
    // and 144 / 2 + 10 without. The 40 points more with counts all go below the tiles, where the
    // count and the chance stand.
    height = TileMenuItem::kHeight + (showCounts ? 110 : 70);
    dy = showCounts ? -10 : 10;
    if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("daoju_miji.png")) {
      badge->setPosition(-width / 2, height / 2 + dy);
      addChild(badge, 2);
    }
  } else {
    width = addHint(width, height, dy, showCounts);
  }
  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setPreferredSize({width, height});
    frame->setPosition(0, dy);
    addChild(frame, 0);
  }
  frameSize_ = {width, height};
  return true;
}

// Returns the panel's width, enlarged when the hint plus 20 is wider than the row, and sets height
// and dy for the frame that init builds afterwards.
float TingLayer::addHint(float width, float& height, float& dy, bool showCounts) {
  engine::RichLabel* hint = engine::RichLabel::create(kHint, "Arial", kHintFontSize);
  hint->setFillColor(kCaption);
  hint->setAnchorPoint({0.5f, 0.5f});
  hint->setPosition(0, kHalfTile + 20);
  addChild(hint, 1);
  const engine::Size text = hint->getContentSize();
  width = std::max(width, text.width + 20);
  // The invisible button lies over the four characters of 雀神秘籍, the
  // third to sixth of the line.
  const float character = text.width / kHintFontSize;
  if (KyControlButton* link = KyControlButton::create(engine::Scale9Sprite::create())) {
    link->setPreferredSize({character * 4, text.height});
    link->setPosition(-character * 7, hint->getPositionY());
    link->addTargetWithActionForControlEvents(this, &TingLayer::mijiOnClick,
                                              engine::ControlEvent::kTouchUpInside);
    addChild(link, 2);
  }
  // The chance line needs the item, so only the count goes below the tile and 90 is enough here.
  // The top edge again lies at 82: 164 / 2 with counts, 144 / 2 + 10 without.
  height = TileMenuItem::kHeight + (showCounts ? 90 : 70);
  dy = showCounts ? 0 : 10;
  return width;
}

// Captions are stacked around the tile's centre: fans at 55 above, the count at 55 below and the
// chance at 77 below. It reads hasItem_ but changes nothing in the layer; the caller places the
// cell and adds it.
engine::Node* TingLayer::makeCell(const Wait& wait, bool showCounts) const {
  engine::Node* cell = engine::Node::create();
  if (TileMenuItem* tile =
          TileMenuItem::create(MahjongTile::creat(wait.code), kTileBGTypeFlipped)) {
    tile->setPosition(0, 0);
    cell->addChild(tile);
  }
  char text[32];
  if (showCounts && wait.left < 1) {
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("hupaibuneng.png")) {
      // Order 2 puts the mark over the tile, which is added first with the default order.
      cell->addChild(mark, 2);
    }
  }
  if (showCounts && wait.left >= 0) {
    std::snprintf(text, sizeof text, "%d张", wait.left);
    cell->addChild(captionLabel(text, -kHalfTile - 18));
  }
  if (wait.fans > 0 && hasItem_) {
    std::snprintf(text, sizeof text, "%d番", wait.fans);
    cell->addChild(captionLabel(text, kHalfTile + 18));
    // The check of wall also keeps the division from a zero divisor. With 2 copies left and 40
    // tiles in the wall the caption reads 5%.
    if (showCounts && wait.wall > 0) {
      std::snprintf(text, sizeof text, "%.0f%%", double(wait.left) * 100 / double(wait.wall));
      cell->addChild(captionLabel(text, -kHalfTile - 40));
    }
  }
  return cell;
}

void TingLayer::mijiOnClick(engine::Ref*, engine::ControlEvent) {
  KyAlertView* notice =
      KyAlertView::create("提   示", kMijiNotice, true, nullptr, nullptr, nullptr, nullptr, {0, 0});
  if (!notice) return;
  // Centred on the screen, above the panel.
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
  // The notice becomes a child of this layer, whose origin is the panel's centre, so the screen's
  // centre has to be converted into the layer's own coordinates.
  notice->setPosition(
      convertToNodeSpace({origin.x + visible.width / 2, origin.y + visible.height / 2}));
  addChild(notice, 20);
}
