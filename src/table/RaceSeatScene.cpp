/*
 * Runs a tournament table on top of SeatScene, where players can't leave and a two-player room
 * plays for a gold package. A start notice leads through the package's opening, if one is shown,
 * to the dice and then didStartGame. reloadData fills in whatever the model has gained since, such
 * as the room, the package or the ranking. Round, race and elimination notices set raceOver, which
 * stops new hands from being requested and sends the end of the hand to the package payout or the
 * wait scene. Player records requested after a hand refresh the strips and the blue blood check.
 */
#include "table/RaceSeatScene.h"

#include <algorithm>

#include "data/HallData.h"
#include "data/PlayerData.h"
#include "data/RaceDataManager.h"
#include "data/RoomDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "table/SeatActivityLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatTimeLayer.h"
#include "ui/KyNetworkStatusLayer.h"

namespace {

constexpr const char* kRefusalTitle = "退出失败";
constexpr const char* kRefusalText = "比赛不能退出，加油哦！";

SeatDataManager* table() {
  return SeatDataManager::sharedManager();
}

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// Two null ids don't count as equal, so an unknown player is never taken for the own one.
bool sameUid(const engine::String* a, const engine::String* b) {
  return a && b && a->getString() == b->getString();
}

}  // namespace

RaceSeatScene* RaceSeatScene::create() {
  auto* scene = new RaceSeatScene();
  return engine::finishCreate(scene, scene->init());
}

RaceSeatScene::~RaceSeatScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Both players' entry gold: 500 makes a pool of 1000, and a negative entry counts as 0.
std::int64_t RaceSeatScene::duelPackageGold(std::int64_t entryGold) {
  return std::max<std::int64_t>(0, entryGold) * 2;
}

bool RaceSeatScene::init() {
  if (!SeatScene::init()) return false;
  sceneName = "RaceSeatScene";
  backgroundMusic = "seat_bg.mp3";
  raceOver = false;
  buildStrips();
  setRanking(SeatRankingLayer::create());
  if (ranking_) {
    // Stays hidden until reloadData knows the room and finds that it isn't a duel.
    ranking_->setVisible(false);
    addChild(ranking_, 3);
  }
  if (KyNetworkStatusLayer* network = KyNetworkStatusLayer::create()) addChild(network, 3);
  buildDelayBanner();
  hideNetworkDelay();
  return true;
}

// The strips start without a player and are filled later through resetData. Layers ignore their
// anchor for positioning by default, so that is switched off to pin the own strip by its bottom
// centre and the other by its top centre. showGoldPackage relies on these anchors when it locates
// the gold icons.
void RaceSeatScene::buildStrips() {
  const engine::Size visible = visibleSize();
  if (SeatProfileLayer* own = SeatProfileLayer::create(nullptr, kHallTypeRace, true, false)) {
    own->ignoreAnchorPointForPosition(false);
    own->setAnchorPoint({0.5f, 0});
    own->setPosition((visible.width - 60) / 2, 0);
    own->setDelegate(this);
    addChild(own, 11);
    setSelfInfo(own);
  }
  if (SeatProfileLayer* other = SeatProfileLayer::create(nullptr, kHallTypeRace, false, false)) {
    other->ignoreAnchorPointForPosition(false);
    other->setAnchorPoint({0.5f, 1});
    other->setPosition((visible.width - 60) / 2, visible.height);
    other->setDelegate(this);
    addChild(other, 3);
    setOtherInfo(other);
  }
}

void RaceSeatScene::buildDelayBanner() {
  const engine::Size visible = visibleSize();
  engine::Label* label = engine::Label::create("您的网络有延迟，请稍候...", "Arial", 22);
  label->setColor({28, 28, 28});
  label->setPosition(visible.width / 2, 142);
  addChild(label, 5);
  setDelayLabel(label);
  if (SeatActivityLayer* activity = SeatActivityLayer::create({200, 165})) {
    activity->setPosition(visible.width - 11, visible.height / 2 + 30);
    addChild(activity, 5);
    setActivity(activity);
  }
  if (auto* back =
          engine::Scale9Sprite::createWithSpriteFrameName("network_delay_bg.png", {160, 1, 2, 1})) {
    // The label has to exist by now because its width sets the background's: 250 gives 410, while
    // 150 would give 310 and is raised to 322.
    back->setContentSize({std::max(322.0f, label->getContentSize().width + 160), 30});
    back->setPosition(visible.width / 2, 142);
    addChild(back, 4);
    setDelayBG(back);
  }
}

