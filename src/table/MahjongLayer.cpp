/*
 * Runs the play area of a two-seat table: it shows data_ as tile rows, markers, a claim bar and a
 * ready-hand panel, and turns taps into moves. reloadData rebuilds the view from data_, while
 * actionWithData plays a single move; claims and ready declarations finish with a reload, so data_
 * must already contain them. Claim-bar taps go to SeatDataManager, tapped discards to the
 * delegate. busy_ blocks taps once a discard or ready request is out, until the next draw or
 * reload.
 */
#include "table/MahjongLayer.h"

#include <cmath>
#include <cstdlib>

#include "data/SettingDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Integer.h"
#include "engine/core/Action.h"
#include "engine/core/Director.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/DelayTime.h"
#include "engine/scene/Hide.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Place.h"
#include "engine/scene/RemoveSelf.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "engine/scene/Spawn.h"
#include "game/Group.h"
#include "game/PlayerTiles.h"
#include "game/SeatDataManager.h"
#include "table/SeatAnimate.h"
#include "table/WinAnimate.h"

namespace {

// The tags let a running slide be found and stopped before the same node is sent elsewhere.
constexpr int kMenuMoveTag = 8101;
constexpr int kPanelMoveTag = 8102;
constexpr const char* kFont = "Arial";
constexpr float kWallFontSize = 22;
const engine::Color3B kWallColour{187, 165, 90};
const engine::Color3B kLowWallColour{238, 0, 102};
constexpr float kDesignWidth = 854;
constexpr float kDealStep = 56;
constexpr float kDealGroupSeconds = 0.6f;
constexpr float kDealLateSide = 0.3f;
constexpr float kDealRise = 70;
constexpr float kDealFall = 0.2f;

engine::Array* intArray(std::initializer_list<int> values) {
  auto* array = engine::Array::create();
  for (int value : values) array->addObject(engine::Integer::create(value));
  return array;
}

// Compares the text, not the pointers. A null on either side is a mismatch, even null against
// null, so no uid counts as own while uid_ is unset.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->getString() == b->getString();
}

// A missing array, a short one and an entry of another type all give null, so callers need a
// single check.
MahjongTile* tileAt(engine::Array* tiles, std::size_t index) {
  return tiles && tiles->count() > index ? engine::as<MahjongTile>(tiles->objectAtIndex(index))
                                         : nullptr;
}

MahjongTile* copyOf(const MahjongTile* tile) {
  return tile ? MahjongTile::creat(const_cast<MahjongTile*>(tile)) : nullptr;
}

// Removes a node that may be running one of its own callbacks: the pool
// releases it after the frame.
void removeLater(engine::Node* node) {
  if (!node) return;
  // The extra reference keeps the node alive when removeFromParent drops the parent's, and
  // autorelease hands it back later.
  node->retain();
  node->removeFromParent();
  node->autorelease();
}

}  // namespace

MahjongLayer* MahjongLayer::create() {
  auto* layer = new MahjongLayer();
  return engine::finishCreate(layer, layer->init());
}

// The children hold plain callbacks to this layer, and one that is still referenced elsewhere
// could outlive it, so the links are cut here.
MahjongLayer::~MahjongLayer() {
  for (PlayerTileLayer* layer : {selfTileLayer_.get(), otherTileLayer_.get()}) {
    if (layer) layer->setDelegate(nullptr);
  }
  if (actionMenu_) actionMenu_->setDelegate(nullptr);
  for (MeldMenu* menu : {selfChowMenu_.get(), selfKongMenu_.get()}) {
    if (menu) menu->setDelegate(nullptr);
  }
}

engine::Size MahjongLayer::visibleSize() const {
  return engine::Director::getInstance()->getVisibleSize();
}

engine::Vec2 MahjongLayer::menuShownPlace() const {
  return {visibleSize().width - kMenuRightMargin, kMenuY};
}

// Two screen widths to the right, e.g. x = 1708 on a width of 854. The height equals that of the
// shown place, which lets moveMenuTo compare x alone.
engine::Vec2 MahjongLayer::menuHiddenPlace() const {
  return {2 * visibleSize().width, kMenuY};
}

bool MahjongLayer::init() {
  if (!engine::Layer::init()) return false;
  engine::Size visible = visibleSize();

  PlayerTileLayer* own = PlayerTileLayer::create(true);
  PlayerTileLayer* other = PlayerTileLayer::create(false);
  SeatActionMenuLayer* menu = SeatActionMenuLayer::create();
  engine::Label* wall = engine::Label::create(" ", kFont, kWallFontSize);
  // These four are required: reloadData, clear and the move methods use the tile rows and the wall
  // label without checking them again.
  if (!own || !other || !menu || !wall) return false;

  own->setDelegate(this);
  other->setDelegate(this);
  addChild(own, kTileLayerZOrder);
  addChild(other, kTileLayerZOrder);
  setSelfTileLayer(own);
  setOtherTileLayer(other);

  wall->setAnchorPoint({0.5f, 0.5f});
  wall->setColor(kWallColour);
  wall->setPosition(visible.width - 80, visible.height / 2 - 30);
  wall->setVisible(false);
  addChild(wall, kMarkerZOrder);
  setRemainCount(wall);

  menu->setDelegate(this);
  // The bar starts off screen, and reloadActionMenu slides it in once there is something to claim.
  menu->setPosition(menuHiddenPlace());
  addChild(menu, kMenuZOrder);
  setActionMenu(menu);
  return true;
}

