/*
 * Drives the table screen by turning the shared table model's action log into views. Most move
 * notifications just set dirty; the updateActionList tick then walks the log through handleAction,
 * which runs a did step and passes the action to the mahjong layer, and afterLogConsumed sends the
 * requests that need no choice from the player. The start of a hand holds that walk back with
 * paused while the dice and the deal are shown. reloadData takes the manager's current model into
 * data_ and redraws from it, so data_ can lag behind the manager until the next load.
 */
#include "table/SeatScene.h"

#include <string>

#include "data/OnlineDataManager.h"
#include "data/PlayerData.h"
#include "data/SettingDataManager.h"
#include "data/TreatureDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/PlayerTiles.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "table/ChatLayer.h"
#include "table/MahjongLayer.h"
#include "table/SeatActivityLayer.h"
#include "table/SeatBackgroundLayer.h"
#include "table/SeatDiceLayer.h"
#include "table/SeatHostLayer.h"
#include "table/SeatPlayerDetailLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatSettingLayer.h"
#include "table/SeatTimeLayer.h"
#include "table/SettlementLayer.h"
#include "table/WinAlertLayer.h"

// Static, so the count outlives a scene: the next table goes on from the value left behind unless
// something resets it.
int SeatScene::aiThinkTicks = 0;

namespace {

using S = SeatDataManager;

SeatDataManager* table() {
  return SeatDataManager::sharedManager();
}

// Compares the text, not the pointers. A null on either side is never a match, so two missing ids
// don't count as the same player.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->isEqual(b);
}

// The cast is unchecked, so a field read through it must hold exactly the type that the matching
// setter takes.
template <class T>
T* as(engine::Node* node) {
  return static_cast<T*>(node);
}

}  // namespace

SeatScene::SeatScene() = default;

SeatScene::~SeatScene() = default;

// ------------------------------------------------------------ properties

SeatBackgroundLayer* SeatScene::getBackground() const {
  return as<SeatBackgroundLayer>(background_.get());
}
void SeatScene::setBackground(SeatBackgroundLayer* layer) {
  background_ = layer;
}
SeatSettingLayer* SeatScene::getSettingMenu() const {
  return as<SeatSettingLayer>(settingMenu_.get());
}
void SeatScene::setSettingMenu(SeatSettingLayer* layer) {
  settingMenu_ = layer;
}
SeatProfileLayer* SeatScene::getSelfInfo() const {
  return as<SeatProfileLayer>(selfInfo_.get());
}
void SeatScene::setSelfInfo(SeatProfileLayer* layer) {
  selfInfo_ = layer;
}
SeatProfileLayer* SeatScene::getOtherInfo() const {
  return as<SeatProfileLayer>(otherInfo_.get());
}
void SeatScene::setOtherInfo(SeatProfileLayer* layer) {
  otherInfo_ = layer;
}
SeatPlayerDetailLayer* SeatScene::getSelfDetail() const {
  return as<SeatPlayerDetailLayer>(selfDetail_.get());
}
void SeatScene::setSelfDetail(SeatPlayerDetailLayer* layer) {
  selfDetail_ = layer;
}
SeatPlayerDetailLayer* SeatScene::getOtherDetail() const {
  return as<SeatPlayerDetailLayer>(otherDetail_.get());
}
void SeatScene::setOtherDetail(SeatPlayerDetailLayer* layer) {
  otherDetail_ = layer;
}
WinAlertLayer* SeatScene::getWinAlert() const {
  return as<WinAlertLayer>(winAlert_.get());
}
void SeatScene::setWinAlert(WinAlertLayer* alert) {
  winAlert_ = alert;
}
SeatTimeLayer* SeatScene::getTimeLayer() const {
  return as<SeatTimeLayer>(timeLayer_.get());
}
void SeatScene::setTimeLayer(SeatTimeLayer* layer) {
  timeLayer_ = layer;
}
MahjongLayer* SeatScene::getMahjong() const {
  return as<MahjongLayer>(mahjong_.get());
}
void SeatScene::setMahjong(MahjongLayer* layer) {
  mahjong_ = layer;
}
SeatActivityLayer* SeatScene::getActivity() const {
  return as<SeatActivityLayer>(activity_.get());
}
void SeatScene::setActivity(SeatActivityLayer* layer) {
  activity_ = layer;
}
SeatHostLayer* SeatScene::getHostLayer() const {
  return as<SeatHostLayer>(hostLayer_.get());
}
void SeatScene::setHostLayer(SeatHostLayer* layer) {
  hostLayer_ = layer;
}
ChatLayer* SeatScene::getChat() const {
  return as<ChatLayer>(chat_.get());
}
void SeatScene::setChat(ChatLayer* layer) {
  chat_ = layer;
}
SettlementLayer* SeatScene::getSettlement() const {
  return as<SettlementLayer>(settlement_.get());
}
void SeatScene::setSettlement(SettlementLayer* layer) {
  settlement_ = layer;
}

// ------------------------------------------------------------ making and life cycle