// ------------------------------------------------------------ entry and exit

void RaceSeatScene::onEnter() {
  SeatScene::onEnter();
  table()->setType(kHallTypeRace);
  engine::NotificationCenter::getInstance()->addObserver(this, &RaceSeatScene::handleNetwordDelay,
                                                         SeatTimeLayer::kNetworkDelay);
  schedule(&SeatScene::updateNeedRestore, kWatchdogTick);
}

// These observers are added only after the transition, so a round or race notice can't start
// leaving the scene while it is still coming in.
void RaceSeatScene::onEnterTransitionDidFinish() {
  SeatScene::onEnterTransitionDidFinish();
  auto* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &RaceSeatScene::handleOnFinishRound,
                      RaceDataManager::kDidOnFinishRound);
  centre->addObserver(this, &RaceSeatScene::handleOnFinishRace, RaceDataManager::kDidOnFinishRace);
  centre->addObserver(this, &RaceSeatScene::handleOnEliminate, RaceDataManager::kDidOnEliminate);
  centre->addObserver(this, &RaceSeatScene::handleRacePlayerTotal,
                      RaceDataManager::kDidGetRaceSeatTotal);
  // The base's leave refusal answers with the forced-leave prompt; here the
  // tournament's own refusal alert answers instead.
  centre->removeObserver(this, PomeloManager::kRequestCompetitionLeaveInvalid);
  centre->addObserver(this, &RaceSeatScene::handleRaceLeaveInvalid,
                      PomeloManager::kRequestCompetitionLeaveInvalid);
}

void RaceSeatScene::onExit() {
  // Drops the pending timers, among them the watchdog and the delayed change to the wait scene, so
  // none fires after the scene has been left.
  unscheduleAllSelectors();
  SeatScene::onExit();
}

void RaceSeatScene::exitSeatScene() {
  showRaceSeatScene(false);
}

// Calls KyScene's handler directly, passing over SeatScene, because a new login leads to the wait
// scene and not back to this table.
void RaceSeatScene::handleLogin(engine::Ref* object) {
  KyScene::handleLogin(object);
  showRaceWaitScene(false);
}

void RaceSeatScene::handleEnterRaceSeat(engine::Ref*) {
  reloadData();
}

void RaceSeatScene::handleNetwordDelay(engine::Ref*) {
  showNetworkDelayWith(kNetworkDelayGuide);
}

// ------------------------------------------------------------ leaving is refused

void RaceSeatScene::showRefusal() {
  showAlertView(kRefusalTitle, kRefusalText);
}

// Answered on the spot with the alert; no leave request is sent from here.
void RaceSeatScene::backOnClick() {
  showRefusal();
}

void RaceSeatScene::seatSettingDidSelectedExit(SeatSettingLayer*) {
  showRefusal();
}

void RaceSeatScene::handleRaceLeaveInvalid(engine::Ref*) {
  // A leave request was already under way in this case, so the loading display is taken down
  // before the alert.
  hideLoading();
  showRefusal();
}

void RaceSeatScene::leavePlayer(engine::String*) {}

// Empty, so this notice has no effect here; the hand starts through handleStartGame.
void RaceSeatScene::handleOnStartGame(engine::Ref*) {}

// ------------------------------------------------------------ the reload

bool RaceSeatScene::isDuel() const {
  // Also false while the room is unknown, so callers run lookUpRoom first.
  return room_ && room_->getHeadCount() == 2;
}

// Prefers the position the player already holds. Otherwise it builds one from the table's hall and
// room ids, so a request can still name the table; without a model the result is null.
TablePosition* RaceSeatScene::positionOfA() const {
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (a && a->getPosition()) return a->getPosition();
  if (!model) return nullptr;
  TablePosition* position = TablePosition::create(engine::Dictionary::create());
  if (position) {
    position->setHallID(model->getHallID());
    position->setRoomID(model->getRoomID());
  }
  return position;
}