bool MahjongLayer::isOwn(const engine::String* uid) const {
  return sameUid(uid, uid_);
}

// Any uid other than the own one is taken for the opponent, which holds for two seats; null gets
// no row.
PlayerTileLayer* MahjongLayer::layerOf(const engine::String* uid) const {
  if (!uid) return nullptr;
  if (isOwn(uid)) return selfTileLayer_;
  return otherTileLayer_;
}

PlayerTiles* MahjongLayer::ownTiles() const {
  return data_ && data_->getA() ? data_->getPlayerTilesWithPlayerID(data_->getA()->getUid())
                                : nullptr;
}

PlayerTiles* MahjongLayer::otherTiles() const {
  return data_ && data_->getB() ? data_->getPlayerTilesWithPlayerID(data_->getB()->getUid())
                                : nullptr;
}

// ---- reload ---------------------------------------------------------------

void MahjongLayer::reloadData() {
  // A reload unlocks taps, including after a claim, since playClaim ends here.
  busy_ = false;
  // Redouble markers are thrown away and made anew on each reload, unlike the ready markers, which
  // reloadMarkers keeps while they still apply.
  for (RedoubleAnimate* marker : {selfRedouble_.get(), otherRedouble_.get()}) {
    if (marker) marker->removeFromParent();
  }
  setSelfRedouble(nullptr);
  setOtherRedouble(nullptr);

  if (!data_ || !data_->getA()) {
    clear();
    return;
  }
  setUid(data_->getA()->getUid());
  PlayerTiles* a = ownTiles();
  PlayerTiles* b = otherTiles();
  reloadMarkers(a, true);
  reloadMarkers(b, false);

  remainCount_->setVisible(data_->getIsPlaying());
  if (data_->getIsPlaying()) reloadRemainTilesCount();

  // Must be current before the panel is handled below: a hand that is no longer ready slides its
  // panel out, and hideTingLayer then lowers tingPanelShown_, so the rebuild further down is
  // skipped.
  ownTing_ = a && a->getIsTing();
  if (selfTingLayer_) {
    selfTingLayer_->setVisible(ownTing_);
    if (tingPanelShown_ && !ownTing_) hideTingLayer();
  }

  selfTileLayer_->resetData(a);
  otherTileLayer_->resetData(b);

  // An open panel is replaced at its resting place, without a slide, because the tile counts it
  // shows may have changed with the table.
  if (tingPanelShown_ && data_->getIsPlaying()) {
    removeTingPanel();
    if (SeatData* copy = cloneTable()) {
      PlayerTiles* cloneA = copy->getATiles();
      if (cloneA->getDrawTile()) {
        // The drawn tile is not part of the waiting hand, so it is taken out before the panel
        // reads the copy.
        MahjongTile::RemoveTileFromArray(cloneA->getHandTiles(), cloneA->getDrawTile());
      }
      putUpPanel(cloneA->getCanWinList(), copy, true, {visibleSize().width / 2, kPanelShownY});
    }
  }
  // The rebuild may have removed the old panel without getting a new one, e.g. when cloneTable
  // returns null; the flag must then drop, or the next toggle would try to hide nothing.
  if (!selfTingLayer_) tingPanelShown_ = false;
  reloadActionMenu();
}

void MahjongLayer::reloadMarkers(PlayerTiles* tiles, bool isSelf) {
  if (!tiles) return;
  RedoubleAnimate* redouble = RedoubleAnimate::create(isSelf, tiles->getRedouble());
  if (redouble) {
    addChild(redouble, kMarkerZOrder);
    if (isSelf) {
      setSelfRedouble(redouble);
    } else {
      setOtherRedouble(redouble);
    }
  }
  // A reference to the member pointer, so that the assignments below change selfTing_ or
  // otherTing_ itself.
  engine::RefPtr<TingAnimate>& marker = isSelf ? selfTing_ : otherTing_;
  if (tiles->getIsTing()) {
    // A marker that is already up stays, so the animation ting() has just started survives the
    // reload that follows it.
    if (!marker) {
      if (TingAnimate* shown = TingAnimate::create(isSelf, true)) {
        addChild(shown, kMarkerZOrder);
        marker = shown;
      }
    }
  } else if (marker) {
    marker->removeFromParent();
    marker = nullptr;
  }
}