bool SeatScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "SeatScene";
  backgroundMusic = "seat_bg.mp3";
  // Read before buildChildren, which hands musicOn to the settings layer.
  musicOn = !SettingDataManager::sharedManager()->getMuteStatus();
  useSpriteSheet("seat_pack.plist");
  useSpriteSheet("mahjong_pack.plist");
  buildChildren();
  isShowBloodFull_ =
      engine::UserDefault::getInstance()->getBoolForKey("kIsShowBloodFullGuide", true);
  return true;
}

// A child is stored only when its create succeeded, so the getters can return null and callers
// have to check them. The settings, host, chat and mahjong layers get this scene as delegate,
// which is how their events come back here.
void SeatScene::buildChildren() {
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  if (SeatBackgroundLayer* backdrop = SeatBackgroundLayer::create()) {
    backdrop->setPosition(visible.width / 2, visible.height / 2);
    addChild(backdrop, 0);
    setBackground(backdrop);
  }
  if (SeatSettingLayer* settings = SeatSettingLayer::create()) {
    settings->setDelegate(this);
    settings->setIsMusicOn(musicOn);
    addChild(settings, 4);
    setSettingMenu(settings);
  }
  if (SeatTimeLayer* timer = SeatTimeLayer::create()) {
    timer->setIsUp(false);
    timer->setNumber(0);
    addChild(timer, 3);
    setTimeLayer(timer);
  }
  if (engine::Label* name = engine::Label::create(" ", "Arial", 20)) {
    name->setColor({0, 187, 255});
    // With the anchor at the top right corner, a long name grows to the left and stays clear of
    // the edge. On a visible size of 960 by 640 that corner is at (895, 600).
    name->setAnchorPoint({1, 1});
    name->setPosition(visible.width - 65, visible.height - 40);
    addChild(name, 3);
    setSeatName(name);
  }
  if (SeatHostLayer* host = SeatHostLayer::create()) {
    host->setDelegate(this);
    host->setVisible(false);
    addChild(host, 9);
    setHostLayer(host);
  }
  if (ChatLayer* chat = ChatLayer::create()) {
    chat->setDelegate(this);
    addChild(chat, 10);
    setChat(chat);
  }
  if (SeatPlayerDetailLayer* own = SeatPlayerDetailLayer::create()) {
    addChild(own, 10);
    setSelfDetail(own);
  }
  if (SeatPlayerDetailLayer* other = SeatPlayerDetailLayer::create()) {
    addChild(other, 10);
    setOtherDetail(other);
  }
  if (MahjongLayer* area = MahjongLayer::create()) {
    area->setDelegate(this);
    addChild(area, 3);
    setMahjong(area);
  }
}

void SeatScene::onEnterTransitionDidFinish() {
  KyScene::onEnterTransitionDidFinish();
  registerTableObservers();
  // Makes the first action tick look at whatever the log already holds, since actions logged
  // before the observers were added raise no notification here.
  dirty = true;
  schedule(&SeatScene::updateAIAction, kAITick);
  schedule(&SeatScene::updateActionList, kActionTick);
  schedule(&SeatScene::updateCanChat, kChatTick);
  schedule(&SeatScene::updateAIChat, kChatTick);
  scheduleOnce(&SeatScene::reloadData, 0);
}

void SeatScene::onExitTransitionDidStart() {
  if (table()->getType() != kHallTypeAlone && UserDataManager::sharedManager()->getIsLogin()) {
    UserDataManager::sharedManager()->requestProfile(nullptr);
  }
  KyScene::onExitTransitionDidStart();
}

void SeatScene::onExit() {
  // Stops the ticks and any pending didStartGame or reloadData, so that none of them runs on a
  // scene that has left.
  unscheduleAllSelectors();
  KyScene::onExit();
}

