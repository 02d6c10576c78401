/*
 * Runs the online table on top of SeatScene: it adds the task card and stamps, the change-table
 * button, the gold and blood guides and a robot opponent for an empty seat. Most of the work hangs
 * on reloadData, which refreshes the pieces from the table model and ends in checkUserInfo, where
 * the guides and the robot steps are decided. Requests go out through the shared SeatDataManager,
 * and later reloads show their results. Because reloads repeat, one-shot flags and the remembered
 * blood value keep guides and timers from being started again. The robot steps are timers that
 * unschedule themselves when they fire and check the model again before they ask for anything.
 */
#include "table/OnlineSeatScene.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/GoodsData.h"
#include "data/HallData.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/CallFuncN.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/Sequence.h"
#include "engine/scene/Show.h"
#include "game/PlayerTiles.h"
#include "game/SeatDataManager.h"
#include "game/SettlementData.h"
#include "table/SeatActivityLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatTimeLayer.h"
#include "table/SettlementLayer.h"
#include "ui/ButtonHelper.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyMenuItemSprite.h"
#include "ui/KyNetworkStatusLayer.h"

// Static, so building the scene again in the same run does not bring these two guides back. The
// guide for full blood keeps its flag in UserDefault instead.
bool OnlineSeatScene::didShowBloodGuide7 = false;
bool OnlineSeatScene::didShowBloodGuide8 = false;

namespace {

constexpr const char* kDelayText = "您的网络有延迟，请稍候...";
constexpr const char* kLeavingText = "正在请求离开牌桌...";
constexpr const char* kCancelTitle = " 取   消 ";
constexpr const char* kComeBackTitle = "我来了";

SeatDataManager* table() {
  return SeatDataManager::sharedManager();
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// A missing uid matches nothing, not even another missing one.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->isEqual(b);
}

engine::MenuItem* readyMark() {
  engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName("readynot.png");
  engine::Sprite* selected = engine::Sprite::createWithSpriteFrameName("ready.png");
  return KyMenuItemSprite::create(normal, selected, nullptr);
}

// A random whole number of seconds from `from` to `from + spread - 1`.
float randomSeconds(long from, long spread) {
  // The remainder runs from 0 to spread - 1: (1, 3) gives 1, 2 or 3 and (5, 10) gives 5 to 14. A
  // spread of 0 would divide by zero.
  return float(lrand48() % spread + from);
}

}  // namespace

OnlineSeatScene* OnlineSeatScene::create() {
  auto* scene = new OnlineSeatScene();
  return engine::finishCreate(scene, scene->init());
}