void MahjongLayer::reloadRemainTilesCount() {
  if (!data_ || !remainCount_) return;
  const int count = data_->getRemainCount();
  remainCount_->setString(engine::String::createWithFormat("剩 %d 张", count)->getString());
  // The comparison is strict: a count equal to kLowWall still has the normal colour.
  remainCount_->setColor(count < kLowWall ? kLowWallColour : kWallColour);
}

// ---- the claim bar ----------------------------------------------------------

void MahjongLayer::reloadActionMenu() {
  PlayerTiles* a = ownTiles();
  if (!data_ || !data_->getIsPlaying() || !a) {
    hideActionMenu();
    return;
  }
  // While the own hand can win, no other claim is offered; taps on tiles are refused for the same
  // state.
  if (a->getCanWin()) {
    hideActionMenu();
    return;
  }
  // The flags and lists are kept because the bar reports just the kind of claim tapped; the
  // handlers look up here what it may refer to.
  canChow_ = a->getCanChow();
  canPong_ = a->getCanPong();
  canKong_ = a->getCanKong();
  canTing_ = a->getCanTing();
  setCanChows(a->getCanChowList());
  setCanKongs(a->getCanKongList());
  setCanTings(a->getCanTingMap());

  auto* actions = engine::Array::create();
  if (canTing_) actions->addObject(engine::Integer::create(kActionTypeTing));
  if (canKong_) actions->addObject(engine::Integer::create(kActionTypeKong));
  if (canPong_) actions->addObject(engine::Integer::create(kActionTypePong));
  if (canChow_) actions->addObject(engine::Integer::create(kActionTypeChow));
  if (actions->count() == 0) {
    hideActionMenu();
    return;
  }
  // Pass is added after the empty check, so it never stands alone here. With kong and pong
  // possible the bar gets pass, kong, pong.
  actions->insertObject(engine::Integer::create(kActionTypePass), 0);
  // Stopping comes before moveMenuTo: a bar that has just begun to leave may still be at the shown
  // x, where moveMenuTo returns early and the old slide would carry it off.
  actionMenu_->stopActionByTag(kMenuMoveTag);
  actionMenu_->updateWithActions(actions);
  moveMenuTo(menuShownPlace());
}

void MahjongLayer::moveMenuTo(const engine::Vec2& place) {
  // A bar already at the target x is left alone, so repeated hides start no new slide.
  if (!actionMenu_ || actionMenu_->getPositionX() == place.x) return;
  actionMenu_->stopActionByTag(kMenuMoveTag);
  engine::Action* move = engine::MoveTo::create(kMenuSlideSeconds, place);
  move->setTag(kMenuMoveTag);
  actionMenu_->runAction(move);
}

void MahjongLayer::hideActionMenu() {
  moveMenuTo(menuHiddenPlace());
}

void MahjongLayer::shrinkMenuToPass() {
  if (actionMenu_) actionMenu_->updateWithActions(intArray({kActionTypePass}));
}

void MahjongLayer::removeChoosers() {
  for (MeldMenu* menu : {selfChowMenu_.get(), selfKongMenu_.get()}) {
    if (!menu) continue;
    // Detached first, because removeLater keeps the menu alive for a while and it must not report
    // another tap.
    menu->setDelegate(nullptr);
    removeLater(menu);
  }
  setSelfChowMenu(nullptr);
  setSelfKongMenu(nullptr);
}

void MahjongLayer::seatActionMenuDidSelectedChow(SeatActionMenuLayer*) {
  if (!canChow_ || !canChows_ || canChows_->count() == 0 || busy_) return;
  // A single way to chow is requested at once; several need a chooser. Holding 3, 4, 6 and 7 of a
  // suit, a discarded 5 can be taken as 3-4-5, 4-5-6 or 5-6-7. The choice comes back through
  // meldMenuDidSelectedMeldData.
  if (canChows_->count() == 1) {
    hideActionMenu();
    SeatDataManager::sharedManager()->requestChow(uid_,
                                                  engine::as<Meld>(canChows_->objectAtIndex(0)));
    return;
  }
  shrinkMenuToPass();
  // The pong and kong handlers test these flags, so a late tap on either does nothing while the
  // chooser is open.
  canPong_ = canKong_ = canTing_ = false;
  removeChoosers();
  if (MeldMenu* chooser = MeldMenu::create(canChows_)) {
    chooser->setDelegate(this);
    chooser->setPosition(visibleSize().width / 2, kChooserY);
    addChild(chooser, kMarkerZOrder);
    setSelfChowMenu(chooser);
  }
}

void MahjongLayer::seatActionMenuDidSelectedPong(SeatActionMenuLayer*) {
  if (!canPong_ || busy_) return;
  PlayerTiles* b = otherTiles();
  hideActionMenu();
  SeatDataManager::sharedManager()->requestPong(uid_, b ? b->getDiscardTile() : nullptr);
}

