/*
 * Runs the tournament waiting room, from sign-up to the table or the result. Once the transition
 * ends, observers and a poll start, and reloadData decides from the race manager and the player's
 * record what to do: enter a seat, ask for missing data, show the result or show a waiting panel.
 * Replies arrive in the handle methods, which mostly update state and call reloadData again.
 * Entering is a one-way path: enterRaceSeat sets entering_, sendEnterRace follows after a delay,
 * and handleEnterSeat opens the table. While entering_ is set, reloadData does nothing.
 */
#include "lobby/RaceWaitScene.h"

#include <string>

#include "app/GameApplicationBridge.h"
#include "data/DataManager.h"
#include "data/LoadingData.h"
#include "data/LoadingDataManager.h"
#include "data/RaceDataManager.h"
#include "data/RoomDataManager.h"
#include "data/TablePosition.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "features/RankingLayer.h"
#include "lobby/RaceRoomInfoLayer.h"

namespace {

constexpr const char* kFetchingText = "正在获取比赛信息...";
constexpr int kPanelZ = 2;
constexpr int kPopupZ = 10;

// Turns a missing string into an empty one for the lookups. The pointer belongs to the string
// object and is valid only as long as that lives.
const char* textOf(engine::String* text) {
  return text ? text->getCString() : "";
}

RoomData* roomOf(TablePosition* position) {
  if (!position) return nullptr;
  return RoomDataManager::sharedManager()->roomDataWithID(textOf(position->getHallID()),
                                                          textOf(position->getRoomID()));
}

// Both ways a tournament can end for the player lead to the result panel.
bool isOver(int status) {
  return status == kRaceStatusEliminated || status == kRaceStatusFinished;
}

}  // namespace

RaceWaitScene* RaceWaitScene::create() {
  auto* scene = new RaceWaitScene();
  return engine::finishCreate(scene, scene->init());
}