OnlineSeatScene::~OnlineSeatScene() {
  setTaskLayer(nullptr);
  setSelfAchieveTask(nullptr);
  setOtherAchieveTask(nullptr);
  setChangeSeatBTN(nullptr);
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool OnlineSeatScene::init() {
  if (!SeatScene::init()) return false;
  sceneName = "OnlineSeatScene";
  backgroundMusic = "seat_bg.mp3";
  buildTaskPieces();
  buildStrips();
  buildButtons();
  buildReadyMarks();
  buildSidePanels();
  buildDelayBanner();
  // The banner and its label are built without being hidden, so this has to come after
  // buildDelayBanner.
  hideNetworkDelay();
  return true;
}

// ------------------------------------------------------------ building

void OnlineSeatScene::buildTaskPieces() {
  const engine::Size visible = visibleSize();
  if (SeatTaskLayer* card = SeatTaskLayer::create()) {
    card->setPosition(80, visible.height / 2 + 55);
    // Hidden until a reload finds a task while a hand is being played.
    card->setVisible(false);
    addChild(card, 1);
    setTaskLayer(card);
  }
  if (engine::Sprite* own = engine::Sprite::createWithSpriteFrameName("dacheng.png")) {
    own->setPosition(130, visible.height / 2);
    own->setVisible(false);
    addChild(own, 2);
    setSelfAchieveTask(own);
  }
  if (engine::Sprite* other = engine::Sprite::createWithSpriteFrameName("dacheng.png")) {
    other->setPosition(130, visible.height / 2 + 110);
    other->setVisible(false);
    addChild(other, 2);
    setOtherAchieveTask(other);
  }
}

void OnlineSeatScene::buildStrips() {
  const engine::Size visible = visibleSize();
  if (SeatProfileLayer* own = SeatProfileLayer::create(nullptr, kHallTypeOnline, true, false)) {
    own->ignoreAnchorPointForPosition(false);
    // Anchored at the middle of its bottom edge; ownStripPoint relies on this when it works out
    // the strip's left edge.
    own->setAnchorPoint({0.5f, 0});
    own->setPosition((visible.width - 80) / 2, 0);
    own->setDelegate(this);
    addChild(own, 11);
    setSelfInfo(own);
  }
  if (SeatProfileLayer* other = SeatProfileLayer::create(nullptr, kHallTypeOnline, false, false)) {
    other->ignoreAnchorPointForPosition(false);
    other->setAnchorPoint({0.5f, 1});
    other->setPosition((visible.width - 80) / 2, visible.height);
    other->setDelegate(this);
    addChild(other, 3);
    setOtherInfo(other);
  }
}

void OnlineSeatScene::buildButtons() {
  const engine::Size visible = visibleSize();
  if (KyControlButton* ready = ButtonHelper::createGreenFrameButton("准      备", nullptr)) {
    ready->setPreferredSize({kButtonWidth, ready->getPreferredSize().height});
    ready->ignoreAnchorPointForPosition(false);
    ready->setAnchorPoint({0.5f, 0.5f});
    ready->setPosition(visible.width / 2 + kButtonOffset, visible.height / 2 - 50);
    ready->addTargetWithActionForControlEvents(static_cast<SeatScene*>(this),
                                               &SeatScene::startOnClick,
                                               engine::ControlEvent::kTouchUpInside);
    ready->setVisible(false);
    addChild(ready, 3);
    setStartBTN(ready);
  }
  if (KyControlButton* change = ButtonHelper::createYellowFrameButton("换      桌", nullptr)) {
    change->setPreferredSize({kButtonWidth, change->getPreferredSize().height});
    change->ignoreAnchorPointForPosition(false);
    change->setAnchorPoint({0.5f, 0.5f});
    // Left of the centre, as a pair with the ready button on the right. placeChangeSeat moves it
    // to the middle once the player is ready.
    change->setPosition(visible.width / 2 - kButtonOffset, visible.height / 2 - 50);
    change->addTargetWithActionForControlEvents(this, &OnlineSeatScene::changeSeatOnClick,
                                                engine::ControlEvent::kTouchUpInside);
    change->setVisible(false);
    addChild(change, 3);
    setChangeSeatBTN(change);
  }
}

void OnlineSeatScene::buildReadyMarks() {
  const engine::Size visible = visibleSize();
  // The marks show a state and take no touches: they sit in no menu.
  if (engine::MenuItem* own = readyMark()) {
    own->setAnchorPoint({0.5f, 0.5f});
    own->setPosition(visible.width / 2, 120);
    own->setVisible(false);
    addChild(own, 3);
    setSelfReadyMark(own);
  }
  if (engine::MenuItem* other = readyMark()) {
    other->setAnchorPoint({0.5f, 0.5f});
    other->setPosition(visible.width / 2, visible.height - 120);
    other->setVisible(false);
    addChild(other, 3);
    setOtherReadyMark(other);
  }
}

void OnlineSeatScene::buildSidePanels() {
  const engine::Size visible = visibleSize();
  if (KyNetworkStatusLayer* signal = KyNetworkStatusLayer::create()) addChild(signal, 3);
  if (SeatActivityLayer* panel = SeatActivityLayer::create({200, 165})) {
    panel->setPosition(visible.width - 11, visible.height / 2 + 30);
    addChild(panel, 5);
    setActivity(panel);
  }
}

void OnlineSeatScene::buildDelayBanner() {
  const engine::Size visible = visibleSize();
  engine::Label* label = engine::Label::create(kDelayText, ButtonHelper::kFontName, 22);
  label->setColor({28, 28, 28});
  label->setPosition(visible.width / 2, 142);
  addChild(label, 5);
  setDelayLabel(label);
  if (engine::Scale9Sprite* banner =
          engine::Scale9Sprite::createWithSpriteFrameName("network_delay_bg.png", {160, 1, 2, 1})) {
    // The label width plus 160, but at least 322: a label 200 wide gives 360, one 150 wide still
    // gives 322.
    banner->setPreferredSize({std::max(322.0f, label->getContentSize().width + 160), 30});
    banner->setPosition(visible.width / 2, 142);
    addChild(banner, 4);
    setDelayBG(banner);
  }
}

// ------------------------------------------------------------ entry and leaving

void OnlineSeatScene::onEnter() {
  SeatScene::onEnter();
  table()->setType(kHallTypeOnline);
  engine::NotificationCenter* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &OnlineSeatScene::handleOnAchieveTask,
                      SeatDataManager::kDidAchieveTask);
  centre->addObserver(this, &OnlineSeatScene::handleSettlementGame,
                      SeatDataManager::kDidSettlementGame);
  centre->addObserver(this, &OnlineSeatScene::handleNetwordDelay, SeatTimeLayer::kNetworkDelay);
  // Repeats for as long as the scene keeps its timers; exitSeatScene stops it along with the robot
  // steps.
  schedule(&SeatScene::updateNeedRestore, kWatchdogTick);
}