// Pairs each notification name with its member handler in one table, so a new table event needs a
// row here besides the handler. Several names may share a handler, as the four request notices
// that lead to handleNeedRestore do.
void SeatScene::registerTableObservers() {
  using Handler = void (SeatScene::*)(engine::Ref*);
  struct Row {
    const char* name;
    Handler handler;
  };
  static const Row kRows[] = {
      {OnlineDataManager::kDidEnterSeat, &SeatScene::handleEnterSeat},
      {S::kDidExitSeat, &SeatScene::handleExitSeat},
      {S::kDidForceExitSeat, &SeatScene::handleForceExitSeat},
      {S::kDidStartGame, &SeatScene::handleStartGame},
      {S::kDidRestore, &SeatScene::handleRestore},
      {TreatureDataManager::kDidDrawTreature, &SeatScene::handleDrawTreature},
      {UserDataManager::kDidGetPlayerInfo, &SeatScene::handleGetPlayerInfo},
      {S::kDidAddPlayer, &SeatScene::handleOnAddPlayer},
      {S::kDidLeavePlayer, &SeatScene::handleOnLeavePlayer},
      {S::kDidReadyBeginPlay, &SeatScene::handleOnReadyPlay},
      {S::kDidOnStartGame, &SeatScene::handleOnStartGame},
      {S::kDidDraw, &SeatScene::handleOnDraw},
      {S::kDidDiscard, &SeatScene::handleOnDiscard},
      {S::kDidPong, &SeatScene::handleOnPong},
      {S::kDidChow, &SeatScene::handleOnChow},
      {S::kDidPongKong, &SeatScene::handleOnPongKong},
      {S::kDidChowKong, &SeatScene::handleOnChowKong},
      {S::kDidConcealedKong, &SeatScene::handleOnConcealedKong},
      {S::kDidTing, &SeatScene::handleOnTing},
      {S::kDidRedouble, &SeatScene::handleOnRedouble},
      {S::kDidPass, &SeatScene::handleOnPass},
      {S::kDidConfirmWin, &SeatScene::handleOnConfirmWin},
      {S::kDidKongDraw, &SeatScene::handleOnKongDraw},
      {S::kDidChowWin, &SeatScene::handleOnChowWin},
      {S::kDidDrawWin, &SeatScene::handleOnDrawWin},
      {S::kDidFlow, &SeatScene::handleOnFlow},
      {S::kDidHosting, &SeatScene::handleOnHosting},
      {S::kDidCancelHost, &SeatScene::handleOnCancelHost},
      {PomeloManager::kRequestLeaveInvalid, &SeatScene::handleLeaveInvalid},
      {PomeloManager::kRequestNeedRestore, &SeatScene::handleNeedRestore},
      {PomeloManager::kRequestPlayerCardInvalid, &SeatScene::handleNeedRestore},
      {PomeloManager::kRequestActionInvalid, &SeatScene::handleNeedRestore},
      {PomeloManager::kRequestPlayerNotEnough, &SeatScene::handleNeedRestore},
      {PomeloManager::kDidChangedNetworkStatus, &SeatScene::handleDidChangedNetworkStatus},
  };
  auto* center = engine::NotificationCenter::getInstance();
  for (const Row& row : kRows) {
    // A name the scene base observes already reaches the same override.
    center->addObserver(this, row.handler, row.name);
  }
}

// ------------------------------------------------------------ helpers

engine::String* SeatScene::uidOf(engine::Ref* object) {
  return engine::as<engine::String>(object);
}

// Matches against uid_, which reloadPlayers and handleGetPlayerInfo set. Until then every uid,
// even the player's own, counts as not own.
bool SeatScene::isOwnUid(const engine::String* uid) const {
  return sameUid(uid, uid_);
}

// Only hands over the computer's next action; the pacing belongs to updateAIAction. It asks the
// manager's current model rather than data_, which may be behind.
void SeatScene::computerStep() {
  SeatData* model = table()->getData();
  if (model && model->isNeedNextAI()) setAIAction(model->nextAIAction());
}

// Flag and count are reset together, so the next arming starts from zero. updateActionList arms it
// again when it handles a dirty log during play.
void SeatScene::disarmWatchdog() {
  watchdogArmed = false;
  watchdogSeconds = 0;
}

// ------------------------------------------------------------ hooks

void SeatScene::startOnClick(engine::Ref*, engine::ControlEvent) {
  if (startBTN_) startBTN_->setVisible(false);
  requestReadyBegin();
  // The wait for the hand to begin isn't timed.
  disarmWatchdog();
}

void SeatScene::exitSeatScene() {
  showHallScene(true);
}

// Hides everything that depends on the state of the hand. reloadData calls it first and then shows
// again only what the new data asks for, so an element left out here could stay visible from an
// earlier state.
void SeatScene::clearUI() {
  if (startBTN_) startBTN_->setVisible(false);
  if (selfReadyMark_) selfReadyMark_->setVisible(false);
  if (otherReadyMark_) otherReadyMark_->setVisible(false);
  if (hostLayer_) hostLayer_->setVisible(false);
}

// Returns false and changes nothing while uid_ is unknown. Otherwise the button and the mark
// change at once, without waiting for an answer to the request.
bool SeatScene::requestReadyBegin() {
  if (!uid_) return false;
  if (startBTN_) startBTN_->setVisible(false);
  if (selfReadyMark_) selfReadyMark_->selected();
  table()->requestReadyBegin(uid_);
  return true;
}

void SeatScene::requestStartGame() {
  if (uid_) table()->requestStartGame(uid_);
}

void SeatScene::requestSettlement(engine::String* winner, int point, int settlementType) {
  table()->requestSettlement(winner, point, settlementType);
}

// ------------------------------------------------------------ reloadData