void MahjongLayer::seatActionMenuDidSelectedKong(SeatActionMenuLayer*) {
  PlayerTiles* a = ownTiles();
  if (!canKong_ || busy_ || !a) return;
  SeatDataManager* table = SeatDataManager::sharedManager();
  // With a drawn tile the kong is made from the own hand and taken from canKongs_. Without one it
  // claims the opponent's discard, further down.
  if (a->getDrawTile() && canKongs_) {
    if (canKongs_->count() == 1) {
      auto* meld = engine::as<Meld>(canKongs_->objectAtIndex(0));
      if (!meld) return;
      hideActionMenu();
      // The meld's type picks the request: a concealed kong is sent as such, an exposed one goes
      // out as a kong on an existing pong.
      if (meld->getType() == kMeldTypeConcealedKong) {
        table->requestConcealedKong(uid_, copyOf(meld->getTile()));
      } else if (meld->getType() == kMeldTypeExposedKong) {
        table->requestPongKong(uid_, copyOf(meld->getTile()));
      }
    } else if (canKongs_->count() > 1) {
      shrinkMenuToPass();
      removeChoosers();
      if (MeldMenu* chooser = MeldMenu::create(canKongs_)) {
        chooser->setDelegate(this);
        chooser->setPosition(visibleSize().width / 2, kChooserY);
        addChild(chooser, kMarkerZOrder);
        setSelfKongMenu(chooser);
      }
    }
    return;
  }
  PlayerTiles* b = otherTiles();
  table->requestChowKong(uid_, b ? b->getDiscardTile() : nullptr);
}

void MahjongLayer::seatActionMenuDidSelectedTing(SeatActionMenuLayer*) {
  if (busy_) return;
  // Starts the choosing mode: the row gets the map of possible discards, and taps on them arrive
  // in playerTileLayerDidSelectedTingTile. Clearing the chosen tile makes the first tap a preview.
  selfTileLayer_->shouldTing(canTings_);
  choosingTing_ = true;
  setChooseTingTile(nullptr);
  shrinkMenuToPass();
}

void MahjongLayer::seatActionMenuDidSelectedPass(SeatActionMenuLayer*) {
  if (busy_) return;
  // Both the layer's and the row's flag are asked, so choosing ends even if just one of them is
  // still set.
  if (choosingTing_ || selfTileLayer_->getTingChoosing()) selfTileLayer_->ting(nullptr);
  choosingTing_ = false;
  setChooseTingTile(nullptr);
  removeChoosers();
  hideTingLayer();
  hideActionMenu();
  SeatDataManager::sharedManager()->requestPass(uid_, false);
}

void MahjongLayer::meldMenuDidSelectedMeldData(MeldMenu* menu, Meld* meld) {
  // Holds the meld through the removal of the menu, which may own the last other reference to it.
  engine::RefPtr<Meld> picked = meld;
  if (menu == selfChowMenu_) setSelfChowMenu(nullptr);
  if (menu == selfKongMenu_) setSelfKongMenu(nullptr);
  if (menu) {
    menu->setDelegate(nullptr);
    removeLater(menu);
  }
  if (!picked) return;
  SeatDataManager* table = SeatDataManager::sharedManager();
  // Kong and chow choosers share this callback, so the meld's type decides the request, not the
  // menu it came from. Other types are dropped.
  switch (picked->getType()) {
    case kMeldTypeExposedKong:
      table->requestPongKong(uid_, copyOf(picked->getTile()));
      break;
    case kMeldTypeConcealedKong:
      table->requestConcealedKong(uid_, copyOf(picked->getTile()));
      break;
    case kMeldTypeChow:
      table->requestChow(uid_, picked);
      break;
    default:
      break;
  }
}

// ---- taps on the hand ---------------------------------------------------------

bool MahjongLayer::playerTileLayerDidSelectedTile(PlayerTileLayer* layer, TileMenuItem* item) {
  // The result tells the row whether the tap was taken as a discard; each refusal below returns
  // false and sends nothing.
  if (busy_ || !uid_ || !layer || !item) return false;
  PlayerTiles* tiles = layer->getData();
  if (!tiles || !tiles->getDrawTile() || !tiles->getCanDiscard()) return false;
  if (tiles->getCanWin()) return false;
  if (!data_ || !data_->getIsPlaying()) return false;
  const bool own = layer == selfTileLayer_;
  // A ready hand no longer picks its discard, so a tap on it opens or closes the panel instead.
  if (own && tiles->getIsTing()) {
    toggleTingPanel();
    return false;
  }
  // Tiles of the other row can be played from here just while the manager's getIsHelpB is on.
  if (!own && !SeatDataManager::sharedManager()->getIsHelpB()) return false;

  // Locked before the delegate hears of the move, so a second tap cannot send another discard.
  busy_ = true;
  hideActionMenu();
  auto* cards = engine::Array::create();
  cards->addObject(copyOf(item->getData()));
  // The row's own id is used, not uid_, so a tile tapped in the other row is discarded in that
  // player's name.
  ActionData* action = ActionData::create(layer->getID(), kActionTypeDiscard, cards);
  if (delegate_) delegate_->mahjongLayerDidDoneAction(this, action);
  return true;
}