// The tournament room of the table, the first time it is known.
void RaceSeatScene::lookUpRoom() {
  SeatData* model = getData();
  // A room once found is kept. A lookup that finds nothing leaves room_ null, so the next call
  // tries again.
  if (room_ || !model) return;
  engine::String* hall = model->getHallID();
  engine::String* room = model->getRoomID();
  setRoom(RoomDataManager::sharedManager()->roomDataWithID(hall ? hall->getCString() : "",
                                                           room ? room->getCString() : ""));
}

// Can run many times during a hand, so each step must bear repeating. It stops early while
// something is missing: the model, a running hand, the own player or the room. A later reload
// picks up from there.
void RaceSeatScene::reloadData(float dt) {
  SeatScene::reloadData(dt);
  SeatData* model = getData();
  if (!model) return;
  // Once the race is over no further hand may be requested, so the reload carries on and only
  // updates the display.
  if (!model->getIsPlaying() && !raceOver) {
    requestStartGame();
    return;
  }
  PlayerData* a = model->getA();
  if (!a) return;
  lookUpRoom();
  if (!room_) return;
  if (isDuel()) {
    // Covers joining a duel already in play: the package appears at rest without its opening, and
    // the false flag keeps it from rolling the dice.
    if (model->getIsPlaying() && !package_) {
      showGoldPackage(duelPackageGold(room_->getGoldCondision()), false);
    }
    if (ranking_) ranking_->setVisible(false);
    return;
  }
  if (!ranking_) return;
  ranking_->setVisible(true);
  int count = RaceDataManager::sharedManager()->getPlayerCount();
  // A negative count means it isn't known yet. The answer arrives in handleRacePlayerTotal, which
  // fills in the label.
  if (count < 0) {
    RaceDataManager::sharedManager()->requestRacePlayerTotal(positionOfA());
    return;
  }
  int place = a->getRaceRanking();
  // The count may lag behind the ranking, so the total is raised to the place if needed: place 12
  // with a count of 10 shows a total of 12.
  ranking_->resetData(std::max(count, place), place);
}

void RaceSeatScene::handleRacePlayerTotal(engine::Ref*) {
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (!a || !ranking_) return;
  int count = RaceDataManager::sharedManager()->getPlayerCount();
  // While the count is unknown the label keeps what it shows.
  if (count < 0) return;
  ranking_->resetData(count, a->getRaceRanking());
}

// ------------------------------------------------------------ start of a hand and the package

void RaceSeatScene::handleStartGame(engine::Ref*) {
  hideLoading();
  if (!table()->getData()) return;
  // Clears a start or reload still pending from before, so didStartGame isn't run twice and no
  // delayed reload cuts into the opening.
  unschedule(&SeatScene::didStartGame);
  unschedule(&SeatScene::reloadData);
  paused = true;
  // The first hand starts before any reload has found the room: without
  // it the duel's package would miss its opening before the dice.
  lookUpRoom();
  if (isDuel() && !package_) {
    showGoldPackage(duelPackageGold(room_->getGoldCondision()), true);
    // The dice now wait for raceGoldPackageDidPlayStartAnimate. If the package couldn't be shown,
    // for instance because a player is missing, the hand goes straight on to the dice.
    if (package_) return;
  }
  startAfterDice();
}

void RaceSeatScene::startAfterDice() {
  showDice();
  scheduleOnce(&SeatScene::didStartGame, kStartDelay);
}

void RaceSeatScene::raceGoldPackageDidPlayStartAnimate(RaceGoldPackageLayer*) {
  // A package placed by reloadData reports its start as well; without this test it would roll the
  // dice in the middle of a hand.
  if (packageIsStart) startAfterDice();
}

