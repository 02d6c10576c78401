/*
 * Builds one player's hand row, melds and discard grid from copies of the model's tiles, then
 * animates single draws and discards on top of that picture. resetData has to run with a non-empty
 * hand first, because it fills the arrays, menus and layout that the other methods rely on; until
 * then they return without effect. A tap reaches itemOnClick, the delegate accepts or refuses it,
 * and an accepted tile goes through discard, which sends a copy to the grid and has sortHandTiles
 * close the row. The drawn item gates this path: draw refuses a second one, and discard needs one
 * and clears it at the end.
 */
#include "table/PlayerTileLayer.h"

#include <algorithm>

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/scene/BezierTo.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Sequence.h"
#include "game/Meld.h"
#include "game/SeatDataManager.h"
#include "table/MeldLayer.h"

namespace {

constexpr float kDrawnTileDelay = 0.3f;
constexpr float kOtherTileDelay = 0.1f;
const engine::Vec2 kDrawnArcLift(100, 100);
const engine::Vec2 kDrawnArcReturn(-100, 100);

// Flight time grows with distance so that tiles move at one speed: 600 points take 600 / 1200 =
// 0.5 s.
float flightSeconds(const engine::Vec2& from, const engine::Vec2& to) {
  return from.distance(to) / PlayerTileLayer::kFlightSpeed;
}

engine::Vec2 midpoint(const engine::Vec2& a, const engine::Vec2& b) {
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

engine::Menu* menuAtOrigin() {
  engine::Menu* menu = engine::Menu::create();
  menu->setPosition(0, 0);
  return menu;
}

}  // namespace

PlayerTileLayer* PlayerTileLayer::create(bool isSelf) {
  auto* layer = new PlayerTileLayer();
  return engine::finishCreate(layer, layer->init(isSelf));
}

bool PlayerTileLayer::init(bool isSelf) {
  if (!engine::Layer::init()) return false;
  isSelf_ = isSelf;
  setPosition(0, 0);
  return true;
}

// The strong references and the raw choosing pointer are dropped together with the children, so
// nothing here still points at items of the old picture. The delegate and the side stay, as do the
// ting flag, the facing and the layout, which the next non-empty resetData overwrites.
void PlayerTileLayer::clearAll() {
  setHandTiles(nullptr);
  setHandMenu(nullptr);
  setDrawItem(nullptr);
  setTingItem(nullptr);
  setMelds(nullptr);
  setOutTiles(nullptr);
  setOutMenu(nullptr);
  setData(nullptr);
  setID(nullptr);
  setTingMap(nullptr);
  handRow_ = nullptr;
  discardNode_ = nullptr;
  tingChoosing_ = false;
  chosenTingItem_ = nullptr;
  removeAllChildren();
}

// A null model or an empty hand leaves the layer cleared, with no row and no grid.
void PlayerTileLayer::resetData(PlayerTiles* tiles) {
  clearAll();
  if (!tiles || !tiles->getHandTiles() || tiles->getHandTiles()->count() == 0) return;
  setData(tiles);
  setID(tiles->getID());

  engine::Array* hand = engine::Array::create();
  for (engine::Ref* object : *tiles->getHandTiles()) {
    if (MahjongTile* copy = MahjongTile::creat(engine::as<MahjongTile>(object))) {
      hand->addObject(copy);
    }
  }
  MahjongTile* drawn = nullptr;
  // The model's hand list includes the drawn tile, so it is taken out of the copied list and shown
  // apart. When no match is found in the list, nothing is set apart and the whole hand stays in
  // the row.
  if (MahjongTile* modelDrawn = tiles->getDrawTile()) {
    if (MahjongTile::RemoveTileFromArray(hand, modelDrawn)) drawn = MahjongTile::creat(modelDrawn);
  }

  isTing_ = tiles->getIsTing();
  // Read once per reset and then used for later draws, sorts and discards, so a change of the
  // setting shows at the next resetData.
  faceUp_ = isSelf_ || SeatDataManager::sharedManager()->getShowBTiles();
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  // The count is taken after the drawn tile has left the list: 14 tiles with one drawn give a
  // layout for 13.
  layout_ = PlayerTileLayout::forSide(isSelf_, visible, int(hand->count()));

  buildHandRow(hand, drawn);
  buildMelds(tiles->getMeldDatas());
  buildDiscards(tiles->getDiscardTiles());
}

// Only the own hand is dimmed by ting. The opponent's items stay enabled, and touches are kept off
// them by the menu instead.
bool PlayerTileLayer::handItemEnabled() const {
  return isSelf_ ? !isTing_ : true;
}

TileMenuItem* PlayerTileLayer::makeHandItem(MahjongTile* tile) {
  TileMenuItem* item =
      TileMenuItem::create(tile, faceUp_ ? kTileBGTypeFront : kTileBGTypeBack, this,
                           engine::menuSelector(&PlayerTileLayer::itemOnClick));
  if (item) item->setEnabled(handItemEnabled());
  return item;
}

void PlayerTileLayer::buildHandRow(engine::Array* hand, MahjongTile* drawn) {
  engine::Node* row = engine::Node::create();
  row->setPosition(layout_.rowPosition);
  row->setScale(layout_.rowScale);
  addChild(row, 0);
  handRow_ = row;

  setHandTiles(engine::Array::create());
  engine::Menu* menu = menuAtOrigin();
  menu->setTouchPriority(kHandMenuPriority);
  int index = 0;
  for (engine::Ref* object : *hand) {
    TileMenuItem* item = makeHandItem(engine::as<MahjongTile>(object));
    if (!item) continue;
    // The index advances only for items that were really made, so a failed one leaves no gap in
    // the row.
    item->setPosition(layout_.handSlot(index++));
    menu->addChild(item);
    handTiles_->addObject(item);
  }
  if (drawn) {
    if (TileMenuItem* item = makeHandItem(drawn)) {
      item->setPosition(layout_.drawPosition);
      menu->addChild(item);
      // The drawn item is both in the hand array and in drawItem_, so sorting and searching by
      // code see it like the other tiles.
      handTiles_->addObject(item);
      setDrawItem(item);
    }
  }
  menu->setTouchEnabled(isSelf_);
  row->addChild(menu, 0);
  setHandMenu(menu);
  if (isSelf_ && isTing_) addTingCatcher();
}

// Needs handRow_ and layout_ to be set already. The catcher gets a menu of its own because the
// touch priority belongs to the menu, and it sits inside the row so that it scales with the tiles
// it covers.
void PlayerTileLayer::addTingCatcher() {
  KyMenuItem* catcher =
      KyMenuItem::create(this, engine::menuSelector(&PlayerTileLayer::tingCatcherOnClick));
  if (!catcher) return;
  catcher->setContentSize({layout_.rowWidth, PlayerTileLayout::kTileHeight});
  catcher->setPosition(0, 0);
  engine::Menu* menu = menuAtOrigin();
  menu->setTouchPriority(kTingCatcherPriority);
  menu->addChild(catcher);
  handRow_->addChild(menu, 0);
  setTingItem(catcher);
}

void PlayerTileLayer::buildMelds(engine::Array* melds) {
  setMelds(engine::Array::create());
  if (!melds) return;
  int index = 0;
  for (engine::Ref* object : *melds) {
    MeldLayer* view = MeldLayer::create(engine::as<Meld>(object), true, faceUp_);
    if (!view) continue;
    view->setScale(kMeldScale);
    view->setPosition(layout_.meldSlot(index++));
    // Melds hang on the hand row, so their scale multiplies with the row's.
    handRow_->addChild(view, kMeldZOrder);
    melds_->addObject(view);
  }
}

void PlayerTileLayer::buildDiscards(engine::Array* discards) {
  engine::Node* node = engine::Node::create();
  node->setPosition(layout_.discardPosition);
  node->setScale(layout_.discardScale);
  addChild(node, 0);
  discardNode_ = node;

  engine::Menu* menu = menuAtOrigin();
  menu->setTouchEnabled(false);
  node->addChild(menu);
  setOutMenu(menu);
  setOutTiles(engine::Array::create());
  // The menu and the empty array are set before this return, because a later discard needs both
  // even when the model has no discards yet.
  if (!discards) return;
  for (engine::Ref* object : *discards) {
    auto* copy = MahjongTile::creat(engine::as<MahjongTile>(object));
    TileMenuItem* item = copy ? TileMenuItem::create(copy, kTileBGTypeFlipped) : nullptr;
    if (!item) continue;
    // The number of tiles already shown is the next free slot; discard continues the same
    // counting.
    int k = int(outTiles_->count());
    item->setPosition(layout_.discardSlot(k));
    menu->addChild(item, layout_.discardZOrder(k));
    outTiles_->addObject(item);
  }
}

// Ignored while an earlier drawn tile is still undiscarded, or when no hand has been built. Adds a
// copy to the picture only; the model is left as it is.
void PlayerTileLayer::draw(MahjongTile* tile) {
  if (!tile || !handTiles_ || handTiles_->count() == 0 || !data_ || drawItem_) return;
  MahjongTile* copy = MahjongTile::creat(tile);
  TileMenuItem* item = copy ? makeHandItem(copy) : nullptr;
  if (!item) return;
  setHandTouch(isSelf_);
  const engine::Vec2 slot = layout_.drawPosition;
  item->setPosition(slot.x, slot.y + 20);
  setDrawItem(item);
  if (isSelf_) {
    // A drop with one bounce, 0.7 s in all.
    item->runAction(engine::Sequence::create({
        engine::MoveTo::create(0.1f, {slot.x, slot.y + 40}),
        engine::MoveTo::create(0.2f, slot),
        engine::MoveTo::create(0.2f, {slot.x, slot.y + 10}),
        engine::MoveTo::create(0.2f, slot),
    }));
  } else {
    // The opponent's tile appears directly in its slot, without the raised start used for the
    // drop.
    item->setPosition(slot);
  }
  handMenu_->addChild(item);
  handTiles_->addObject(item);
}

void PlayerTileLayer::discard(TileMenuItem* item) {
  if (!item || !drawItem_ || !handTiles_ || !outMenu_ || !item->getData()) return;
  if (!isSelf_) {
    engine::Array* recorded = data_ ? data_->getDiscardTiles() : nullptr;
    std::size_t modelCount = recorded ? recorded->count() : 0;
    // For the opponent the model has to record the discard before this call. With 8 recorded and 7
    // shown the tile is drawn; with 7 and 7 the call does nothing.
    if (modelCount <= outTiles_->count()) return;
  }
  // Removing the item from the hand array and clearing drawItem_ below both give up references, so
  // this one keeps the item, and the tile read from it, alive to the end.
  engine::RefPtr<TileMenuItem> keep(item);
  MahjongTile* tile = item->getData();

  SettingDataManager* settings = SettingDataManager::sharedManager();
  engine::String* effect = tile->getEffectName();
  if (settings->getReadTileStatus() && effect && !effect->getString().empty()) {
    if (engine::String* path = settings->getCurLangSoundPath(effect->getCString())) {
      engine::AudioEngine::getInstance()->playEffect(path->getString());
    }
  }

  MahjongTile* copy = MahjongTile::creat(tile);
  TileMenuItem* flying = copy ? TileMenuItem::create(copy, kTileBGTypeFlipped) : nullptr;
  if (!flying) return;
  int k = int(outTiles_->count());
  const engine::Vec2 target = layout_.discardSlot(k);
  // The tapped tile's place carried through world space, so that the rows'
  // different scales are counted and the flight starts where the tile is.
  engine::Node* from = item->getParent() ? item->getParent() : handMenu_.get();
  const engine::Vec2 start =
      discardNode_->convertToNodeSpace(from->convertToWorldSpace(item->getPosition()));
  if (faceUp_) {
    flying->setPosition(start);
    // The points given all lie on the line from start to target, so the tile flies straight.
    // Face-down hands skip the flight and the tile appears in the grid at once.
    flying->runAction(engine::BezierTo::create(flightSeconds(start, target),
                                               {target, start, midpoint(start, target)}));
  } else {
    flying->setPosition(target);
  }
  outMenu_->addChild(flying, layout_.discardZOrder(k));
  outTiles_->addObject(flying);

  handTiles_->removeObject(item);
  // Sorting comes after the removal, so the row closes without the discarded tile, and before
  // drawItem_ is cleared, because the sort uses it to pick the tile that gets the arc.
  sortHandTiles();
  setDrawItem(nullptr);
  if (item->getParent()) item->runAction(engine::RemoveSelf::create());
}

void PlayerTileLayer::discard(MahjongTile* tile) {
  if (!tile || !drawItem_) return;
  // The drawn tile wins over an equal one in the row: with a 5 in the hand and a 5 drawn, the
  // drawn one goes. A code found nowhere in the hand leaves everything unchanged.
  TileMenuItem* item = drawItem_->getData() && drawItem_->getData()->getTile() == tile->getTile()
                           ? drawItem_.get()
                           : itemWithCode(tile->getTile());
  if (item) discard(item);
}

TileMenuItem* PlayerTileLayer::itemWithCode(int code) const {
  if (!handTiles_) return nullptr;
  for (engine::Ref* object : *handTiles_) {
    auto* item = engine::as<TileMenuItem>(object);
    if (item && item->getData() && item->getData()->getTile() == code) return item;
  }
  return nullptr;
}

void PlayerTileLayer::setHandTouch(bool enabled) {
  if (handMenu_) handMenu_->setTouchEnabled(enabled);
}

void PlayerTileLayer::sortHandTiles() {
  if (!handTiles_ || !handMenu_) return;
  setHandTouch(false);
  std::vector<TileMenuItem*> items;
  for (engine::Ref* object : *handTiles_) {
    if (auto* item = engine::as<TileMenuItem>(object)) items.push_back(item);
  }
  // A stable sort keeps tiles of equal code in their present order, so they do not swap places
  // needlessly. The drawn tile, added last, lands to the end of its equals: 3, 5, 8 with a drawn 5
  // puts it in slot 2, counted from 0.
  std::stable_sort(items.begin(), items.end(), [](TileMenuItem* a, TileMenuItem* b) {
    return a->getData()->getTile() < b->getData()->getTile();
  });
  engine::RefPtr<engine::Array> sorted(engine::Array::create());
  for (TileMenuItem* item : items) sorted->addObject(item);
  setHandTiles(sorted);

  float longest = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    longest = std::max(
        longest, sortItemInto(items[i], layout_.handSlot(int(i)), items[i] == drawItem_.get()));
  }
  // A face-down hand reports 0 for each tile, as does a row with nothing to move, and then the
  // touch state is set at once. Passing isSelf_ keeps the opponent's menu closed in both branches.
  if (longest > 0) {
    handMenu_->runAction(engine::Sequence::create({
        engine::DelayTime::create(longest),
        engine::CallFunc::create([this] { setHandTouch(isSelf_); }),
    }));
  } else {
    setHandTouch(isSelf_);
  }
}