void SeatScene::reloadData(float) {
  clearUI();
  setData(table()->getData());
  // Hiding the marks and taking the new data_ happen even while paused, but drawing stops here so
  // that the dice and the deal keep the screen. Code that clears paused therefore has to call
  // reloadData again, as seatDiceLayerDidFinished and mahjongLayerDidPlayedStartAnimate do.
  if (!data_ || paused) return;
  enteredOnce = true;
  checkUserInfo();
  if (seatName_ && data_->getName()) seatName_->setString(data_->getName()->getCString());
  PlayerData* a = data_->getA();
  PlayerData* b = data_->getB();
  reloadPlayers(a, b);
  if (data_->getIsPlaying()) {
    // reloadPlayers has just refreshed isHosting from the player's record, so it must run before
    // this line; clearUI hid the layer at the top.
    if (isHosting && hostLayer_) hostLayer_->setVisible(true);
  } else {
    if (a && selfReadyMark_) selfReadyMark_->setVisible(true);
    if (b && otherReadyMark_) otherReadyMark_->setVisible(true);
  }
  // Repeated on each full load so that the setting matches the hand after a restore too; during
  // play didTing keeps it in step.
  if (PlayerTiles* own = data_->getATiles()) table()->setShowBTiles(own->getIsTing());
  reloadDealerMarks();
  if (MahjongLayer* area = getMahjong()) {
    area->setData(data_);
    area->reloadData();
  }
}

// Relies on the null check in reloadData, because data_ is read here unguarded. Either player may
// be null: the profile strip is still given that null, while uid_, hosting, the ready state and
// the chat positions keep their earlier values.
void SeatScene::reloadPlayers(PlayerData* a, PlayerData* b) {
  if (SeatProfileLayer* own = getSelfInfo()) own->resetData(a);
  if (b && b->getRobot() && b->getIsHost()) {
    // Robots the client plays never stay hosting.
    PomeloManager::clearRequests();
    table()->requestCancelHost(b->getUid());
  }
  if (SeatProfileLayer* other = getOtherInfo()) other->resetData(b);
  if (a) {
    // Has to come before setSelfID below, which passes uid_ on to the chat layer.
    setUid(a->getUid());
    if (a->getIsReady() || data_->getIsPlaying()) {
      if (selfReadyMark_) selfReadyMark_->selected();
    } else {
      if (startBTN_) startBTN_->setVisible(true);
      if (selfReadyMark_) selfReadyMark_->unselected();
    }
    isHosting = a->getIsHost();
    if (ChatLayer* chat = getChat()) {
      chat->setSelfID(uid_);
      if (SeatProfileLayer* own = getSelfInfo(); own && own->getName()) {
        // The name's position is local to its strip. Adding the strip's x less half its width
        // turns it into a scene x for a centred strip: a name at 90 in a strip 160 wide placed at
        // 200 gives 90 + 200 - 80 = 210.
        const engine::Vec2 name = own->getName()->getPosition();
        chat->setACommonPos(
            {name.x + own->getPositionX() - own->getContentSize().width / 2, name.y + 50});
      }
    }
  }
  if (b) {
    if (otherReadyMark_) {
      if (b->getIsReady()) {
        otherReadyMark_->selected();
      } else {
        otherReadyMark_->unselected();
      }
    }
    if (ChatLayer* chat = getChat()) {
      if (SeatProfileLayer* other = getOtherInfo(); other && other->getName()) {
        // Here the bubble goes below the strip, so its height and a gap of 50 are taken off: a
        // name at y 20 in a strip 100 high placed at 600 gives 20 + 600 - 100 - 50 = 470.
        const engine::Vec2 name = other->getName()->getPosition();
        chat->setBCommonPos({name.x + other->getPositionX() - other->getContentSize().width / 2,
                             name.y + other->getPositionY() - other->getContentSize().height - 50});
      }
    }
    table()->setIsHelpB(b->getRobot());
  }
}

// The other seat's mark is the negation of the own one, so during play exactly one of the two is
// lit, and outside play neither. A dealer id that doesn't match the own player, or is missing,
// lights the other mark.
void SeatScene::reloadDealerMarks() {
  SeatProfileLayer* own = getSelfInfo();
  SeatProfileLayer* other = getOtherInfo();
  if (!own || !other || !data_) return;
  const bool playing = data_->getIsPlaying();
  PlayerData* a = data_->getA();
  const bool ownDeals = a && sameUid(data_->getDealerID(), a->getUid());
  if (own->getDealer()) own->getDealer()->setVisible(playing && ownDeals);
  if (other->getDealer()) other->getDealer()->setVisible(playing && !ownDeals);
}

// ------------------------------------------------------------ the log

void SeatScene::updateActionList(float) {
  // Returns before dirty is touched, so news that arrives during the dice and the deal is kept and
  // handled on the first tick after paused clears.
  if (paused) return;
  setActionList(nullptr);
  if (delayLabel_ && data_ && !data_->getIsPlaying() && PomeloManager::NetworkStatus > 1) {
    hideNetworkDelay();
  }
  if (!dirty) return;
  if (!data_) {
    dirty = false;
    return;
  }
  // A different model in the manager means the views show an old one. reloadData takes whatever
  // the manager holds, which can be null, hence the second check of data_ below.
  if (table()->getData() != data_.get()) reloadData();
  if (!data_) {
    dirty = false;
    return;
  }
  // Every dirty tick during play restarts the count, so it measures the time since the table last
  // had news. Outside play the watchdog stays off.
  watchdogArmed = data_->getIsPlaying();
  watchdogSeconds = 0;
  engine::Array* log = data_->getActionList();
  if (!log || log->count() == 0) {
    dirty = false;
    return;
  }
  setActionList(log);
  // Takes actions up to and including the first discard. With draw, discard and pass in the log,
  // this tick shows the draw and the discard, and the pass waits for the next tick.
  while (consumeLogFront()) {
  }
  // dirty is still true here, so the next tick resumes with what is left. Once the log has been
  // emptied, a later tick finds it empty and only then clears dirty.
  if (log->count() > 0) return;
  afterLogConsumed();
}