// Does nothing if a package is already up or either player is unknown, so callers test package_
// afterwards if they depend on it.
void RaceSeatScene::showGoldPackage(std::int64_t gold, bool isStart) {
  SeatData* model = table()->getData();
  if (!model || package_) return;
  if (!model->getA() || !model->getB()) return;
  // Isn't cleared when the package is removed; mahjongLayerDidPlayedAnimate reads it to choose
  // between payout and result screen.
  packageShown = true;
  engine::Vec2 own{700, 50};
  engine::Vec2 other{700, 460};
  if (SeatProfileLayer* strip = getSelfInfo(); strip && strip->getGoldIcon()) {
    engine::Vec2 icon = strip->getGoldIcon()->getPosition();
    // Turns the icon's place in the strip into scene coordinates. The strip is anchored at its
    // bottom centre, so half the width is taken off x: a strip at x = 397 and 794 wide with the
    // icon at (100, 20) gives (100, 20).
    own = {strip->getPositionX() - strip->getContentSize().width / 2 + icon.x,
           strip->getPositionY() + icon.y};
  }
  if (SeatProfileLayer* strip = getOtherInfo(); strip && strip->getGoldIcon()) {
    engine::Vec2 icon = strip->getGoldIcon()->getPosition();
    // This strip hangs from its top edge, so the height comes off as well: y = 480, height 60 and
    // icon y = 20 give 440.
    other = {strip->getPositionX() - strip->getContentSize().width / 2 + icon.x,
             strip->getPositionY() - strip->getContentSize().height + icon.y};
  }
  RaceGoldPackageLayer* package = RaceGoldPackageLayer::create();
  if (!package) return;
  package->setGoldCount(gold);
  package->setDelegate(this);
  setPackage(package);
  addChild(package, 4);
  // Must be set before playStart, which calls the delegate back before returning when there is no
  // opening.
  packageIsStart = isStart;
  package->playStart(own, other, isStart);
}

void RaceSeatScene::raceGoldPackageDidClickPackage(RaceGoldPackageLayer*) {
  showAlertView("提   示",
                "主人，只要您赢了，就拿走所有金币哦～\n钻石VIP还有[color=ffff6600]双倍比赛奖励[/"
                "color]特权呢！");
}

void RaceSeatScene::settlementGoldPackage(bool isSelf) {
  if (package_) package_->playEnd(isSelf);
}

// Takes the place of a tap on the result screen's continue, with no such layer to pass. Clearing
// the package lets a later hand show a new one, since showGoldPackage refuses while one is set.
void RaceSeatScene::raceGoldPackageDidPlayEndAnimate(RaceGoldPackageLayer* layer) {
  settlementDidSelectedContinue(nullptr);
  setPackage(nullptr);
  if (layer) layer->removeFromParent();
}

// ------------------------------------------------------------ blue blood and records

void RaceSeatScene::requestRecord(engine::String* uid) {
  UserDataManager::sharedManager()->requestPlayerInfoWithUserID(uid ? uid->getCString() : nullptr);
}

void RaceSeatScene::didChowWin(engine::String* uid, MahjongTile* tile) {
  SeatScene::didChowWin(uid, tile);
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  // Notes the value from before the win, so that checkUserInfo can compare it with the record
  // requested below.
  if (a && sameUid(uid, a->getUid())) setTmpBlood(a->getBlueBlood());
  requestRecord(uid);
}

void RaceSeatScene::didDrawWin(engine::String* uid, MahjongTile* tile) {
  SeatScene::didDrawWin(uid, tile);
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (a && sameUid(uid, a->getUid())) setTmpBlood(a->getBlueBlood());
  requestRecord(uid);
}

void RaceSeatScene::didFlow() {
  SeatScene::didFlow();
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  // A drawn hand asks for the own record only and takes no blue blood reading beforehand.
  if (a) requestRecord(a->getUid());
}

void RaceSeatScene::handleGetPlayerInfo(engine::Ref* object) {
  auto* player = engine::as<PlayerData>(object);
  if (!player) return;
  SeatData* model = getData();
  if (model) {
    PlayerData* a = model->getA();
    // Worked out before the model changes, because setA replaces the player it compares with.
    // Anyone who isn't the own player is taken as the opponent.
    bool own = a && sameUid(a->getUid(), player->getUid());
    model->addPlayer(player);
    if (own) {
      model->setA(player);
      setUid(player->getUid());
    } else {
      model->setB(player);
    }
    SeatProfileLayer* strip = own ? getSelfInfo() : getOtherInfo();
    // After the race is decided the strips are left alone here; the delayed updates started with
    // the package payout refresh the winner's instead.
    if (strip && !raceOver) strip->resetData(player);
  }
  checkUserInfo();
}