void OnlineSeatScene::exitSeatScene() {
  // Timers go first, so that no watchdog tick or robot step sends a request while the scene is
  // being left.
  unscheduleAllSelectors();
  showOnlineScene(true);
}

void OnlineSeatScene::handleLogin(engine::Ref* object) {
  SeatScene::handleLogin(object);
  showQuickStart(nullptr, nullptr);
}

void OnlineSeatScene::handleNetwordDelay(engine::Ref*) {
  showNetworkDelayWith(kNetworkDelayGuide);
}

// Pending robot steps belong to the old table and are dropped before a new one is sought. Setting
// the count to 0 also lifts the -1 that requestRobot leaves behind once it has given up.
void OnlineSeatScene::changeSeatOnClick(engine::Ref*, engine::ControlEvent) {
  cancelRobotSteps();
  robotRequestCount = 0;
  showQuickStart("正在快速换桌...", nullptr);
  report("2player_changetable", roomName().c_str());
}

// Empty when there is no model or the table has no name, so callers can use the result without a
// check.
std::string OnlineSeatScene::roomName() const {
  SeatData* model = table()->getData();
  return model && model->getName() ? model->getName()->getString() : std::string();
}

void OnlineSeatScene::requestLeaveTable() {
  showLoading(visibleCentre(), true, kLeavingText);
  requestExitSeat();
}

// ------------------------------------------------------------ getting ready

void OnlineSeatScene::offerGold(std::int64_t shortfall, KyGuideType offer,
                                KyGuideType withoutGoods) {
  StoreDataManager* store = StoreDataManager::sharedManager();
  // The shortfall picks the goods to offer. When the store has none for it, the guide without an
  // offer is shown instead.
  GoodsData* goods = store->goodsDataWithDelta(shortfall);
  if (!goods) {
    showGuide(withoutGoods, nullptr, nullptr);
    return;
  }
  // The order matters, as the guide receives the values as a plain list: price with two decimals,
  // title, description.
  engine::Array* values = engine::Array::createWithObjects(
      {engine::String::createWithFormat("%.2f", static_cast<double>(goods->getRMB())),
       goods->getUITitle(), goods->getUIDesc()});
  if (store->isClearQuickCharge()) {
    // The cancel title has to be this constant: guideButtonOnClicked compares titles and leaves
    // the table when it finds it.
    showGuide(offer, false, kCancelTitle, "充   值", values, goods);
  } else {
    showGuide(offer, true, " 确   认 ", nullptr, values, goods);
  }
}