// Takes the front action of the log and shows it; whether the walk goes on
// (not after a discard, nor once the model was replaced under the walk).
bool SeatScene::consumeLogFront() {
  engine::Array* log = actionList_;
  if (!log || log->count() == 0) return false;
  // The owning pointer keeps the action alive once it is removed from the log, which may have held
  // the last reference to it.
  engine::RefPtr<ActionData> action(engine::as<ActionData>(log->firstObject()));
  // Removed before it is handled, so an action that handleAction rejects is dropped rather than
  // tried again, and the walk can't get stuck on it.
  log->removeObjectAtIndex(0);
  SeatData* shown = data_;
  if (action) handleAction(action);
  if (table()->getData() != shown) return false;
  return !(action && action->getType() == kActionTypeDiscard) && log->count() > 0;
}

// Decides what happens without a touch once the log is empty. A possible win stops here and leaves
// the win alert alone; a chance to call ting, kong, pong or chow waits for the player; with none
// of these the draw or kong draw is requested at once. While hosting, nothing is requested from
// here.
void SeatScene::afterLogConsumed() {
  if (MahjongLayer* area = getMahjong()) area->reloadActionMenu();
  PlayerTiles* own = data_ ? data_->getATiles() : nullptr;
  if (!own) return;
  if (own->getCanWin()) return;
  closeWinAlert();
  if (own->getCanTing() || own->getCanKong() || own->getCanPong() || own->getCanChow()) return;
  if (isHosting) return;
  // Read before the requests below, since they may change the hand. A hand that could only draw at
  // this point therefore doesn't discard in the same pass; its drawn tile goes out on a later one.
  const bool couldDiscard = own->getCanDiscard();
  if (own->getCanDraw()) {
    // The first tile of the action the model proposes is named in the request. With no action, no
    // tiles, or a first entry of another type, the request is sent without a tile.
    ActionData* chosen = data_->drawAIAction(uid_, true);
    MahjongTile* tile = chosen && chosen->getTiles() && chosen->getTiles()->count() > 0
                            ? engine::as<MahjongTile>(chosen->getTiles()->firstObject())
                            : nullptr;
    if (tile) {
      table()->requestDraw(uid_, tile);
    } else {
      table()->requestDraw(uid_);
    }
  } else if (own->getCanKongDraw()) {
    ActionData* chosen = data_->kongDrawAIAction(uid_, true);
    MahjongTile* tile = chosen && chosen->getTiles() && chosen->getTiles()->count() > 0
                            ? engine::as<MahjongTile>(chosen->getTiles()->firstObject())
                            : nullptr;
    if (tile) {
      table()->requestKongDraw(uid_, tile);
    } else {
      table()->requestKongDraw(uid_);
    }
  }
  // A ready hand discards the tile it drew without a touch.
  PlayerTiles* after = data_ ? data_->getATiles() : nullptr;
  // Tests the earlier couldDiscard against the hand as it is now, fetched again because the
  // requests may have replaced data_ or its tiles.
  if (couldDiscard && after && after->getIsTing() && after->getDrawTile()) {
    table()->requestDiscard(uid_, MahjongTile::creat(after->getDrawTile()));
  }
}