// Sends one item to its slot; returns the time it counts towards the wait
// before touches come back.
float PlayerTileLayer::sortItemInto(TileMenuItem* item, const engine::Vec2& target, bool wasDrawn) {
  if (!faceUp_) {
    item->setPosition(target);
    return 0;
  }
  // The bounce from draw may still be running and would pull against the new move. The start is
  // read afterwards, from wherever the tile stopped.
  item->stopAllActions();
  const engine::Vec2 start = item->getPosition();
  float t = flightSeconds(start, target);
  if (wasDrawn) {
    // Up and over the row into its slot.
    const engine::Vec2 lift(start.x + kDrawnArcLift.x, start.y + kDrawnArcLift.y);
    // From (900, 0) to (300, 0) the lift is (1000, 100), the middle (600, 0) and the second
    // control point (500, 100). The flight lasts 0.5 s, so 0.8 s is returned with the delay.
    const engine::Vec2 middle = midpoint(start, target);
    const engine::Vec2 over(middle.x + kDrawnArcReturn.x, middle.y + kDrawnArcReturn.y);
    item->runAction(engine::Sequence::create({
        engine::DelayTime::create(kDrawnTileDelay),
        engine::BezierTo::create(t, {target, lift, over}),
    }));
    return kDrawnTileDelay + t;
  }
  item->runAction(engine::Sequence::create({
      engine::DelayTime::create(kOtherTileDelay),
      engine::MoveTo::create(t, target),
  }));
  return t;
}