void RaceSeatScene::checkUserInfo() {
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (!a) return;
  int blood = a->getBlueBlood();
  // Shows the guide only when the value rises to exactly the milestone. One below it to the
  // milestone counts; staying on it or jumping past it doesn't, and a negative earlier value means
  // none was noted.
  if (getTmpBlood() >= 0 && getTmpBlood() < blood && blood == kBlueBloodMilestone) {
    showGuide(kBlueBloodGuide, nullptr, nullptr);
  }
  // Storing the new value keeps the next record with the same figure from showing the guide again.
  setTmpBlood(blood);
}

void RaceSeatScene::updateSelfInfo(float) {
  SeatData* model = getData();
  if (model && model->getA() && getSelfInfo()) getSelfInfo()->resetData(model->getA());
}

void RaceSeatScene::updateOtherInfo(float) {
  SeatData* model = getData();
  if (model && model->getB() && getOtherInfo()) getOtherInfo()->resetData(model->getB());
}

// ------------------------------------------------------------ end of a hand

void RaceSeatScene::mahjongLayerDidPlayedAnimate(MahjongLayer* layer, SeatAnimateType type,
                                                 bool isSelf) {
  if (type != kSeatAnimateTypeWin) {
    SeatScene::mahjongLayerDidPlayedAnimate(layer, type, isSelf);
    return;
  }
  // The usual result screen appears unless both hold: a package was shown and the race is over. A
  // win in a duel that goes on therefore still gets its result screen.
  if (!(packageShown && raceOver)) {
    showSettlementLayer();
    return;
  }
  // The duel is decided: the package flies to the winner, no result screen.
  settlementGoldPackage(isSelf);
  // Only the winner's strip is refreshed, and after a delay, so its gold doesn't change the moment
  // the package sets off.
  if (isSelf) {
    scheduleOnce(&RaceSeatScene::updateSelfInfo, kStripRefreshDelay);
  } else {
    scheduleOnce(&RaceSeatScene::updateOtherInfo, kStripRefreshDelay);
  }
}

void RaceSeatScene::settlementDidSelectedContinue(SettlementLayer* layer) {
  SeatScene::settlementDidSelectedContinue(layer);
  // Cancels the delayed change to the wait scene, since this method decides now; left running, it
  // could pull the player out of the next hand.
  unschedule(&RaceSeatScene::showWaitSceneLater);
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  // Another hand is played only if the race goes on and the own player's status still says to
  // enter the seat. In all other cases, an unknown player included, the wait scene follows.
  if (raceOver || !a || a->getRaceStatus() != kRaceStatusEnterSeat) {
    showRaceWaitScene(false);
    return;
  }
  showAlertView("提   示", "主人～～现在开始本轮的第二局啰～～");
  RaceDataManager::sharedManager()->requestEnterRace(positionOfA());
}

// Makes the same choice as after a result screen, but enters the next hand without the alert.
void RaceSeatScene::flowLayerWillRemove(FlowLayer*) {
  unschedule(&RaceSeatScene::showWaitSceneLater);
  SeatData* model = getData();
  PlayerData* a = model ? model->getA() : nullptr;
  if (raceOver || !a || a->getRaceStatus() != kRaceStatusEnterSeat) {
    showRaceWaitScene(false);
    return;
  }
  RaceDataManager::sharedManager()->requestEnterRace(positionOfA());
}

void RaceSeatScene::endWithDelay(float delay) {
  raceOver = true;
  // Restarts the timer, so the latest notice sets the wait: an elimination right after the end of
  // a round replaces the round's delay with its own.
  unschedule(&RaceSeatScene::showWaitSceneLater);
  scheduleOnce(&RaceSeatScene::showWaitSceneLater, delay);
}

void RaceSeatScene::showWaitSceneLater(float) {
  showRaceWaitScene(false);
}

// The three endings differ only in how long the table stays up. Continuing from the result screen,
// or the package's end, can bring the wait scene sooner.
void RaceSeatScene::didFinishRound() {
  endWithDelay(kRoundOverDelay);
}

void RaceSeatScene::didFinishRace() {
  endWithDelay(kRaceOverDelay);
}

void RaceSeatScene::didEliminate() {
  endWithDelay(kEliminatedDelay);
}

void RaceSeatScene::handleOnFinishRound(engine::Ref*) {
  didFinishRound();
}

void RaceSeatScene::handleOnFinishRace(engine::Ref*) {
  didFinishRace();
}

void RaceSeatScene::handleOnEliminate(engine::Ref*) {
  didEliminate();
}