bool MahjongLayer::playerTileLayerDidSelectedTingTile(PlayerTileLayer* layer, TileMenuItem* item) {
  if (busy_ || !uid_ || !layer || !item || !item->getData()) return false;
  PlayerTiles* tiles = layer->getData();
  if (!tiles || !tiles->getDrawTile() || !canTings_) return false;
  const bool own = layer == selfTileLayer_;
  if (own && tiles->getIsTing()) {
    toggleTingPanel();
    return false;
  }
  if (!own && !SeatDataManager::sharedManager()->getIsHelpB()) return false;
  if (!choosingTing_) {
    setChooseTingTile(nullptr);
    return false;
  }

  // canTings_ maps the value of a possible discard to the list of tiles the remaining hand would
  // wait for.
  auto* waits = engine::as<engine::Array>(canTings_->objectForKey(item->getData()->getTile()));
  // The first tap on a tile previews its waits, the second on the same tile declares. Tapping A,
  // then B, then B again shows A's panel, swaps it for B's and sends B. Items are compared by
  // pointer, so an identical twin tile counts as a new choice.
  if (item != chooseTingTile_) {
    removeTingPanel();
    if (SeatData* copy = cloneTable()) {
      // The copy loses the tapped tile, so the panel sees the hand as it would be after that
      // discard.
      MahjongTile::RemoveTileFromArray(copy->getATiles()->getHandTiles(), item->getData());
      putUpPanel(waits, copy, false, {visibleSize().width / 2, kPanelShownY});
    }
    tingPanelShown_ = true;
    if (chooseTingTile_) chooseTingTile_->unselected();
    setChooseTingTile(item);
    item->selected();
    return false;
  }
  // A tile that leaves no waits can be previewed but not declared.
  if (!waits || waits->count() == 0) return false;
  busy_ = true;
  hideTingLayer();
  hideActionMenu();
  SeatDataManager::sharedManager()->requestTing(layer->getID(), copyOf(item->getData()));
  return true;
}

void MahjongLayer::playerTileLayerDidClick(PlayerTileLayer* layer) {
  if (layer == selfTileLayer_ && ownTing_) toggleTingPanel();
}

void MahjongLayer::playerTileLayerDidFinishedAnimate(PlayerTileLayer*) {}

// ---- the ready-hand panel ------------------------------------------------------

SeatData* MahjongLayer::cloneTable() const {
  // The manager's model is preferred, with data_ as the fallback. The copy is rebuilt from its
  // dictionary, so callers remove tiles from a separate SeatData.
  SeatData* model = SeatDataManager::sharedManager()->getData();
  if (!model) model = data_;
  if (!model) return nullptr;
  SeatData* copy = SeatData::create(model->dictionary());
  // Callers use getATiles() and its hand without checks; a copy lacking either is refused here.
  if (!copy || !copy->getA() || !copy->getATiles() || !copy->getATiles()->getHandTiles()) {
    return nullptr;
  }
  return copy;
}

TingLayer* MahjongLayer::putUpPanel(engine::Array* waits, SeatData* copy, bool showCounts,
                                    const engine::Vec2& at) {
  TingLayer* panel = TingLayer::create(waits, copy, showCounts);
  if (!panel) return nullptr;
  panel->setScale(kPanelScale);
  panel->setPosition(at);
  addChild(panel, kMarkerZOrder);
  // This replaces the pointer alone. An older panel would stay on screen as a child, so callers
  // run removeTingPanel first.
  setSelfTingLayer(panel);
  return panel;
}

void MahjongLayer::removeTingPanel() {
  if (selfTingLayer_) selfTingLayer_->removeFromParent();
  setSelfTingLayer(nullptr);
}

void MahjongLayer::toggleTingPanel() {
  if (tingPanelShown_) {
    hideTingLayer();
  } else {
    showTingLayer();
  }
}

void MahjongLayer::showTingLayer() {
  if (!data_) return;
  tingPanelShown_ = true;
  SeatData* copy = cloneTable();
  if (!copy) return;
  PlayerTiles* a = copy->getATiles();
  // The order matters: the drawn tile goes first, because WinArray below works out the waits from
  // whatever is left in the hand.
  if (a->getDrawTile()) MahjongTile::RemoveTileFromArray(a->getHandTiles(), a->getDrawTile());
  if (!a->getCanWinList()) a->setCanWinList(Group::WinArray(a->getHandTiles()));
  removeTingPanel();
  // Placed at height 0 and slid up to kPanelShownY, unlike the previews, which appear there at
  // once.
  TingLayer* panel = putUpPanel(a->getCanWinList(), copy, true, {visibleSize().width / 2, 0});
  if (!panel) return;
  engine::Action* move =
      engine::MoveTo::create(kPanelSlideSeconds, {visibleSize().width / 2, kPanelShownY});
  move->setTag(kPanelMoveTag);
  panel->runAction(move);
}