RaceWaitScene::~RaceWaitScene() {
  // The sheets are released before the purge, which drops only textures that nothing uses any
  // more.
  releaseSpriteSheets();
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool RaceWaitScene::init() {
  if (!KyScene::init()) return false;
  sceneName = "RaceWaitScene";
  backgroundMusic = "";
  useSpriteSheet("seat_pack.plist");
  // The entrant bar is the loading screen's.
  useSpriteSheet("loading_pack.plist");
  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  setBackground(engine::Sprite::create("mubu.jpg"));
  if (background_) {
    background_->setPosition(visibleCentre());
    addChild(background_, 1);
  }
  engine::Vec2 panelAt{visible.width / 2, 2 * visible.height / 5};
  setWaitStart(RaceWaitStartLayer::create());
  setWaitNext(RaceWaitNextLayer::create());
  setResult(RaceResultLayer::create());
  waitStart_->setDelegate(this);
  waitNext_->setDelegate(this);
  result_->setDelegate(this);
  // The three panels share one spot, at two fifths of the height (192 of 480), and all start
  // hidden. reloadData reveals one when the state is known, so at most one should be visible.
  for (engine::Node* panel :
       {static_cast<engine::Node*>(waitStart_.get()), static_cast<engine::Node*>(waitNext_.get()),
        static_cast<engine::Node*>(result_.get())}) {
    panel->setPosition(panelAt);
    panel->setVisible(false);
    addChild(panel, kPanelZ);
  }
  setSelfDetail(SeatPlayerDetailLayer::create());
  if (selfDetail_) addChild(selfDetail_, 10);
  return true;
}

// The observers are added before reloadData, because that may send requests whose replies come
// back through them.
void RaceWaitScene::onEnterTransitionDidFinish() {
  KyScene::onEnterTransitionDidFinish();
  addObservers();
  schedule(&RaceWaitScene::updateEnterSeat, kPollInterval);
  reloadData();
}

void RaceWaitScene::addObservers() {
  auto* centre = engine::NotificationCenter::getInstance();
  centre->addObserver(this, &RaceWaitScene::handleExitRace, RaceDataManager::kDidWithdrawal);
  centre->addObserver(this, &RaceWaitScene::handleRacePlayerTotal,
                      RaceDataManager::kDidGetRaceSeatTotal);
  centre->addObserver(this, &RaceWaitScene::handleOnStart, RaceDataManager::kDidStartRace);
  centre->addObserver(this, &RaceWaitScene::handlePlayerInfo, UserDataManager::kDidGetPlayerInfo);
  centre->addObserver(this, &RaceWaitScene::handleOnFinishRound,
                      RaceDataManager::kDidOnFinishRound);
  centre->addObserver(this, &RaceWaitScene::handleOnFinishRace, RaceDataManager::kDidOnFinishRace);
  centre->addObserver(this, &RaceWaitScene::handleOnEliminate, RaceDataManager::kDidOnEliminate);
}

// The round, finish and elimination observers stay.
void RaceWaitScene::removeEntryObservers() {
  auto* centre = engine::NotificationCenter::getInstance();
  for (const char* name : {RaceDataManager::kDidWithdrawal, RaceDataManager::kDidGetRaceSeatTotal,
                           RaceDataManager::kDidStartRace, UserDataManager::kDidGetPlayerInfo}) {
    centre->removeObserver(this, name);
  }
}

// Clears the standings kept in the shared manager, so they do not carry over to the next screen.
void RaceWaitScene::onExit() {
  RaceDataManager* race = RaceDataManager::sharedManager();
  race->setRankings(nullptr);
  race->setSelfRank(nullptr);
  KyScene::onExit();
}

// The checks run in a fixed order: a waiting seat comes first, then a record, then the result, and
// only then the count that the panels need. A step that lacks data sends a request and returns;
// the reply's handler starts the method again.
void RaceWaitScene::reloadData() {
  if (entering_) return;
  RaceDataManager* race = RaceDataManager::sharedManager();
  if (race->getNeedEnterSeat()) {
    if (race->getStatus() == kRaceStatusPromoted) {
      showAlertView("恭    喜", "主人～～您晋级了");
      // Clearing the status keeps the promotion notice from being shown again on the next reload.
      // The seat flag stays set until enterRaceSeat or the poll clears it.
      race->setStatus(kRaceStatusNone);
      scheduleOnce(&RaceWaitScene::enterRaceSeatLater, kPromotedDelay);
    } else {
      enterRaceSeat();
    }
    return;
  }
  // A result record replaces the one held so far. Without either, the record is requested and
  // handlePlayerInfo continues from there; past this block player_ is set.
  if (race->getResultPlayer()) {
    resetPlayer(race->getResultPlayer());
  } else if (!player_) {
    showLoading(visibleCentre(), true, kFetchingText);
    UserDataManager::sharedManager()->requestPlayerInfoWithUserID(nullptr);
    return;
  }
  int status = player_->getRaceStatus();
  if (showResultIfOver(status)) return;
  TablePosition* position = player_->getPosition();
  // Without a position or a race status no panel is shown, and showsNothing then lets the back key
  // leave.
  if (!position || status == kRaceStatusNone) return;
  // The room is looked up only while none is held; a failed lookup leaves data_ null and is tried
  // again on the next reload.
  if (!data_) setData(roomOf(position));
  playerCount_ = race->getPlayerCount();
  // An entrant count of 0 that a reply brought is shown as it came: asked
  // for again at once, the server's 0 would bring the next request without
  // end.
  const bool answered = countReplyReload_ && playerCount_ == 0;
  // A known count of 12 goes straight to the panels. A count of 0 is asked for first, and if the
  // reply is 0 again, answered is true and the panels show 0.
  if (playerCount_ <= 0 && !answered) {
    race->requestRacePlayerTotal(position);
    return;
  }
  showPanels(status);
}

// Returns true when it has shown the result, and reloadData then stops. Either source may report
// the end: the manager's status or the one in the player's record. Without a result record the
// placing passed on is 0.
bool RaceWaitScene::showResultIfOver(int status) {
  RaceDataManager* race = RaceDataManager::sharedManager();
  if (!isOver(race->getStatus()) && !isOver(status)) return false;
  waitNext_->setVisible(false);
  waitStart_->setVisible(false);
  PlayerData* resultPlayer = race->getResultPlayer();
  int placing = resultPlayer ? resultPlayer->getRaceRanking() : 0;
  if (resultPlayer) result_->setRoom(roomOf(resultPlayer->getPosition()));
  engine::String* award = race->getAward();
  result_->setRankAndAward(placing, award ? award->getCString() : nullptr);
  result_->setVisible(true);
  // The manager's status is used up here, so a later reload depends on the record's own status.
  race->setStatus(kRaceStatusNone);
  return true;
}

// Each waiting case shows its own panel and hides the other two. Entering a seat and unlisted
// statuses leave visibility as it is. Since reloadData calls this only after the count is settled,
// even an enter-seat status waits for that.
void RaceWaitScene::showPanels(int status) {
  RaceDataManager* race = RaceDataManager::sharedManager();
  switch (status) {
    case kRaceStatusWaitCount:
    case kRaceStatusWaitDate:
      waitNext_->setVisible(false);
      waitStart_->setVisible(true);
      // With room data, a start by head count shows entrants against the number needed, and a
      // start by date shows the date if the room has one.
      if (data_ && status == kRaceStatusWaitCount) {
        waitStart_->setProgressWithPerson(data_->getHeadCount(), playerCount_);
      } else if (data_ && data_->getDateCondision()) {
        waitStart_->setDateString(data_->getDateCondision()->getCString());
      }
      result_->setVisible(false);
      break;
    case kRaceStatusEnterSeat:
      enterRaceSeat();
      break;
    case kRaceStatusWaitTables:
      if (race->getSeatCount() < 0) race->requestRaceSeatTotal(player_->getPosition());
      waitNext_->updatePlayerCount(race->getSeatCount());
      waitNext_->setVisible(true);
      waitStart_->setVisible(false);
      result_->setVisible(false);
      break;
    case kRaceStatusMatching:
      waitNext_->setIsMatchSeat();
      waitNext_->setVisible(true);
      waitStart_->setVisible(false);
      result_->setVisible(false);
      break;
    default:
      break;
  }
}

// Records are compared by address, so a record changed in place does not rebuild the card. A new
// one removes the old card first, so two never overlap; null leaves no card.
void RaceWaitScene::resetPlayer(PlayerData* player) {
  if (player == player_.get()) return;
  setPlayer(player);
  if (selfInfo_) selfInfo_->removeFromParent();
  setSelfInfo(nullptr);
  if (!player) return;
  AchievementProfileLayer* card = AchievementProfileLayer::create();
  if (!card) return;
  card->resetData(player);
  card->setAnchorPoint({0.5f, 0.5f});
  card->setPosition(engine::Director::getInstance()->getVisibleSize().width / 2, 22);
  card->setDelegate(this);
  setSelfInfo(card);
  addChild(card, 2);
}

// The flag stops enterRaceSeat from sending the same request on each further attempt while the
// record is outstanding.
void RaceWaitScene::requestOwnRecord() {
  playerInfoRequested_ = true;
  showLoading(visibleCentre(), true, kFetchingText);
  UserDataManager::sharedManager()->requestPlayerInfoWithUserID(nullptr);
}

// Starts the entry at most once. The poll, the delayed promotion, a start notice and reloadData
// can all lead here, so entering_ is set before anything else, and the other triggers are then
// switched off. Without a record the entry is put off and the record requested.
void RaceWaitScene::enterRaceSeat() {
  if (!player_) {
    if (!playerInfoRequested_) requestOwnRecord();
    return;
  }
  if (entering_) return;
  entering_ = true;
  showLoading(visibleCentre(), true, "正在进入牌桌...");
  removeEntryObservers();
  RaceDataManager::sharedManager()->setNeedEnterSeat(false);
  // If another trigger came first after a promotion, the delayed entry is cancelled here.
  unschedule(&RaceWaitScene::enterRaceSeatLater);
  scheduleOnce(&RaceWaitScene::sendEnterRace, kEnterDelay);
}

void RaceWaitScene::enterRaceSeatLater(float) {
  enterRaceSeat();
}

void RaceWaitScene::sendEnterRace(float) {
  if (player_) RaceDataManager::sharedManager()->requestEnterRace(player_->getPosition());
}

// Polls for a seat flag set in the manager without a notification to this scene. It ends itself
// once an entry has begun or the flag is seen.
void RaceWaitScene::updateEnterSeat(float) {
  if (entering_) {
    unschedule(&RaceWaitScene::updateEnterSeat);
    return;
  }
  RaceDataManager* race = RaceDataManager::sharedManager();
  if (!race->getNeedEnterSeat()) return;
  unschedule(&RaceWaitScene::updateEnterSeat);
  race->setNeedEnterSeat(false);
  enterRaceSeat();
}

void RaceWaitScene::handleEnterSeat(engine::Ref*) {
  hideLoading();
  if (!player_) {
    requestOwnRecord();
    return;
  }
  if (!roomOf(player_->getPosition())) return;
  // Nothing may change the scene during the short delay before the table opens, so all observers
  // go, including those for round and finish.
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  scheduleOnce(&RaceWaitScene::showRaceTableLater, kEnterDelay);
}

void RaceWaitScene::showRaceTableLater(float) {
  showRaceSeatScene(false);
}

// Completes what backOnClick began: the screen is left only when the withdrawal is confirmed.
// Resetting the manager drops the old race before the list opens.
void RaceWaitScene::handleExitRace(engine::Ref*) {
  hideLoading();
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  RaceDataManager::sharedManager()->reset();
  showRaceScene(true);
}

void RaceWaitScene::handleRacePlayerTotal(engine::Ref* object) {
  hideLoading();
  auto* count = engine::as<engine::String>(object);
  // A reply that is not a string becomes -1 and is reported as a failure, while 0 is a valid
  // count.
  playerCount_ = count ? count->intValue() : -1;
  if (playerCount_ < 0) {
    showAlertView("失   败", "获取报名人数有问题");
    return;
  }
  // The flag is true only during this one call, so that reloadData can tell a 0 just received from
  // one not asked about yet.
  countReplyReload_ = true;
  reloadData();
  countReplyReload_ = false;
}

void RaceWaitScene::handlePlayerInfo(engine::Ref* object) {
  hideLoading();
  auto* record = engine::as<PlayerData>(object);
  if (!record) return;
  // A reply may lack the position; the one already known is then carried over, so the player does
  // not lose the table.
  if (!record->getPosition() && player_) record->setPosition(player_->getPosition());
  if (record->getPosition()) {
    resetPlayer(record);
    reloadData();
    return;
  }
  // No position in the reply and none known before is taken to mean that the tournament is over.
  // The notice is stored before the list opens, because this scene is going away.
  LoadingData* notice = LoadingData::create();
  notice->setTipsTitle(engine::String::create("提   示"));
  notice->setTipsMsg(engine::String::create("比赛已经结束！"));
  LoadingDataManager::sharedManager()->setData(notice);
  showRaceScene(true);
}

void RaceWaitScene::handleOnStart(engine::Ref*) {
  hideLoading();
  if (player_ && player_->getPosition()) enterRaceSeat();
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  if (!bridge || !data_) return;
  // Joins three parts with underscores: access point, operator and room name. A missing room name
  // leaves the last part empty.
  std::string label = std::string(DataManager::APNName()) + "_" + DataManager::OperatorName() +
                      "_" + textOf(data_->getName());
  bridge->onEvent("match_begin", label.c_str());
  std::int64_t gold = data_->getGoldCondision();
  if (gold > 0) bridge->absorb("match", 1, double(gold));
}

void RaceWaitScene::handleOnFinishRound(engine::Ref*) {
  hideLoading();
  reloadData();
}

void RaceWaitScene::handleOnFinishRace(engine::Ref*) {
  hideLoading();
  UserDataManager::sharedManager()->requestProfile();
  reloadData();
}

void RaceWaitScene::handleOnEliminate(engine::Ref*) {
  hideLoading();
  UserDataManager::sharedManager()->requestProfile();
  reloadData();
}

// What leaving means depends on the visible panel. Before the start it only requests a withdrawal,
// and handleExitRace leaves later. From the result or a bare screen it leaves at once.
void RaceWaitScene::backOnClick() {
  if (waitStart_->isVisible()) {
    if (player_ && player_->getPosition()) {
      showLoading(visibleCentre(), true, "正在请求退赛...");
      RaceDataManager::sharedManager()->requestCancelRace(player_->getPosition());
    } else {
      showAlertView(" ", "耐心等待获取房间");
    }
  } else if (result_->isVisible() || showsNothing()) {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    RaceDataManager::sharedManager()->reset();
    showRaceScene(true);
  }
  // Waiting for the next round or entering: a running tournament is not left.
}

// A record in a state the panels have no face for (no race status, a
// promotion without a table) leaves the screen bare: it must not hold the
// player, so the back key then goes to the room list as from the result.
bool RaceWaitScene::showsNothing() const {
  return player_ && !entering_ && !waitStart_->isVisible() && !waitNext_->isVisible() &&
         !result_->isVisible();
}

void RaceWaitScene::raceWaitStartDidClickCancel(RaceWaitStartLayer*) {
  backOnClick();
}

void RaceWaitScene::raceResultDidClickBack(RaceResultLayer*) {
  // showResultIfOver has hidden the start panel by now, so this takes the branch that goes back to
  // the list.
  backOnClick();
}

void RaceWaitScene::showInfo() {
  RaceRoomInfoLayer* info = RaceRoomInfoLayer::create(false);
  if (!info) return;
  info->resetData(data_);
  info->setDelegate(this);
  addChild(info, kPopupZ);
}

void RaceWaitScene::raceWaitStartDidClickInfo(RaceWaitStartLayer*) {
  showInfo();
}

void RaceWaitScene::raceWaitNextDidClickInfo(RaceWaitNextLayer*) {
  showInfo();
}

void RaceWaitScene::raceWaitNextDidClickRank(RaceWaitNextLayer*) {
  if (RankingLayer* ranking = RankingLayer::create()) addChild(ranking, kPopupZOrder);
}

void RaceWaitScene::raceRoomInfoDidClickCancel(RaceRoomInfoLayer* layer) {
  if (layer) layer->removeFromParent();
}

void RaceWaitScene::profileDidClickedEdit(KyProfileLayer*) {
  if (!selfDetail_) return;
  selfDetail_->show();
  selfDetail_->resetData(player_);
}

// Signs up again, for the same room or the next one up. The result record supplies the old
// position; without it only the way back to the list remains.
void RaceWaitScene::raceResultDidClickSignUp(RaceResultLayer*) {
  removeEntryObservers();
  RaceDataManager* race = RaceDataManager::sharedManager();
  PlayerData* resultPlayer = race->getResultPlayer();
  if (!resultPlayer) {
    race->reset();
    showRaceScene(true);
    return;
  }
  TablePosition* position = resultPlayer->getPosition();
  const char* text = "正在请求再战一场...";
  RoomData* next = position ? RoomDataManager::sharedManager()->nextRoomDataWithID(
                                  textOf(position->getHallID()), textOf(position->getRoomID()))
                            : nullptr;
  PlayerData* own = UserDataManager::sharedManager()->getData();
  // The higher room needs the challenge option, an existing next room and enough gold. With 1500
  // gold and a price of 2000 the request silently falls back to the same room, and the loading
  // text says which one it is.
  if (result_->getChallenge() && next && own && own->getGold() >= next->getGoldCondision()) {
    // A new position is created so that the one in the result record stays unchanged.
    TablePosition* higher = TablePosition::create(engine::Dictionary::create());
    if (higher) {
      higher->setHallID(next->getHallID());
      higher->setRoomID(next->getID());
      position = higher;
      text = "正在请求挑战更高...";
    }
  }
  showLoading(visibleCentre(), true, text);
  race->requestSignUpRace(position);
}