void OnlineSeatScene::startOnClick(engine::Ref*, engine::ControlEvent) {
  // A new hand may show one blood guide again.
  bloodGuideShown = false;
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (!a) return;
  const std::int64_t gold = a->getGold();
  if (gold < model->getMinGold()) {
    // With a minimum of 1000 and 400 gold, the offer is looked up for 600.
    offerGold(model->getMinGold() - gold, kGoldShortOfferGuide, kGoldShortGuide);
    return;
  }
  // A negative maximum means the table has no upper limit.
  if (model->getMaxGold() >= 0 && gold > model->getMaxGold()) {
    showGuide(kGoldAboveGuide, nullptr, nullptr);
    return;
  }
  const engine::Size visible = visibleSize();
  if (KyControlButton* ready = getStartBTN()) ready->setVisible(false);
  // The ready button has just gone, so the remaining one takes the middle at once, without waiting
  // for the next reload.
  if (changeSeatBTN_) changeSeatBTN_->setPosition(visible.width / 2, visible.height / 2 - 50);
  requestReadyBegin();
}

// ------------------------------------------------------------ reload

void OnlineSeatScene::clearUI() {
  SeatScene::clearUI();
  if (selfAchieveTask_) selfAchieveTask_->setVisible(false);
  if (otherAchieveTask_) otherAchieveTask_->setVisible(false);
}

// Visible between hands. The place follows the ready state: in the middle when A is ready, since
// the ready button is then gone, otherwise kButtonOffset to the left of it.
void OnlineSeatScene::placeChangeSeat(PlayerData* a) {
  SeatData* model = getData();
  if (!changeSeatBTN_ || !model || !a) return;
  const engine::Size visible = visibleSize();
  changeSeatBTN_->setVisible(!model->getIsPlaying());
  changeSeatBTN_->setPosition(
      a->getIsReady() ? visible.width / 2 : visible.width / 2 - kButtonOffset,
      visible.height / 2 - 50);
}

void OnlineSeatScene::reloadData(float dt) {
  SeatScene::reloadData(dt);
  SeatData* model = getData();
  if (!model) return;
  if (taskLayer_) {
    SeatTaskData* task = model->getTaskData();
    const bool shown = task && model->getIsPlaying();
    taskLayer_->setVisible(shown);
    // The card is given its task only while shown, so resetData never receives null here.
    if (shown) taskLayer_->resetData(task);
  }
  placeChangeSeat(model->getA());
  // While a stamp is flying its visibility belongs to the animation; a reload in that time would
  // otherwise show or hide it halfway. The task status is applied by a later reload, once the flag
  // is set again.
  if (PlayerTiles* own = model->getATiles(); own && selfStampIdle) {
    if (selfAchieveTask_) selfAchieveTask_->setVisible(own->getTaskStatus());
    // Own tiles on the table mean a hand was dealt, so the robot requests start counting from zero
    // for the next empty seat.
    robotRequestCount = 0;
  }
  if (PlayerTiles* other = model->getBTiles(); other && otherStampIdle) {
    if (otherAchieveTask_) otherAchieveTask_->setVisible(other->getTaskStatus());
  }
  // Comes last, as it may put guides over pieces that should already show the new state.
  checkUserInfo();
}

void OnlineSeatScene::didReadyBegin(engine::String* uid) {
  SeatScene::didReadyBegin(uid);
  SeatData* model = getData();
  if (!changeSeatBTN_ || !model) return;
  engine::MenuItem* own = getSelfReadyMark();
  engine::MenuItem* other = getOtherReadyMark();
  // A mark counts as ready when it is both visible and selected, the selected picture being the
  // ready one. With both ready the hand is about to start, and neither button may be pressed any
  // more.
  const bool bothReady = own && other && own->isVisible() && own->isSelected() &&
                         other->isVisible() && other->isSelected();
  if (bothReady) {
    changeSeatBTN_->setVisible(false);
    if (KyControlButton* ready = getStartBTN()) ready->setVisible(false);
    return;
  }
  placeChangeSeat(model->getA());
}