void PlayerTileLayer::itemOnClick(engine::Ref* sender) {
  auto* item = engine::as<TileMenuItem>(sender);
  if (!item || !drawItem_ || !delegate_) return;
  if (tingChoosing_) {
    // Set before the delegate is asked, so getChosenTingItem already gives the tapped tile during
    // the call. After a refusal the choice stays open and another tile can be tapped.
    chosenTingItem_ = item;
    if (delegate_->playerTileLayerDidSelectedTingTile(this, item)) {
      // ting runs first, while the item is still in the hand array, and clears the raw pointer to
      // it before discard lets the item go.
      ting(item);
      discard(item);
    }
    return;
  }
  if (delegate_->playerTileLayerDidSelectedTile(this, item)) discard(item);
}

void PlayerTileLayer::tingCatcherOnClick(engine::Ref*) {
  if (delegate_) delegate_->playerTileLayerDidClick(this);
}

// The map's keys are tile codes: with keys 3 and 8, each 3 and 8 in the hand stays enabled and the
// rest are disabled.
void PlayerTileLayer::shouldTing(engine::IntDictionary* map) {
  if (!map || !handTiles_ || handTiles_->count() == 0) return;
  tingChoosing_ = true;
  setTingMap(map);
  for (engine::Ref* object : *handTiles_) {
    auto* item = engine::as<TileMenuItem>(object);
    if (item && item->getData()) item->setEnabled(map->hasKey(item->getData()->getTile()));
  }
}

// Ends the choosing. With an item, only that one stays enabled; with null, all are enabled again.
// isTing_ is not changed here but follows the model at the next reset.
void PlayerTileLayer::ting(TileMenuItem* item) {
  tingChoosing_ = false;
  chosenTingItem_ = nullptr;
  if (!handTiles_) return;
  for (engine::Ref* object : *handTiles_) {
    auto* each = engine::as<TileMenuItem>(object);
    if (each) each->setEnabled(!item || each == item);
  }
}