void SeatScene::handleAction(ActionData* action) {
  // While uid_ is unknown the two sides can't be told apart, so the action is dropped, as is one
  // with no actor or an empty id. consumeLogFront has already taken it off the log.
  if (!uid_ || !action || !action->getID() || action->getID()->length() == 0) return;
  engine::String* actor = action->getID();
  const bool isSelf = isOwnUid(actor);
  const ActionType type = action->getType();
  engine::Array* tiles = action->getTiles();
  const std::size_t count = tiles ? tiles->count() : 0;
  if (SeatTimeLayer* timer = getTimeLayer()) {
    timer->setNumber(kTurnSeconds);
    // True when the other side is to act next, because a discard passes the turn. An own draw
    // gives false and an own discard true; the other player's draw gives true and their discard
    // false.
    timer->setIsUp(!isSelf != (type == kActionTypeDiscard));
  }
  hideNetworkDelay();
  // Builds a tile from the log's entry, or gives null if the entry isn't a tile. Call it only
  // after needs has passed: tiles may be null or too short, and that isn't checked here.
  auto tileAt = [&](std::size_t i) -> MahjongTile* {
    auto* tile = engine::as<MahjongTile>(tiles->objectAtIndex(i));
    return tile ? MahjongTile::creat(tile) : nullptr;
  };
  // Demands the exact number, not a minimum. On a mismatch the case returns from handleAction, so
  // the mahjong layer doesn't see the action either.
  auto needs = [&](std::size_t wanted) {
    if (count == wanted) return true;
    engine::log("Warning: SeatScene::handleAction: action %d with %zu tiles", int(type), count);
    return false;
  };
  switch (type) {
    case kActionTypeDraw:
      if (!needs(1)) return;
      didDraw(actor, tileAt(0));
      break;
    case kActionTypeDiscard:
      if (!needs(1)) return;
      didDiscard(actor, tileAt(0));
      break;
    case kActionTypeChow: {
      if (!needs(3)) return;
      // The mean of three consecutive tiles is the middle one, in whatever order they come, while
      // the claimed tile is the first in the list. Tiles 5, 3, 4 sum to 12, so the meld is built
      // around 4 with 5 as the claimed tile.
      int sum = 0;
      for (std::size_t i = 0; i < 3; ++i) {
        auto* tile = engine::as<MahjongTile>(tiles->objectAtIndex(i));
        sum += tile ? tile->getTile() : 0;
      }
      MahjongTile* claimed = tileAt(0);
      if (!claimed) return;
      didChow(actor, Meld::createWithChow(MahjongTile::creat(short(sum / 3)), claimed));
      break;
    }
    case kActionTypePong:
      if (!needs(1)) return;
      didPong(actor, tileAt(0));
      break;
    case kActionTypeChowKong:
      if (!needs(1)) return;
      didChowKong(actor, tileAt(0));
      break;
    case kActionTypePongKong:
      if (!needs(1)) return;
      didPongKong(actor, tileAt(0));
      break;
    case kActionTypeConcealedKong:
      if (!needs(1)) return;
      didConcealedKong(actor, tileAt(0));
      break;
    case kActionTypeChowWin:
      if (!needs(1)) return;
      didChowWin(actor, tileAt(0));
      break;
    case kActionTypeDrawWin:
      if (!needs(1)) return;
      didDrawWin(actor, tileAt(0));
      break;
    case kActionTypeTing:
      didTing(actor);
      break;
    case kActionTypePass:
      didPass(actor);
      break;
    case kActionTypeConfirmWin:
      didConfirmWin(actor);
      break;
    case kActionTypeKongDraw:
      if (!needs(1)) return;
      didKongDraw(actor, tileAt(0));
      break;
    case kActionTypeRedouble:
      didRedouble(actor);
      break;
    default:
      break;
  }
  // The view gets the action after its did step, and types without a case of their own get here
  // too. Cases that returned early don't.
  if (MahjongLayer* area = getMahjong()) area->actionWithData(action);
}

// ------------------------------------------------------------ the did steps

void SeatScene::didDraw(engine::String*, MahjongTile*) {
  // The steps for draw, discard, chow, pong and the kongs all do just this: after any of these
  // moves the computer may be due to act, and the model decides whether it is.
  computerStep();
}
void SeatScene::didDiscard(engine::String*, MahjongTile*) {
  computerStep();
}
void SeatScene::didChow(engine::String*, Meld*) {
  computerStep();
}
void SeatScene::didPong(engine::String*, MahjongTile*) {
  computerStep();
}
void SeatScene::didChowKong(engine::String*, MahjongTile*) {
  computerStep();
}
void SeatScene::didPongKong(engine::String*, MahjongTile*) {
  computerStep();
}
void SeatScene::didConcealedKong(engine::String*, MahjongTile*) {
  computerStep();
}
// Goes through didDraw, so a change to the ordinary draw step applies to the kong draw as well.
void SeatScene::didKongDraw(engine::String* uid, MahjongTile* tile) {
  didDraw(uid, tile);
}

void SeatScene::didTing(engine::String* uid) {
  PlayerTiles* own = data_ ? data_->getATiles() : nullptr;
  if (isOwnUid(uid) && own) table()->setShowBTiles(own->getIsTing());
}

void SeatScene::didChowWin(engine::String*, MahjongTile*) {
  handOver = true;
  // handleAction has just set a full turn on the timer, so this has to come after it. No computer
  // step follows, as the hand has ended.
  if (SeatTimeLayer* timer = getTimeLayer()) timer->setNumber(0);
}

void SeatScene::didDrawWin(engine::String*, MahjongTile*) {
  handOver = true;
  if (SeatTimeLayer* timer = getTimeLayer()) timer->setNumber(0);
}

void SeatScene::didRedouble(engine::String*) {
  closeWinAlert();
  computerStep();
}

void SeatScene::didPass(engine::String*) {}

// ------------------------------------------------------------ start of a hand