void MahjongLayer::hideTingLayer() {
  if (!selfTingLayer_) return;
  // Lowered even when the slide below is skipped, so the next toggle shows the panel again.
  tingPanelShown_ = false;
  // A panel this low is already hidden or nearly so and needs no second slide. It remains a child
  // until removeTingPanel takes it away.
  if (selfTingLayer_->getPositionY() < kPanelHiddenBelow) return;
  const float x = visibleSize().width / 2;
  selfTingLayer_->stopActionByTag(kPanelMoveTag);
  // A slide up that was cut short is jumped to its end, so hiding always starts from the same
  // height.
  selfTingLayer_->setPosition(x, kPanelShownY);
  engine::Action* move = engine::MoveTo::create(kPanelSlideSeconds, {x, kPanelHiddenY});
  move->setTag(kPanelMoveTag);
  selfTingLayer_->runAction(move);
}

// ---- moves ---------------------------------------------------------------------

void MahjongLayer::actionWithData(ActionData* action) {
  if (!uid_ || !action || !action->getID()) return;
  engine::String* who = action->getID();
  engine::Array* cards = action->getTiles();
  const std::size_t count = cards ? cards->count() : 0;
  MahjongTile* first = tileAt(cards, 0);
  // Moves on one tile are ignored unless exactly one valid tile came with them; ready, pass,
  // confirm and redouble need none.
  auto one = [&]() { return count == 1 && first; };
  switch (action->getType()) {
    case kActionTypeDraw:
      if (one()) draw(who, copyOf(first));
      break;
    case kActionTypeDiscard:
      if (one()) discard(who, first);
      break;
    case kActionTypeChow:
      if (count == 3 && first && tileAt(cards, 1) && tileAt(cards, 2)) {
        // The mean of three consecutive values is the middle one, in whatever order they come: 5,
        // 3 and 4 sum to 12, and 12 / 3 = 4.
        const int key =
            (first->getTile() + tileAt(cards, 1)->getTile() + tileAt(cards, 2)->getTile()) / 3;
        chow(who, Meld::createWithChow(MahjongTile::creat(key), copyOf(first)));
      }
      break;
    case kActionTypePong:
      if (one()) pong(who, first);
      break;
    case kActionTypeChowKong:
      if (one()) chowKong(who, first);
      break;
    case kActionTypePongKong:
      if (one()) pongKong(who, first);
      break;
    case kActionTypeConcealedKong:
      if (one()) concealedKong(who, first);
      break;
    case kActionTypeChowWin:
      if (one()) chowWin(who, first);
      break;
    case kActionTypeDrawWin:
      if (one()) drawWin(who, first);
      break;
    case kActionTypeTing:
      ting(who);
      break;
    case kActionTypePass:
      pass(who);
      break;
    case kActionTypeConfirmWin:
      confirmWin(who, nullptr);
      break;
    case kActionTypeKongDraw:
      if (one()) kongDraw(who, copyOf(first));
      break;
    case kActionTypeRedouble:
      redouble(who, 0);
      break;
    default:
      break;
  }
}

void MahjongLayer::draw(engine::String* uid, MahjongTile* tile) {
  if (!data_) return;
  // A draw opens the next turn, so taps are accepted again, whichever player drew.
  busy_ = false;
  reloadRemainTilesCount();
  // Without a path for the current language the draw is silent but still shown.
  if (engine::String* path = SettingDataManager::sharedManager()->getCurLangSoundPath("draw.mp3")) {
    engine::AudioEngine::getInstance()->playEffect(path->getString());
  }
  // The own draw is played at any wall count; the opponent's is left out when the count equals
  // kDealerFirstDrawWall.
  if (isOwn(uid)) {
    selfTileLayer_->draw(tile);
  } else if (data_->getRemainCount() != kDealerFirstDrawWall) {
    otherTileLayer_->draw(tile);
  }
}

void MahjongLayer::kongDraw(engine::String* uid, MahjongTile* tile) {
  draw(uid, tile);
}

void MahjongLayer::discard(engine::String* uid, MahjongTile* tile) {
  if (!data_) return;
  // Also locks when the discard did not come from a tap here, so no further tile can be played
  // before the next draw or reload.
  if (isOwn(uid)) busy_ = true;
  if (PlayerTileLayer* layer = layerOf(uid)) layer->discard(tile);
}

void MahjongLayer::playClaim(SeatAnimateType type, engine::String* uid) {
  if (!data_) return;
  if (SeatAnimate* animate = SeatAnimate::createWithType(type, isOwn(uid))) {
    // Set before play(), so that the end of the animation reaches seatAnimateDidEnd, which removes
    // it.
    animate->setDelegate(this);
    addChild(animate, kAnimateZOrder);
    animate->play();
  }
  // The claim's tiles are not passed to the rows; the new meld appears through this reload, even
  // if no animation could be made.
  reloadData();
}