// ------------------------------------------------------------ checks after every reload

void OnlineSeatScene::checkUserInfo() {
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (!a) return;
  // One-shot: the flag is cleared before the check, so the reloads that follow do not repeat the
  // guide. Choosing to continue after a settlement sets it again.
  if (checkGoldOnReload) {
    checkGoldOnReload = false;
    checkGoldLimits(a);
  }
  checkBloodMilestones(a);
  UserDataManager* user = UserDataManager::sharedManager();
  // Read before the welcome clears it: the first game's robot comes at once.
  const bool newAccount = user->getIsFirstPlayer();
  if (newAccount) {
    user->setIsFirstPlayer(false);
    showGuide(kFirstGameGuide, nullptr, nullptr);
  }
  handleOpponent(model->getB(), newAccount);
}

void OnlineSeatScene::checkGoldLimits(PlayerData* a) {
  SeatData* model = getData();
  const std::int64_t gold = a->getGold();
  // Tested first because an empty purse is usually below the minimum too and has guides of its
  // own. The shortfall passed is 0 here, not the distance to the minimum.
  if (gold == 0) {
    offerGold(0, kNoGoldOfferGuide, kNoGoldGuide);
  } else if (gold < model->getMinGold()) {
    offerGold(model->getMinGold() - gold, kGoldShortOfferGuide, kGoldShortGuide);
  } else if (model->getMaxGold() >= 0 && gold > model->getMaxGold()) {
    showGuide(kGoldAboveGuide, nullptr, nullptr);
  }
}

// Compares the blood with the value remembered from the last check and shows a guide when it has
// risen past a mark. A remembered value below 0 means there is nothing to compare with yet.
// bloodGuideShown limits this to one guide until the player presses ready again.
void OnlineSeatScene::checkBloodMilestones(PlayerData* a) {
  const int blood = a->getRedBlood();
  const int before = getTmpBlood();
  if (!bloodGuideShown && before >= 0 && blood > before) {
    // While the full-blood flag is set the other two guides cannot appear, even if this rise does
    // not reach full. With the flag off, 20 to 30 shows the first of them, and 20 to 46 skips it,
    // since 46 is above 44, and shows the second.
    if (getIsShowBloodFull()) {
      if (before <= 49 && blood == SeatProfileLayer::kBloodFull) {
        setIsShowBloodFull(false);
        engine::UserDefault::getInstance()->setBoolForKey(kBloodFullGuideKey, false);
        bloodGuideShown = true;
        showGuide(kBloodFullGuide, nullptr, nullptr);
      }
    } else if (!didShowBloodGuide7 && before <= 24 && blood >= 25 && blood <= 44) {
      didShowBloodGuide7 = true;
      bloodGuideShown = true;
      showGuide(kBlood25Guide, nullptr, nullptr);
    } else if (!didShowBloodGuide8 && before <= 44 && blood >= 45 && blood <= 49) {
      didShowBloodGuide8 = true;
      bloodGuideShown = true;
      showGuide(kBlood45Guide, nullptr, nullptr);
    }
  }
  // Stored whether or not a guide was shown, so the same rise is not counted again at the next
  // reload.
  setTmpBlood(blood);
}

// ------------------------------------------------------------ tasks