void SeatScene::didReadyBegin(engine::String* uid) {
  // The own ready mark needs no change here, because requestReadyBegin switched it when the
  // request was sent.
  if (isOwnUid(uid)) {
    if (startBTN_) startBTN_->setVisible(false);
    return;
  }
  PlayerData* b = data_ ? data_->getB() : nullptr;
  if (b && sameUid(uid, b->getUid()) && otherReadyMark_) {
    otherReadyMark_->setVisible(true);
    otherReadyMark_->selected();
  }
}

// Opens the start sequence: showDice, then seatDiceLayerDidFinished, the mahjong layer's deal
// animation and mahjongLayerDidPlayedStartAnimate, which clears paused and draws the table.
// didStartGame runs beside this chain on its own delay.
void SeatScene::handleStartGame(engine::Ref*) {
  if (SeatData* model = table()->getData()) {
    const char* room = model->getName() ? model->getName()->getCString() : "";
    if (table()->getType() == kHallTypeAlone) report("single_round", room);
    if (table()->getType() == kHallTypeOnline) report("2player_round", room);
  }
  dirty = false;
  if (startBTN_) startBTN_->setVisible(false);
  if (selfReadyMark_) selfReadyMark_->setVisible(false);
  if (otherReadyMark_) otherReadyMark_->setVisible(false);
  paused = true;
  showDice();
  // A repeated start notice restarts the delay instead of adding to one already running.
  unschedule(&SeatScene::didStartGame);
  // A load still pending from entering the scene would swap data_ and run clearUI in the middle of
  // the start sequence.
  unschedule(&SeatScene::reloadData);
  scheduleOnce(&SeatScene::didStartGame, kStartDelay);
}

void SeatScene::showDice() {
  SeatData* model = table()->getData();
  PlayerData* a = model ? model->getA() : nullptr;
  PlayerData* b = model ? model->getB() : nullptr;
  for (auto [strip, player] : {std::pair{getSelfInfo(), a}, std::pair{getOtherInfo(), b}}) {
    if (!strip) continue;
    strip->resetData(player);
    // The dealer stays hidden until the dice have finished; seatDiceLayerDidFinished shows the
    // mark again.
    if (strip->getDealer()) strip->getDealer()->setVisible(false);
  }
  paused = true;
  // A start that arrives during an earlier roll replaces that roll, so two dice layers are never
  // kept at once.
  if (dice_) dice_->removeFromParent();
  dice_ = nullptr;
  SeatDiceLayer* dice =
      SeatDiceLayer::create(model ? model->getDice1() : 1, model ? model->getDice2() : 1);
  if (!dice) return;
  dice->setDelegate(this);
  addChild(dice);
  dice_ = dice;
}

void SeatScene::seatDiceLayerDidFinished(SeatDiceLayer* layer) {
  if (layer) layer->removeFromParent();
  // A layer left from an earlier roll must not clear the pointer to the current one.
  if (layer == dice_) dice_ = nullptr;
  SeatData* model = table()->getData();
  MahjongLayer* area = getMahjong();
  PlayerTiles* ownTiles = model ? model->getATiles() : nullptr;
  PlayerTiles* otherTiles = model ? model->getBTiles() : nullptr;
  // Without the model, both hands and the mahjong layer there is no deal to animate, and so no end
  // of animation to clear paused. It is cleared here instead, and the table is drawn directly.
  if (!model || !area || !ownTiles || !otherTiles) {
    paused = false;
    reloadData();
    return;
  }
  PlayerData* a = model->getA();
  if (SeatProfileLayer* own = getSelfInfo()) own->resetData(a);
  const bool ownDeals = a && sameUid(model->getDealerID(), a->getUid());
  if (SeatProfileLayer* own = getSelfInfo(); own && own->getDealer()) {
    own->getDealer()->setVisible(ownDeals);
  }
  if (SeatProfileLayer* other = getOtherInfo(); other && other->getDealer()) {
    PlayerData* b = model->getB();
    other->getDealer()->setVisible(b && sameUid(model->getDealerID(), b->getUid()));
  }
  // paused is still set at this point; mahjongLayerDidPlayedStartAnimate clears it.
  area->showDrawTilesAnimate(ownTiles->getHandTiles(), otherTiles->getHandTiles());
}

void SeatScene::didStartGame(float) {
  engine::String* path = SettingDataManager::sharedManager()->getCurLangSoundPath("start.mp3");
  if (path) engine::AudioEngine::getInstance()->playEffect(path->getCString());
  // If the deal is still running, paused limits this to hiding marks and refreshing data_. Setting
  // dirty afterwards makes the first free tick walk the log, which handleStartGame had put off.
  reloadData();
  dirty = true;
}

void SeatScene::mahjongLayerDidPlayedStartAnimate(MahjongLayer*) {
  paused = false;
  reloadData();
}

void SeatScene::mahjongLayerDidDoneAction(MahjongLayer*, ActionData* action) {
  if (action) table()->requestWithAction(action);
}

void SeatScene::mahjongLayerDidPlayedAnimate(MahjongLayer*, SeatAnimateType type, bool) {
  // The settlement waits for the win animation rather than for the win action, so it doesn't cover
  // the tiles while they are being shown.
  if (type == kSeatAnimateTypeWin) showSettlementLayer();
}