void MahjongLayer::chow(engine::String* uid, Meld*) {
  playClaim(kSeatAnimateTypeChow, uid);
}
void MahjongLayer::pong(engine::String* uid, MahjongTile*) {
  playClaim(kSeatAnimateTypePong, uid);
}
void MahjongLayer::chowKong(engine::String* uid, MahjongTile*) {
  playClaim(kSeatAnimateTypeKong, uid);
}
void MahjongLayer::pongKong(engine::String* uid, MahjongTile*) {
  playClaim(kSeatAnimateTypeKong, uid);
}
void MahjongLayer::concealedKong(engine::String* uid, MahjongTile*) {
  playClaim(kSeatAnimateTypeKong, uid);
}

void MahjongLayer::ting(engine::String* uid) {
  if (!data_) return;
  const bool own = isOwn(uid);
  engine::RefPtr<TingAnimate>& marker = own ? selfTing_ : otherTing_;
  // One marker per seat is made and reused, so a repeated call replays it instead of stacking a
  // second one.
  if (!marker) {
    if (TingAnimate* made = TingAnimate::create(own, false)) {
      addChild(made, kMarkerZOrder);
      marker = made;
    }
  }
  if (marker) {
    marker->setVisible(true);
    marker->play();
  }
  // data_ must already report the seat as ready, otherwise reloadMarkers takes the marker down
  // again at once.
  reloadData();
}

void MahjongLayer::redouble(engine::String* uid, int) {
  if (!data_) return;
  PlayerTiles* a = ownTiles();
  PlayerTiles* b = otherTiles();
  if (!a || !b) return;
  const bool own = isOwn(uid);
  RedoubleAnimate* marker = own ? selfRedouble_.get() : otherRedouble_.get();
  // The marker exists from the last reload on; here it just gets the new value, read from the
  // table data and not from the argument.
  if (marker) {
    marker->setVisible(true);
    marker->setTimes((own ? a : b)->getRedouble());
  }
  hideTingLayer();
}

void MahjongLayer::revealOtherHand() {
  SeatDataManager* table = SeatDataManager::sharedManager();
  if (table->getShowBTiles()) return;
  // Raised before the row is refilled, so the refill already runs with the tiles shown. The flag
  // also makes later calls return early.
  table->setShowBTiles(true);
  otherTileLayer_->resetData(otherTiles());
}

void MahjongLayer::playWin(engine::String* uid, MahjongTile* tile) {
  if (!data_) return;
  // The opponent's hand is turned up before the win animation starts, whoever won. No reload
  // follows, so the rows otherwise stay as they were.
  revealOtherHand();
  if (WinAnimate* animate = WinAnimate::create(isOwn(uid), tile)) {
    animate->setDelegate(this);
    addChild(animate, kAnimateZOrder);
    animate->play();
  }
  hideTingLayer();
  hideActionMenu();
}

void MahjongLayer::chowWin(engine::String* uid, MahjongTile* tile) {
  playWin(uid, tile);
}
void MahjongLayer::drawWin(engine::String* uid, MahjongTile* tile) {
  playWin(uid, tile);
}

void MahjongLayer::confirmWin(engine::String* uid, MahjongTile*) {
  if (data_ && isOwn(uid)) hideTingLayer();
}

void MahjongLayer::pass(engine::String*) {
  if (data_) hideActionMenu();
}

// Ends a round without a winner: the same clean-up as a win, but with no animation.
void MahjongLayer::flow(engine::String*) {
  if (!data_) return;
  revealOtherHand();
  hideTingLayer();
  hideActionMenu();
}

// ---- animations ------------------------------------------------------------------

bool MahjongLayer::seatAnimateWillStart(SeatAnimate*) {
  return true;
}

void MahjongLayer::seatAnimateDidStart(SeatAnimate*) {}

void MahjongLayer::seatAnimateDidEnd(SeatAnimate* animate) {
  if (!animate) return;
  // Type and side are read first, because the delegate is told after the animation has been taken
  // off the layer.
  const SeatAnimateType type = animate->getType();
  const bool isSelf = animate->getIsSelf();
  // Ready and redouble animations double as lasting markers held in members, so they stay up; the
  // others are done once played.
  if (type != kSeatAnimateTypeTing && type != kSeatAnimateTypeRedouble) {
    animate->setDelegate(nullptr);
    removeLater(animate);
  }
  if (delegate_) delegate_->mahjongLayerDidPlayedAnimate(this, type, isSelf);
}

// ---- the deal --------------------------------------------------------------------

void MahjongLayer::showDrawTilesAnimate(engine::Array* handA, engine::Array* handB) {
  addDealRow(handA, true);
  addDealRow(handB, false);
}