void OnlineSeatScene::handleOnAchieveTask(engine::Ref* object) {
  // The notification carries the uid of the player who achieved the task; one that is not the own
  // uid is taken as the opponent's.
  auto* who = engine::as<engine::String>(object);
  if (!who || !getUid()) return;
  const engine::Size visible = visibleSize();
  const bool own = sameUid(who, getUid());
  engine::Sprite* stamp = own ? selfAchieveTask_.get() : otherAchieveTask_.get();
  // From here until the flight ends, reloadData leaves this stamp alone.
  if (own) {
    selfStampIdle = false;
  } else {
    otherStampIdle = false;
  }
  if (!stamp) return;
  const engine::Vec2 place(130, own ? visible.height / 2 : visible.height / 2 + 110);
  // A second notification may arrive during a flight. The old run is stopped, and the stamp starts
  // over hidden in the centre, to be shown by the first step of the sequence.
  stamp->stopAllActions();
  stamp->setVisible(false);
  stamp->setPosition(visibleCentre());
  stamp->runAction(engine::Sequence::create(
      {engine::Show::create(), engine::MoveTo::create(kStampFlight, place),
       engine::CallFuncN::create([this](engine::Node* node) { didPlayerAchieveAnimate(node); })}));
}

void OnlineSeatScene::didPlayerAchieveAnimate(engine::Node*) {
  selfStampIdle = true;
  otherStampIdle = true;
}

// ------------------------------------------------------------ hand over

void OnlineSeatScene::didChowWin(engine::String* uid, MahjongTile* tile) {
  SeatScene::didChowWin(uid, tile);
}

void OnlineSeatScene::didDrawWin(engine::String* uid, MahjongTile* tile) {
  SeatScene::didDrawWin(uid, tile);
}

void OnlineSeatScene::showSettlementLayer() {
  SeatScene::showSettlementLayer();
  SettlementLayer* screen = getSettlement();
  SettlementData* result = screen ? screen->getData() : nullptr;
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (!result || !a) return;
  // A winner still has to choose between gold and blood, and the refresh follows when the
  // settlement is reported. A loser has no choice to make, so the new figures are requested now.
  // Without a winner the uids do not match, and the request goes out as well.
  if (sameUid(result->getWinPlayerID(), result->getSelfID())) return;
  // Kept from before the refresh, so that checkBloodMilestones can see what the new figures add.
  setTmpBlood(a->getRedBlood());
  UserDataManager::sharedManager()->requestPlayerInfoWithUserID(
      a->getUid() ? a->getUid()->getCString() : nullptr);
}

// The counterpart of the refresh in showSettlementLayer, run once the manager reports the
// settlement. The old blood is remembered before the new figures are requested.
void OnlineSeatScene::handleSettlementGame(engine::Ref*) {
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (!a || !a->getUid()) return;
  setTmpBlood(a->getRedBlood());
  UserDataManager::sharedManager()->requestPlayerInfoWithUserID(a->getUid()->getCString());
}

// Turns a place inside the own strip into one in the scene. The strip's x is its middle, so half
// its width is taken off first: a strip 800 wide at x 440 starts at 40, and a part at 100 lies at
// 140. The strip must exist, which the caller checks.
engine::Vec2 OnlineSeatScene::ownStripPoint(engine::Node* part) const {
  SeatProfileLayer* strip = getSelfInfo();
  return {strip->getPositionX() - strip->getContentSize().width / 2 + part->getPositionX(),
          strip->getPositionY() + part->getPositionY()};
}

void OnlineSeatScene::settlementDidSelectedGetMoney(SettlementLayer* layer) {
  SettlementData* result = layer ? layer->getData() : nullptr;
  if (!result) return;
  // The last argument carries the choice: 1 for gold here, 0 for blood in
  // settlementDidSelectedGetBlood.
  requestSettlement(result->getWinPlayerID(), result->getAllPoint(), 1);
  // Used when the strip or its gold icon is missing, so the animation still has somewhere to go.
  engine::Vec2 target(700, 50);
  if (SeatProfileLayer* strip = getSelfInfo()) {
    if (engine::Sprite* icon = strip->getGoldIcon()) target = ownStripPoint(icon);
    // The strip counts up at once from its own figure, without waiting for the answer to the
    // request.
    strip->updateGold(strip->getGoldInt() + result->allScore(), kStripUpdate);
  }
  layer->runGetMoneyAnimation(target);
  report("2player_money");
}