// ------------------------------------------------------------ players

void SeatScene::addPlayer(PlayerData* player) {
  // Only the views change here, not data_. The own player is ignored, and so is anyone who arrives
  // before the table and uid_ are known.
  if (!player || !player->getUid() || !data_ || !uid_ || isOwnUid(player->getUid())) return;
  SeatProfileLayer* other = getOtherInfo();
  // A repeated notice for the player already shown changes nothing, not even the ready mark.
  if (other && other->getData() && sameUid(other->getData()->getUid(), player->getUid())) return;
  if (otherReadyMark_) {
    otherReadyMark_->setVisible(true);
    if (player->getIsReady()) {
      otherReadyMark_->selected();
    } else {
      otherReadyMark_->unselected();
    }
  }
  if (other) other->resetData(player);
  checkUserInfo();
}

void SeatScene::handleGetPlayerInfo(engine::Ref* object) {
  auto* player = engine::as<PlayerData>(object);
  if (!player) return;
  if (data_) {
    PlayerData* a = data_->getA();
    // The uid decides the seat: a match replaces the own player, and anyone else is taken as the
    // other one. For the own player isHosting and uid_ are renewed too, as in reloadPlayers, since
    // later checks read those and not the record.
    if (a && sameUid(a->getUid(), player->getUid())) {
      data_->addPlayer(player);
      data_->setA(player);
      isHosting = player->getIsHost();
      setUid(player->getUid());
      if (SeatProfileLayer* own = getSelfInfo()) own->resetData(player);
    } else {
      data_->addPlayer(player);
      data_->setB(player);
      if (SeatProfileLayer* other = getOtherInfo()) other->resetData(player);
    }
  }
  checkUserInfo();
}

// ------------------------------------------------------------ notification handlers

void SeatScene::handleEnterSeat(engine::Ref*) {
  hideLoading();
  // reloadData sets enteredOnce as well, so this reloads only a table that was loaded or entered
  // before. The first entry is left to the scheduled load, or to the tick that dirty sets off.
  if (enteredOnce) reloadData();
  enteredOnce = true;
  dirty = true;
  disarmWatchdog();
}

void SeatScene::handleExitSeat(engine::Ref* object) {
  hideLoading();
  engine::String* leaving = uidOf(object);
  // No uid means the own seat was left. Another player's uid keeps the scene open.
  if (leaving && !isOwnUid(leaving)) return;
  exitSeatScene();
}

void SeatScene::handleForceExitSeat(engine::Ref* object) {
  handleExitSeat(object);
}
void SeatScene::handleRestore(engine::Ref*) {
  // Enough for a replaced model too, since updateActionList compares the manager's model with
  // data_ and reloads when they differ.
  dirty = true;
}
void SeatScene::handleDrawTreature(engine::Ref*) {
  tmpBlood_ = -1;
}

void SeatScene::handleOnAddPlayer(engine::Ref* object) {
  if (auto* player = engine::as<PlayerData>(object)) addPlayer(player);
}

void SeatScene::handleOnLeavePlayer(engine::Ref* object) {
  if (engine::String* uid = uidOf(object)) leavePlayer(uid);
}

void SeatScene::handleOnReadyPlay(engine::Ref* object) {
  if (engine::String* uid = uidOf(object)) didReadyBegin(uid);
}

void SeatScene::handleOnStartGame(engine::Ref*) {
  requestStartGame();
}
// This and the move handlers down to handleOnKongDraw only mark the log as changed. The actions
// are shown in log order by the tick, and several notices between two ticks cost a single walk.
void SeatScene::handleOnDraw(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnDiscard(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnChow(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnPong(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnChowKong(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnPongKong(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnConcealedKong(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnTing(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnRedouble(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnPass(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnConfirmWin(engine::Ref*) {
  dirty = true;
}
void SeatScene::handleOnKongDraw(engine::Ref*) {
  dirty = true;
}

void SeatScene::handleOnChowWin(engine::Ref*) {
  dirty = true;
  // Set at once rather than when the log is walked, so the hand already counts as over while the
  // win is still waiting in the log.
  handOver = true;
}

void SeatScene::handleOnDrawWin(engine::Ref*) {
  dirty = true;
  handOver = true;
}

void SeatScene::handleOnFlow(engine::Ref*) {
  // Handled directly instead of through dirty and the log, as handleAction has no case for it.
  didFlow();
}

void SeatScene::handleOnHosting(engine::Ref* object) {
  if (engine::String* uid = uidOf(object)) didHosting(uid);
}

void SeatScene::handleOnCancelHost(engine::Ref* object) {
  if (engine::String* uid = uidOf(object)) didCancelHost(uid);
}

// The computer's pacing and chat (updateAIAction, updateAIChat) are in
// SeatSceneComputer.cpp.

void SeatScene::updateCanChat(float) {
  // Raised by a repeating tick and not timed from the last message, so once the flag is cleared it
  // comes back after anything up to one kChatTick.
  canChat = true;
}