void MahjongLayer::addDealRow(engine::Array* hand, bool isSelf) {
  // An empty own hand puts up no row, and so no start notice reaches the delegate either.
  if (!hand || hand->count() == 0) return;
  engine::Size visible = visibleSize();
  const float factor = visible.width / kDesignWidth;
  engine::Node* row = engine::Node::create();
  row->setTag(isSelf ? kOwnDealTag : kOtherDealTag);
  // The own row sinks as it grows: y is 68 at a width of 854 (factor 1) and 31 at 1708 (factor 2).
  // The other row stays at 372.8 with a fixed scale.
  row->setPosition(visible.width / 2, isSelf ? 105 - 37 * factor : 395 - 22.2f);
  row->setScale(isSelf ? factor : 0.6f);
  addChild(row, kTileLayerZOrder);

  engine::Node* faces = engine::Node::create();
  engine::Node* backs = engine::Node::create();
  row->addChild(faces, 0);
  row->addChild(backs, 1);
  backs->setVisible(false);

  // Tiles are picked out of a copy of the list, leaving the dealt hand and its order untouched.
  engine::Array* left = engine::Array::createWithArray(hand);
  const bool dealer = hand->count() == 14;
  // The side with 14 tiles starts at once, the other kDealLateSide later, so the two rows fall
  // alternately.
  const float late = dealer ? 0 : kDealLateSide;
  for (int i = 0; left->count() > 0; ++i) {
    const std::size_t pick = std::size_t(lrand48()) % left->count();
    auto* tile = engine::as<MahjongTile>(left->objectAtIndex(pick));
    // Keeps the tile alive after it leaves the list, until both of its items are made.
    engine::RefPtr<MahjongTile> kept = tile;
    left->removeObjectAtIndex(pick);
    if (!tile) continue;
    // Own tiles run from -397 to the right, the opponent's from 341 to the left. The 14th stands
    // 10 further out: -397 + 13 * 56 + 10 = 341, and mirrored 341 - 13 * 56 - 10 = -397.
    float x = isSelf ? -397 + kDealStep * float(i) : 341 - kDealStep * float(i);
    if (i == 13) x += isSelf ? 10 : -10;

    TileMenuItem* face = TileMenuItem::create(tile, isSelf ? kTileBGTypeFront : kTileBGTypeBack);
    TileMenuItem* back = TileMenuItem::create(tile, kTileBGTypeConcealed);
    if (!face || !back) continue;
    face->setPosition(x, kDealRise);
    face->setVisible(false);
    faces->addChild(face);
    // The integer division makes groups of four: tiles 0-3 fall at 0 s, 4-7 at 0.6 s, 8-11 at 1.2
    // s and the rest at 1.8 s, plus the late side's 0.3 s.
    face->runAction(engine::Sequence::create({
        engine::DelayTime::create(kDealGroupSeconds * float(i / 4) + late),
        engine::Show::create(),
        engine::MoveTo::create(kDealFall, {x, 0}),
    }));
    back->setPosition(x, 0);
    backs->addChild(back);
  }
  // Faces and backs wait the same time, so the face-down tiles replace the fallen ones in the same
  // moment.
  faces->runAction(engine::Sequence::create({
      engine::DelayTime::create(kDealFaceDown),
      engine::Hide::create(),
      engine::RemoveSelf::create(),
  }));
  backs->runAction(engine::Sequence::create({
      engine::DelayTime::create(kDealFaceDown),
      engine::Show::create(),
  }));
  // finishDeal comes before RemoveSelf because it still walks the row's children.
  row->runAction(engine::Sequence::create({
      engine::DelayTime::create(kDealEnd),
      engine::CallFunc::create([this, row, isSelf]() { finishDeal(row, isSelf); }),
      engine::RemoveSelf::create(),
  }));
}

void MahjongLayer::finishDeal(engine::Node* row, bool isSelf) {
  // The dealt tiles vanish before the delegate is told, so a hand it puts up in response does not
  // overlap them.
  for (engine::Node* child : row->getChildren()) child->setVisible(false);
  // Just the own row reports, so a deal of two rows gives one notice.
  if (isSelf && delegate_) delegate_->mahjongLayerDidPlayedStartAnimate(this);
}

// ---- clear -----------------------------------------------------------------------

void MahjongLayer::clear() {
  ownTing_ = false;
  choosingTing_ = false;
  hideActionMenu();
  selfTileLayer_->clearAll();
  otherTileLayer_->clearAll();
  removeChoosers();
  // Taken away at once rather than slid out, since nothing of the round should remain visible.
  removeTingPanel();
  tingPanelShown_ = false;
  for (TingAnimate* marker : {selfTing_.get(), otherTing_.get()}) {
    if (marker) marker->removeFromParent();
  }
  setSelfTing(nullptr);
  setOtherTing(nullptr);
  remainCount_->setVisible(false);
  setChooseTingTile(nullptr);
  // From here on actionWithData ignores moves, until a reload with data sets the uid again.
  setUid(nullptr);
  setCanChows(nullptr);
  setCanKongs(nullptr);
  setCanTings(nullptr);
  setData(nullptr);
}