void OnlineSeatScene::settlementDidSelectedGetBlood(SettlementLayer* layer) {
  SettlementData* result = layer ? layer->getData() : nullptr;
  if (!result) return;
  requestSettlement(result->getWinPlayerID(), result->getAllPoint(), 0);
  engine::Vec2 target(visibleSize().width / 2, 10);
  if (SeatProfileLayer* strip = getSelfInfo()) {
    if (engine::Scale9Sprite* bar = strip->getBlood()) {
      engine::Node* group = bar->getParent();
      // The bar may sit in a group inside the strip, whose offset must be added. If its parent is
      // the strip itself the offset is zero, or the strip's position would be counted twice.
      const engine::Vec2 groupAt = group && group != strip ? group->getPosition() : engine::Vec2();
      target = {strip->getPositionX() - strip->getContentSize().width / 2 + bar->getPositionX() +
                    bar->getContentSize().width + groupAt.x,
                strip->getPositionY() + bar->getPositionY() + groupAt.y};
    }
    // The gain stops at full: whatever would go beyond kBloodFull is not shown.
    strip->updateBlood(
        std::min(strip->getBloodInt() + result->allBlood(), SeatProfileLayer::kBloodFull),
        kStripUpdate);
  }
  layer->runGetBloodAnimation(target);
  // The bridge may be absent, and then nothing is reported. The amount is a product: 8 points,
  // doubled, with a mission reward of 3 give 48.
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    bridge->absorb("blood",
                   result->getAllPoint() * result->getDoubleTimes() * result->getMissionReward(),
                   result->getPerPoint());
  }
}

void OnlineSeatScene::settlementDidSelectedContinue(SettlementLayer* layer) {
  SeatScene::settlementDidSelectedContinue(layer);
  // Set before the restore is requested, so the reload it brings checks the gold against the
  // table's limits.
  checkGoldOnReload = true;
  table()->requestRestore();
  report("2player_again");
}

// ------------------------------------------------------------ guides

void OnlineSeatScene::guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) {
  // Buttons are told apart by their title, so the titles given to a guide must equal the constants
  // exactly, spaces included. A sender that is no button yields an empty title and goes straight
  // to the base class.
  auto* button = engine::as<engine::ControlButton>(sender);
  const std::string title =
      button ? button->getTitleForState(engine::ControlState::kNormal) : std::string();
  if (title == kComeBackTitle) {
    // Coming back allows robot requests again, even after they had stopped at -1.
    robotRequestCount = 0;
    showQuickStart("正在回到牌桌...", nullptr);
  } else if (title == kCancelTitle) {
    requestLeaveTable();
  }
  SeatScene::guideButtonOnClicked(guide, sender);
}

void OnlineSeatScene::guideCancelOnClick(KyGuideLayer* guide) {
  const int tag = guide ? guide->getTag() : 0;
  // Closing one of these guides means the player does not meet the gold limits, so the seat is
  // given up. Other guides just go to the base class.
  if (tag == kGoldShortOfferGuide || tag == kNoGoldOfferGuide || tag == kGoldAboveGuide ||
      tag == kRoomGoldOfferGuide) {
    // Without a table there is no seat to leave: the hall is shown directly, and the base handling
    // is skipped.
    if (!table()->getData()) {
      showHallScene(true);
      return;
    }
    requestLeaveTable();
  }
  SeatScene::guideCancelOnClick(guide);
}

// ------------------------------------------------------------ the robot opponent

