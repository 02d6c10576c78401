/*
 * Runs the waiting room as a whole and plays the server's part by posting the notices the scene
 * listens to. A test usually logs in, puts counts or results into the shared race manager, opens
 * the scene and then posts an own record whose race status picks the panel or starts the entry to
 * a table. Alerts and moves to other screens are recorded instead of carried out, so the scene
 * stays alive for checking. Race, room and user data are shared singletons: they have to be filled
 * before the scene reads them, and changes to packaged rooms are put back by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/LoadingData.h"
#include "data/LoadingDataManager.h"
#include "data/RaceDataManager.h"
#include "data/TablePosition.h"
#include "engine/testing/NodeFinder.h"
#include "features/RankingLayer.h"
#include "lobby/RaceRoomInfoLayer.h"
#include "lobby/RaceWaitScene.h"
#include "tests/src/lobby/RoomListFixture.h"

namespace {

// The waiting room with its moves to other screens and its alerts only
// recorded.
class RecordingWaitScene : public RaceWaitScene {
 public:
  // The scene is initialised as the derived class and finishCreate receives the outcome. The
  // private constructor leaves this as the way to obtain one from outside.
  static RecordingWaitScene* create() {
    auto* scene = new RecordingWaitScene();
    return engine::finishCreate(scene, scene->init());
  }
  void showRaceScene(bool) override { shown.push_back("race"); }
  void showRaceSeatScene(bool) override { shown.push_back("raceSeat"); }
  void showRaceWaitScene(bool) override { shown.push_back("raceWait"); }
  void showAlertView(const char* title, const char* message) override {
    // Title and message are joined with a bar so that one comparison covers both.
    alerts.push_back(std::string(title) + "|" + message);
  }
  // Names of the screens asked for, in order; comparing the whole list also catches a second,
  // unwanted move.
  std::vector<std::string> shown;
  std::vector<std::string> alerts;

 private:
  RecordingWaitScene() = default;
};

// Holds the scene under test and the helpers that build records and positions. The helpers default
// to the same room, hall 2 and room 1, so a record points to a room the scene can look up.
class RaceWaitSceneTest : public RoomListTest {
 protected:
  static RaceDataManager* race() { return RaceDataManager::sharedManager(); }

  static TablePosition* position(const char* hall = "2", const char* roomId = "1") {
    TablePosition* at = TablePosition::create(engine::Dictionary::create());
    at->setHallID(engine::String::create(hall));
    at->setRoomID(engine::String::create(roomId));
    return at;
  }

  // The own record as the server sends it, in the packaged gold tournament
  // (hall 2, room 1, 16 entrants).
  static PlayerData* ownRecord(PlayerRaceStatus status, bool withPosition = true) {
    PlayerData* record = PlayerData::create();
    record->setUid(engine::String::create("20001"));
    record->setName(engine::String::create("雀友1024"));
    record->setRaceStatus(status);
    if (withPosition) record->setPosition(position());
    return record;
  }

  // Login and race data have to be in place before this call, as the scene acts on what it finds
  // when it opens. The member is replaced on each call, so loops always check the latest scene.
  RecordingWaitScene* open() {
    startScreen(854);
    scene = show(RecordingWaitScene::create());
    driver->step(2);
    return scene;
  }

  // Stands in for the managers that normally post; the object stays null for notices that carry
  // nothing.
  void post(const char* name, engine::Ref* object = nullptr) {
    engine::NotificationCenter::getInstance()->postNotification(name, object);
  }

  // A fresh visit whose own record, with 4 entrants known, has the status.
  void openWithTheOwnRecord(PlayerRaceStatus status) {
    // Drops the race state of an earlier pass, so a loop starts without its counts or flags. It
    // has to come before the count is set, or that would be lost as well.
    RaceDataManager::ExitManager();
    logIn(5000);
    // With the count known, the start panel can show at once instead of waiting for a reply.
    race()->setPlayerCount(4);
    open();
    post(UserDataManager::kDidGetPlayerInfo, ownRecord(status));
  }

  // The own player of that gold won a duel of the gold tournament (hall 2,
  // room 1, made a duel); the next room up ("2") asks 20000 to enter.
  static void duelChampion(std::int64_t gold, bool higherIsDuel) {
    logIn(gold);
    RoomData* higher = room("2", 0, -1, "2", "2");
    higher->setGoldCondision(20000);
    if (higherIsDuel) higher->setHeadCount(2);
    RoomDataManager::sharedManager()->roomsWithHallID("2")->addObject(higher);
    // This changes the shared packaged room, which is why the tests using this helper set its head
    // count back to 16 at their end.
    RoomDataManager::sharedManager()->roomDataWithID("2", "1")->setHeadCount(2);
    PlayerData* winner = ownRecord(kRaceStatusFinished);
    winner->setRaceRanking(1);
    // With a finished result player and an award waiting in the manager, the scene shows the
    // result panel as it opens, without any record being posted.
    race()->setResultPlayer(winner);
    race()->setAward(engine::String::create("10000金币"));
  }

  RecordingWaitScene* scene = nullptr;
};

TEST_F(RaceWaitSceneTest, WithoutARecordTheOwnRecordIsAskedFor) {
  logIn(5000);
  open();
  EXPECT_EQ(loadingText(scene), "正在获取比赛信息...");
  EXPECT_EQ(scene->getPlayer(), nullptr);
}

TEST_F(RaceWaitSceneTest, ARecordWithAPositionIsTakenWhoeverItNames) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  PlayerData* other = ownRecord(kRaceStatusWaitCount);
  // The uid differs from that of the usual own record; having a position is what makes the scene
  // accept it.
  other->setUid(engine::String::create("30003"));
  post(UserDataManager::kDidGetPlayerInfo, other);
  EXPECT_EQ(scene->getPlayer(), other);
  EXPECT_TRUE(scene->getWaitStart()->isVisible());
  EXPECT_TRUE(scene->shown.empty());
}

TEST_F(RaceWaitSceneTest, AnUnknownCountIsAskedForAndTheStartPanelFilledWhenItArrives) {
  logIn(5000);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitCount));
  ASSERT_NE(scene->getPlayer(), nullptr);
  ASSERT_NE(scene->getSelfInfo(), nullptr);
  // The record is accepted but the entrant count is still unknown, so the start panel holds back
  // until the reply below.
  EXPECT_FALSE(scene->getWaitStart()->isVisible());
  race()->setPlayerCount(8);
  post(RaceDataManager::kDidGetRaceSeatTotal, engine::String::create("8"));
  EXPECT_TRUE(scene->getWaitStart()->isVisible());
  EXPECT_FALSE(scene->getWaitNext()->isVisible());
  EXPECT_FALSE(scene->getResult()->isVisible());
  // 8 of the room's 16 entrants is half, and half of the full 450 is 225.
  EXPECT_FLOAT_EQ(scene->getWaitStart()->getProgress()->getContentSize().width, 225);
  EXPECT_EQ(scene->getWaitStart()->getCount()->getString(), "8/16");
}

TEST_F(RaceWaitSceneTest, ANegativeCountAlertsAndLeavesThePanels) {
  logIn(5000);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitCount));
  // Only the notice carries the negative number. The scene answers with an alert and shows no
  // panel rather than filling the bar from it.
  post(RaceDataManager::kDidGetRaceSeatTotal, engine::String::create("-1"));
  ASSERT_EQ(scene->alerts.size(), 1u);
  EXPECT_EQ(scene->alerts[0], "失   败|获取报名人数有问题");
  EXPECT_FALSE(scene->getWaitStart()->isVisible());
}

// Asked for again by the reload of its own reply, a 0 would bring the next
// request without end: the reply's reload shows it as it came.
TEST_F(RaceWaitSceneTest, AnEntrantCountOfNoneIsShownAsItCameAndNotAskedForAgain) {
  logIn(5000);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitCount));
  EXPECT_FALSE(scene->getWaitStart()->isVisible()) << "the count is asked for";
  race()->setPlayerCount(0);
  post(RaceDataManager::kDidGetRaceSeatTotal, engine::String::create("0"));
  EXPECT_TRUE(scene->getWaitStart()->isVisible());
  EXPECT_EQ(scene->getWaitStart()->getCount()->getString(), "0/16");
  // The bar hides at 0 entrants while the count label stays, as in the panel's own test.
  EXPECT_FALSE(scene->getWaitStart()->getProgress()->isVisible());
}

TEST_F(RaceWaitSceneTest, TheStartDateReplacesTheBarOnlyWhenTheRoomHasOne) {
  for (bool dated : {true, false}) {
    RaceDataManager::ExitManager();
    logIn(5000);
    race()->setPlayerCount(4);
    RoomData* room = RoomDataManager::sharedManager()->roomDataWithID("2", "1");
    // Keeps the date alive while the shared room lets go of it in the undated pass; it is put back
    // at the end of the loop body so that later users of the room find it again.
    engine::RefPtr<engine::String> date(room->getDateCondision());
    if (!dated) room->setDateCondision(nullptr);
    open();
    post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitDate));
    RaceWaitStartLayer* panel = scene->getWaitStart();
    EXPECT_TRUE(panel->isVisible()) << dated;
    EXPECT_EQ(panel->getDate()->isVisible(), dated);
    if (dated) {
      EXPECT_EQ(panel->getDate()->getString(), "2013-10-01 21:00");
    }
    room->setDateCondision(date);
  }
}

// A status with the visibility expected of the three panels; at most one of them shows at a time.
struct PanelCase {
  PlayerRaceStatus status;
  bool start;
  bool next;
  bool result;
};

TEST_F(RaceWaitSceneTest, EachStatusShowsItsPanel) {
  for (PanelCase c : {PanelCase{kRaceStatusWaitCount, true, false, false},
                      {kRaceStatusWaitDate, true, false, false},
                      {kRaceStatusWaitTables, false, true, false},
                      {kRaceStatusMatching, false, true, false},
                      {kRaceStatusEliminated, false, false, true},
                      {kRaceStatusFinished, false, false, true}}) {
    RaceDataManager::ExitManager();
    logIn(5000);
    // Both counts are known beforehand, so a hidden panel is down to the status and not to a reply
    // still being awaited.
    race()->setPlayerCount(4);
    race()->setSeatCount(3);
    open();
    post(UserDataManager::kDidGetPlayerInfo, ownRecord(c.status));
    EXPECT_EQ(scene->getWaitStart()->isVisible(), c.start) << c.status;
    EXPECT_EQ(scene->getWaitNext()->isVisible(), c.next) << c.status;
    EXPECT_EQ(scene->getResult()->isVisible(), c.result) << c.status;
    EXPECT_FALSE(scene->isEntering()) << c.status;
  }
}

TEST_F(RaceWaitSceneTest, StatusNoneAndThePromotedStatusLeaveThePanelsAlone) {
  for (PlayerRaceStatus status : {kRaceStatusNone, kRaceStatusPromoted}) {
    // The fresh visit starts with all three panels hidden, so hidden here means that the status
    // switched nothing on.
    openWithTheOwnRecord(status);
    EXPECT_FALSE(scene->getWaitStart()->isVisible());
    EXPECT_FALSE(scene->getWaitNext()->isVisible());
    EXPECT_FALSE(scene->getResult()->isVisible());
  }
}

TEST_F(RaceWaitSceneTest, ADueGameEntersOnceAndLatchesEveryLaterReload) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusEnterSeat));
  EXPECT_TRUE(scene->isEntering());
  EXPECT_EQ(loadingText(scene), "正在进入牌桌...");
  // Once entering, the scene stops listening for own records, so a late one can't restart the
  // entry, but it keeps listening for the end of a round.
  EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(
      scene, UserDataManager::kDidGetPlayerInfo));
  EXPECT_TRUE(engine::NotificationCenter::getInstance()->hasObserver(
      scene, RaceDataManager::kDidOnFinishRound));
  // Entering: a later state changes nothing.
  scene->getPlayer()->setRaceStatus(kRaceStatusWaitCount);
  // This status would normally bring up the start panel; the entering state makes the reload
  // return without touching the panels.
  scene->reloadData();
  EXPECT_FALSE(scene->getWaitStart()->isVisible());
}

TEST_F(RaceWaitSceneTest, APromotionAlertsAndEntersASecondLater) {
  logIn(5000);
  race()->setPlayerCount(4);
  race()->setSeatCount(2);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitTables));
  // Flag and status are set before the notice, because the scene reads both from the manager while
  // handling it.
  race()->setNeedEnterSeat(true);
  race()->setStatus(kRaceStatusPromoted);
  post(RaceDataManager::kDidOnFinishRound, position());
  ASSERT_EQ(scene->alerts.size(), 1u);
  EXPECT_EQ(scene->alerts[0], "恭    喜|主人～～您晋级了");
  // The promotion is used up on being announced: the status goes back to none, so it isn't
  // announced twice.
  EXPECT_EQ(race()->getStatus(), kRaceStatusNone);
  EXPECT_FALSE(scene->isEntering());
  // Entry waits one second after the alert; the extra 0.05 s takes the clock clearly past it. Only
  // then is the flag cleared.
  driver->stepSeconds(1.05f);
  EXPECT_TRUE(scene->isEntering());
  EXPECT_FALSE(race()->getNeedEnterSeat());
}

TEST_F(RaceWaitSceneTest, ThePollFindsADueEntryAfterFiveSeconds) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitCount));
  race()->setNeedEnterSeat(true);
  // The two steps stand on either side of the five-second poll: nothing at 4.5 s, entry by 5.1 s.
  driver->stepSeconds(4.5f);
  EXPECT_FALSE(scene->isEntering());
  driver->stepSeconds(0.6f);
  EXPECT_TRUE(scene->isEntering());
  EXPECT_FALSE(race()->getNeedEnterSeat());
}

TEST_F(RaceWaitSceneTest, ThePollWithoutARecordAsksForItOnceAndTheRecordDecides) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  race()->setNeedEnterSeat(true);
  driver->stepSeconds(5.1f);
  // The poll clears the flag even though it can't enter without a record. The request it sends
  // takes over, and the status in the reply decides.
  EXPECT_FALSE(race()->getNeedEnterSeat());
  EXPECT_TRUE(scene->isPlayerInfoRequested());
  EXPECT_FALSE(scene->isEntering());
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusEnterSeat));
  EXPECT_TRUE(scene->isEntering());
}

TEST_F(RaceWaitSceneTest, ARecordWithoutAPositionEndsTheVisit) {
  logIn(5000);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusNone, false));
  ASSERT_EQ(scene->shown.size(), 1u);
  EXPECT_EQ(scene->shown[0], "race");
  // The message is left in the shared loading data rather than shown as an alert, since the scene
  // is already on its way to the list.
  LoadingData* notice = LoadingDataManager::sharedManager()->getData();
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getTipsMsg()->getString(), "比赛已经结束！");
}

TEST_F(RaceWaitSceneTest, BackFromARecordThePanelsHaveNoFaceForGoesToTheList) {
  // No race status, or a promotion without a table to go to: nothing shown,
  // and the player is not held there.
  for (PlayerRaceStatus status : {kRaceStatusNone, kRaceStatusPromoted}) {
    openWithTheOwnRecord(status);
    ASSERT_FALSE(scene->getWaitStart()->isVisible());
    scene->backOnClick();
    EXPECT_EQ(scene->shown, std::vector<std::string>{"race"}) << status;
  }
}

TEST_F(RaceWaitSceneTest, BackWithdrawsBeforeTheStartOrWaitsForTheRoom) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitCount));
  // Before the start, going back first asks to withdraw; the move to the list happens only when
  // the withdrawal is confirmed by the notice below.
  scene->backOnClick();
  EXPECT_EQ(loadingText(scene), "正在请求退赛...");
  post(RaceDataManager::kDidWithdrawal);
  EXPECT_EQ(scene->shown, std::vector<std::string>{"race"});
}

TEST_F(RaceWaitSceneTest, BackBetweenRoundsDoesNothingAndFromTheResultGoesToTheList) {
  logIn(5000);
  race()->setPlayerCount(4);
  race()->setSeatCount(1);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitTables));
  // Between rounds the player is still in the tournament, so back neither leaves nor sends a
  // request.
  scene->backOnClick();
  EXPECT_TRUE(scene->shown.empty());
  EXPECT_EQ(loadingText(scene), "");
  // Changing the scene's own record and reloading takes the place of a new record from the server.
  scene->getPlayer()->setRaceStatus(kRaceStatusEliminated);
  scene->reloadData();
  ASSERT_TRUE(scene->getResult()->isVisible());
  scene->backOnClick();
  EXPECT_EQ(scene->shown, std::vector<std::string>{"race"});
}

TEST_F(RaceWaitSceneTest, TheDuelChampionWithGoldChallengesTheNextRoom) {
  // 90000 covers the 20000 the next room asks, and that room is a duel too, so the button offers
  // the challenge.
  duelChampion(90000, true);
  open();
  ASSERT_TRUE(scene->getResult()->isVisible());
  EXPECT_EQ(scene->getResult()->getSignUpBTN()->getTitleForState(engine::ControlState::kNormal),
            "挑战更高");
  scene->raceResultDidClickSignUp(scene->getResult());
  EXPECT_EQ(loadingText(scene), "正在请求挑战更高...");
  RoomDataManager::sharedManager()->roomDataWithID("2", "1")->setHeadCount(16);
}

TEST_F(RaceWaitSceneTest, TheDuelChampionShortOfGoldPlaysTheSameRoomAgain) {
  // 100 falls short of 20000 and the next room is no duel either, so the offer is the same room
  // again.
  duelChampion(100, false);
  open();
  EXPECT_EQ(scene->getResult()->getSignUpBTN()->getTitleForState(engine::ControlState::kNormal),
            "再战一场");
  scene->raceResultDidClickSignUp(scene->getResult());
  EXPECT_EQ(loadingText(scene), "正在请求再战一场...");
  RoomDataManager::sharedManager()->roomDataWithID("2", "1")->setHeadCount(16);
}

TEST_F(RaceWaitSceneTest, PlayAgainWithoutAResultPlayerReturnsToTheList) {
  logIn(5000);
  open();
  // The handler is called directly, with no result player set; there is no room to sign up for
  // again, so it goes to the list.
  scene->raceResultDidClickSignUp(scene->getResult());
  EXPECT_EQ(scene->shown, std::vector<std::string>{"race"});
}

TEST_F(RaceWaitSceneTest, ThePrizeAndStandingsButtonsOpenTheirPopups) {
  logIn(5000);
  race()->setPlayerCount(4);
  race()->setSeatCount(1);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitTables));
  scene->raceWaitNextDidClickInfo(scene->getWaitNext());
  // The popup is searched for by type in the scene's tree, which also lets the check after the
  // cancel prove that it was removed.
  auto* info = engine::NodeFinder::findFirst<RaceRoomInfoLayer>(scene);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->getGoldBTN(), nullptr);
  EXPECT_EQ(info->getTitle()->getString(), "[b]每日金币赛[/b]");
  scene->raceRoomInfoDidClickCancel(info);
  EXPECT_EQ(engine::NodeFinder::findFirst<RaceRoomInfoLayer>(scene), nullptr);
  scene->raceWaitNextDidClickRank(scene->getWaitNext());
  EXPECT_NE(engine::NodeFinder::findFirst<RankingLayer>(scene), nullptr);
}

TEST_F(RaceWaitSceneTest, TheChampionsChallengeSignsUpForTheNextRoomUp) {
  connect();
  // A fatal assertion inside a helper only leaves that helper, so the test has to stop itself when
  // the connection failed.
  if (HasFatalFailure()) return;
  duelChampion(90000, true);
  open();
  // Marks how much the server has received so far, so that only a request sent after the tap can
  // match.
  const std::size_t before = gameServer.lines().size();
  ASSERT_TRUE(driver->tapText("挑战更高"));
  const std::string request = nextRequest("game.competitionHandler.sign_up_score", before);
  ASSERT_FALSE(request.empty());
  // The two searches together show that the request names the room above and not the one just won.
  EXPECT_NE(request.find(R"("roomId": "2")"), std::string::npos) << request;
  EXPECT_EQ(request.find(R"("roomId": "1")"), std::string::npos) << request;
  RoomDataManager::sharedManager()->roomDataWithID("2", "1")->setHeadCount(16);
}

TEST_F(RaceWaitSceneTest, TheEndOfTheTournamentOrAnEliminationRefreshesTheProfile) {
  connect();
  if (HasFatalFailure()) return;
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  for (const char* end : {RaceDataManager::kDidOnFinishRace, RaceDataManager::kDidOnEliminate}) {
    // Taken anew for each notice; otherwise the request caused by the first would also satisfy the
    // check for the second.
    const std::size_t before = gameServer.lines().size();
    post(end);
    EXPECT_FALSE(nextRequest("user.userHandler.get_player_self_info_simple", before).empty())
        << end;
  }
}

TEST_F(RaceWaitSceneTest, ASeatEnteredOpensTheTournamentTableAMomentLater) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitTables));
  post(OnlineDataManager::kDidEnterSeat);
  EXPECT_TRUE(scene->shown.empty());
  // Derived from the scene's own delay, so changing that constant doesn't break the test; the
  // small extra carries the clock past it.
  driver->stepSeconds(RaceWaitScene::kEnterDelay + 0.05f);
  EXPECT_EQ(scene->shown, std::vector<std::string>{"raceSeat"});
}

TEST_F(RaceWaitSceneTest, TheStartIsReportedWithTheRoomAndItsFee) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitCount));
  ASSERT_NE(scene->getData(), nullptr);
  post(RaceDataManager::kDidStartRace);
  const auto* begun = bridge.last("onEvent");
  ASSERT_NE(begun, nullptr);
  EXPECT_EQ(begun->arguments.at(0), "match_begin");
  // Only the ending is compared: whatever precedes the underscore is left open, the room's name
  // after it is not.
  EXPECT_TRUE(begun->arguments.at(1).ends_with("_" + scene->getData()->getName()->getString()))
      << begun->arguments.at(1);
  const auto* fee = bridge.last("absorb");
  ASSERT_NE(fee, nullptr);
  EXPECT_EQ(fee->arguments.at(0), "match");
  EXPECT_EQ(fee->arguments.at(1), "1");
  // Compared as numbers, so the way the fee is written out, with or without decimals, makes no
  // difference.
  EXPECT_EQ(std::stod(fee->arguments.at(2)), double(scene->getData()->getGoldCondision()));
}

TEST_F(RaceWaitSceneTest, TheOwnCardOpensThePlayerDetailsAndLeavingDropsTheStandings) {
  logIn(5000);
  race()->setPlayerCount(4);
  open();
  post(UserDataManager::kDidGetPlayerInfo, ownRecord(kRaceStatusWaitTables));
  scene->profileDidClickedEdit(scene->getSelfInfo());
  // Gives the details time to reach full size before the scale is compared.
  driver->stepSeconds(0.3f);
  EXPECT_EQ(scene->getSelfDetail()->getScale(), 1.0f);
  EXPECT_EQ(scene->getSelfDetail()->getData(), scene->getPlayer());

  race()->setRankings(engine::Array::create());
  // Running another scene makes the waiting room leave. From here on only the shared manager is
  // read, as the replaced scene may already be gone.
  driver->run(engine::Scene::create());
  driver->step(2);
  EXPECT_EQ(race()->getRankings(), nullptr);
}

}  // namespace