void OnlineSeatScene::handleOpponent(PlayerData* b, bool newAccount) {
  SeatData* model = getData();
  if (!b) {
    // Reloads keep coming while the seat is empty; the flag stops them from starting a second
    // wait.
    if (needRobotScheduled) return;
    needRobotScheduled = true;
    if (newAccount) {
      // Clears the flag itself, so the next reload with an empty seat can schedule a normal wait.
      requestRobot();
    } else {
      // Repeats by its settings but runs once, as the callback unschedules itself. The random
      // delay of 1 to 3 seconds leaves time for a real opponent to sit down.
      schedule(&OnlineSeatScene::scheduleNeedRobot, kRobotInterval,
               engine::Scheduler::kRepeatForever, randomSeconds(1, 3));
    }
    return;
  }
  // From here on a robot sits opposite and no hand is running; a human opponent is left alone.
  if (handOver || model->getIsPlaying() || !b->getRobot()) return;
  // Both steps are started together: the robot gets ready after a delay of 1 to 3 seconds and
  // leaves after 5 to 14. If the hand has begun by then, requestLeaveRobot finds it being played
  // and does nothing.
  if (!leaveRobotScheduled) {
    leaveRobotScheduled = true;
    schedule(&OnlineSeatScene::scheduleLeaveRobot, kRobotInterval,
             engine::Scheduler::kRepeatForever, randomSeconds(5, 10));
  }
  if (!readyRobotScheduled) {
    readyRobotScheduled = true;
    schedule(&OnlineSeatScene::scheduleReadyRobot, kRobotInterval,
             engine::Scheduler::kRepeatForever, randomSeconds(1, 3));
  }
}

// The flags go down with the timers. A flag left up would keep handleOpponent from scheduling that
// step again.
void OnlineSeatScene::cancelRobotSteps() {
  needRobotScheduled = false;
  leaveRobotScheduled = false;
  readyRobotScheduled = false;
  unschedule(&OnlineSeatScene::scheduleNeedRobot);
  unschedule(&OnlineSeatScene::scheduleLeaveRobot);
  unschedule(&OnlineSeatScene::scheduleReadyRobot);
}

void OnlineSeatScene::scheduleNeedRobot(float) {
  if (!needRobotScheduled) return;
  needRobotScheduled = false;
  unschedule(&OnlineSeatScene::scheduleNeedRobot);
  requestRobot();
}

void OnlineSeatScene::requestRobot() {
  // Also reached directly for a new account, where no timer callback has cleared the flag.
  needRobotScheduled = false;
  SeatData* model = getData();
  // The seat may have been taken during the wait. This comes before the counting, so such a call
  // does not use up a request.
  if (!model || model->getB()) return;
  // Already given up: silent until something sets the count back to 0.
  if (robotRequestCount < 0) return;
  // With a limit of 3, three calls send a request, the fourth shows the guide and sets -1, and
  // later ones do nothing.
  if (robotRequestCount < kRobotRequestLimit) {
    ++robotRequestCount;
    table()->requestNeedRobot();
    return;
  }
  robotRequestCount = -1;
  showGuide(kNoRobotGuide, nullptr, nullptr);
}

void OnlineSeatScene::scheduleLeaveRobot(float) {
  if (!leaveRobotScheduled) return;
  leaveRobotScheduled = false;
  unschedule(&OnlineSeatScene::scheduleLeaveRobot);
  requestLeaveRobot();
}

void OnlineSeatScene::requestLeaveRobot() {
  leaveRobotScheduled = false;
  SeatData* model = getData();
  PlayerData* b = model ? model->getB() : nullptr;
  // The state is read again, since the robot may have left or the hand begun during the delay. The
  // uid passed is the robot's, so it is B that leaves and not the player.
  if (b && b->getRobot() && !model->getIsPlaying()) table()->requestExitSeat(b->getUid());
}

void OnlineSeatScene::scheduleReadyRobot(float) {
  if (!readyRobotScheduled) return;
  readyRobotScheduled = false;
  unschedule(&OnlineSeatScene::scheduleReadyRobot);
  requestReadyRobot();
}

void OnlineSeatScene::requestReadyRobot() {
  readyRobotScheduled = false;
  SeatData* model = getData();
  PlayerData* b = model ? model->getB() : nullptr;
  // The client reports ready on the robot's behalf, and skips it if the robot is ready already.
  if (b && b->getRobot() && !b->getIsReady()) table()->requestReadyBegin(b->getUid());
}
