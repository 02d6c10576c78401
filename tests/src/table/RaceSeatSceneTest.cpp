/*
 * Runs the tournament table with its screen changes and alerts captured in lists, and checks how
 * it reacts to the ends of a round, of a tournament and of a player's run, to attempts to leave
 * and to a lost connection. A test fills the shared room, seat and race managers, opens the scene
 * on them and then posts notifications or calls the scene's delegate methods directly. The scene
 * reads the managers as it opens, so their contents have to be in place before it is created. The
 * driver's clock moves the time, so the delays are looked at shortly before and shortly after they
 * fall due.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/RaceDataManager.h"
#include "data/RoomDataManager.h"
#include "engine/scene/SpriteFrameCache.h"
#include "table/MahjongLayer.h"
#include "table/RaceSeatScene.h"
#include "table/SeatDiceLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatTimeLayer.h"
#include "tests/src/table/SeatSceneTestSupport.h"
#include "tests/support/MemoryCredentialStore.h"
#include "ui/KyGuideLayer.h"
#include "ui/SharedSpriteSheets.h"

namespace {

// The tournament table with its moves to other screens and its alerts only
// recorded.
class RecordingRaceSeatScene : public RaceSeatScene {
 public:
  static RecordingRaceSeatScene* create() {
    auto* scene = new RecordingRaceSeatScene();
    return engine::finishCreate(scene, scene->init());
  }
  // The move is noted and not carried out, so the table stays the running scene and a repeated
  // move shows up as a second entry.
  void showRaceWaitScene(bool) override { shown.push_back("raceWait"); }
  void showRaceSeatScene(bool) override { shown.push_back("raceSeat"); }
  void showAlertView(const char* title, const char* message) override {
    alerts.push_back(std::string(title) + "|" + message);
  }
  std::vector<std::string> shown;
  std::vector<std::string> alerts;

 private:
  RecordingRaceSeatScene() = default;
};

class RaceSeatSceneTest : public SeatSceneTest {
 protected:
  // A playing table of the packaged gold tournament (hall 2, room 1, 16
  // entrants, 5000 gold to enter), the own place given.
  RecordingRaceSeatScene* open(int place, int headCount = 16, bool playing = true) {
    // A head count of 2 turns the table into a duel, with the gold package shown and the ranking
    // label hidden. The room record is shared, so every call writes the count again.
    RoomDataManager::sharedManager()->roomDataWithID("2", "1")->setHeadCount(headCount);
    SeatData* seat = seatAt(model(Seat{}), kHallTypeRace);
    seat->setHallID(engine::String::create("2"));
    seat->setRoomID(engine::String::create("1"));
    seat->setIsPlaying(playing);
    seat->getA()->setRaceRanking(place);
    scene = RecordingRaceSeatScene::create();
    driver->run(scene);
    driver->step(2);
    return scene;
  }

  // Looked up afresh on each call, because a player info notification can put another record
  // object in this place.
  static PlayerData* getA() { return SeatDataManager::sharedManager()->getData()->getA(); }
  std::string place() const { return scene->getRanking()->getLabel()->getString(); }
  bool diceRoll() const {
    for (engine::Node* child : scene->getChildren()) {
      if (engine::as<SeatDiceLayer>(child)) return true;
    }
    return false;
  }

  std::string goldOn(SeatProfileLayer* strip) const { return strip->getGold()->getString(); }

  RecordingRaceSeatScene* scene = nullptr;
  MemoryCredentialStore credentials;
};

struct EndCase {
  const char* name;
  float delay;
};

TEST_F(RaceSeatSceneTest, TheEndsGoToTheWaitingRoomAfter8And10And8Seconds) {
  // Every case opens its own table, so the list of moves starts empty. For a delay of 8 s the
  // looks fall at 7.8 s and 8.2 s, for 10 s at 9.8 s and 10.2 s.
  for (EndCase c : {EndCase{RaceDataManager::kDidOnFinishRound, 8},
                    {RaceDataManager::kDidOnFinishRace, 10},
                    {RaceDataManager::kDidOnEliminate, 8}}) {
    open(1);
    post(c.name);
    EXPECT_TRUE(scene->isRaceOver()) << c.name;
    driver->stepSeconds(c.delay - 0.2f);
    EXPECT_TRUE(scene->shown.empty()) << c.name;
    driver->stepSeconds(0.4f);
    EXPECT_EQ(scene->shown, std::vector<std::string>{"raceWait"}) << c.name;
  }
}

TEST_F(RaceSeatSceneTest, ALaterEndReplacesThePendingStep) {
  open(1);
  post(RaceDataManager::kDidOnFinishRound);
  // The first end has used 7 of its 8 s when the second comes. Left alone it would move the player
  // 1 s later; instead nothing happens for another 9.8 s, and by 10.2 s there is exactly one move.
  driver->stepSeconds(7);
  post(RaceDataManager::kDidOnFinishRace);
  driver->stepSeconds(9.8f);
  EXPECT_TRUE(scene->shown.empty());
  driver->stepSeconds(0.4f);
  EXPECT_EQ(scene->shown.size(), 1u);
}

TEST_F(RaceSeatSceneTest, ContinuingTheResultEarlierGoesAtOnce) {
  open(1);
  post(RaceDataManager::kDidOnEliminate);
  scene->settlementDidSelectedContinue(nullptr);
  EXPECT_EQ(scene->shown, std::vector<std::string>{"raceWait"});
  // 9 s is longer than the 8 s the elimination would have waited, so a step still pending would
  // show as a second move.
  driver->stepSeconds(9);
  EXPECT_EQ(scene->shown.size(), 1u);
}

TEST_F(RaceSeatSceneTest, ThePlaceIsShownOverTheLargerOfCountAndPlace) {
  RaceDataManager::sharedManager()->setPlayerCount(3);
  open(5);
  EXPECT_TRUE(scene->getRanking()->isVisible());
  EXPECT_EQ(place(), "[b]5/5[/b]");
  RaceDataManager::sharedManager()->setPlayerCount(12);
  post(RaceDataManager::kDidGetRaceSeatTotal, engine::String::create("12"));
  EXPECT_EQ(place(), "[b]5/12[/b]");
}

TEST_F(RaceSeatSceneTest, AnUnknownCountLeavesThePlaceLabelAsItIs) {
  open(5);
  // -1 stands for a count not yet known. The manager is shared between tests, so this also shows
  // that no count from another test is left in it.
  EXPECT_EQ(RaceDataManager::sharedManager()->getPlayerCount(), -1);
  EXPECT_EQ(place(), " ");
  post(RaceDataManager::kDidGetRaceSeatTotal, engine::String::create("-1"));
  EXPECT_EQ(place(), " ");
}

TEST_F(RaceSeatSceneTest, TheDuelsPackageIsBothEntryFeesAndNeverNegative) {
  EXPECT_EQ(RaceSeatScene::duelPackageGold(5000), 10000);
  EXPECT_EQ(RaceSeatScene::duelPackageGold(0), 0);
  EXPECT_EQ(RaceSeatScene::duelPackageGold(-1), 0);
  open(1, 2);
  EXPECT_FALSE(scene->getRanking()->isVisible());
  EXPECT_TRUE(scene->isPackageShown());
  ASSERT_NE(scene->getPackage(), nullptr);
}

// The table is idle when it opens: its reload asks to start and stops
// before it looks for the room, so the first hand's start must find it.
TEST_F(RaceSeatSceneTest, TheFirstHandOfADuelOpensThePackageBeforeTheDice) {
  open(1, 2, false);
  EXPECT_EQ(scene->getPackage(), nullptr);
  // The flag changes before the post, which carries no object, so the new state can only be read
  // from the shared seat record.
  SeatDataManager::sharedManager()->getData()->setIsPlaying(true);
  post(SeatDataManager::kDidStartGame);
  ASSERT_NE(scene->getPackage(), nullptr);
  EXPECT_TRUE(scene->isPackageShown());
  // The opening takes 2 + 0.5 = 2.5 s, looked at from both sides at 2.4 s and 2.6 s.
  driver->stepSeconds(2.4f);
  EXPECT_FALSE(diceRoll()) << "the dice wait for the opening (2 s, then 0.5 s to its rest)";
  driver->stepSeconds(0.2f);
  EXPECT_TRUE(diceRoll());
}

TEST_F(RaceSeatSceneTest, TheTableTakesTheSheetsItAddedWithItWhenItGoes) {
  open(1);
  EXPECT_EQ(SharedSpriteSheets::users("seat_pack.plist"), 1);
  EXPECT_EQ(SharedSpriteSheets::users("mahjong_pack.plist"), 1);
  // Two frames pass before the counts are read. The frames are looked up too, since a count of
  // zero alone would not show that the cache has let them go.
  driver->run(engine::Scene::create());
  driver->step(2);
  EXPECT_EQ(SharedSpriteSheets::users("seat_pack.plist"), 0);
  EXPECT_EQ(SharedSpriteSheets::users("mahjong_pack.plist"), 0);
  auto* frames = engine::SpriteFrameCache::getInstance();
  EXPECT_FALSE(frames->hasSpriteFrame("menu.png"));
  EXPECT_FALSE(frames->hasSpriteFrame("1w.png"));
}

TEST_F(RaceSeatSceneTest, EveryWayOutIsRefused) {
  open(1);
  scene->backOnClick();
  scene->seatSettingDidSelectedExit(nullptr);
  post(PomeloManager::kRequestCompetitionLeaveInvalid);
  ASSERT_EQ(scene->alerts.size(), 3u);
  for (const std::string& alert : scene->alerts) {
    EXPECT_EQ(alert, "退出失败|比赛不能退出，加油哦！");
  }
  EXPECT_TRUE(scene->shown.empty());
}

TEST_F(RaceSeatSceneTest, TheSecondGameOfTheRoundEntersTheNextSeat) {
  open(1);
  // With this status, continuing keeps the player at the table with a notice, where otherwise it
  // leads to the waiting room. A layer removed afterwards must not repeat the notice.
  getA()->setRaceStatus(kRaceStatusEnterSeat);
  scene->settlementDidSelectedContinue(nullptr);
  ASSERT_EQ(scene->alerts.size(), 1u);
  EXPECT_EQ(scene->alerts[0], "提   示|主人～～现在开始本轮的第二局啰～～");
  EXPECT_TRUE(scene->shown.empty());
  scene->flowLayerWillRemove(nullptr);
  EXPECT_EQ(scene->alerts.size(), 1u);
  EXPECT_TRUE(scene->shown.empty());
}

// The connection drops while seated; the scene base logs in again with the
// saved session and the table hands the player to the waiting room.
TEST_F(RaceSeatSceneTest, AConnectionLostAndRestoredGoesToTheWaitingRoom) {
  connect();
  // A failed ASSERT inside connect() leaves only that helper, so the test has to stop itself.
  if (HasFatalFailure()) return;
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUserID("guest");
  user->setToken(std::string(kOwnUid) + ".token");
  user->setConnectorHost("127.0.0.1");
  user->setConnectorPort(std::to_string(gameServer.port()));
  user->saveUserInfo();
  recorder->observe({PomeloManager::kDidDisconnectServer});
  open(1);
  ASSERT_TRUE(gameServer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(MainThreadPump::stepUntil(
      [&] { return recorder->count(PomeloManager::kDidDisconnectServer) > 0; }));
  EXPECT_TRUE(scene->shown.empty()) << "nothing before the connection is back";
  // The first start belongs to connect() and the second to the login after the drop.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer") == 2; }));
  driver->step();
  EXPECT_EQ(scene->shown, std::vector<std::string>{"raceWait"});
}

TEST_F(RaceSeatSceneTest, ADecidedDuelSendsThePackageToTheWinnerWithoutAResultScreen) {
  for (bool ownWin : {true, false}) {
    open(1, 2);
    ASSERT_NE(scene->getPackage(), nullptr);
    driver->stepSeconds(3);  // the package at rest
    // The tournament's end arrives before the win animation is over and starts a 10 s wait, which
    // the duel is expected to cut short.
    post(RaceDataManager::kDidOnFinishRace);
    SeatProfileLayer* winner = ownWin ? scene->getSelfInfo() : scene->getOtherInfo();
    PlayerData* record = ownWin ? getA() : SeatDataManager::sharedManager()->getData()->getB();
    record->setGold(24000);
    // The play area reports the end of the win animation.
    scene->mahjongLayerDidPlayedAnimate(scene->getMahjong(), kSeatAnimateTypeWin, ownWin);
    EXPECT_EQ(scene->getSettlement(), nullptr) << ownWin;
    driver->stepSeconds(1.9f);
    EXPECT_NE(goldOn(winner), "24000") << ownWin;
    driver->stepSeconds(0.2f);
    EXPECT_EQ(goldOn(winner), "24000") << "the winner's strip is refreshed 2 s later";
    // The package's closing animation ends: the waiting room, at once.
    // (well before the 10 s of the tournament's end)
    driver->stepSeconds(3);
    EXPECT_EQ(scene->shown, std::vector<std::string>{"raceWait"}) << ownWin;
    EXPECT_EQ(scene->getPackage(), nullptr) << ownWin;
    EXPECT_EQ(scene->getSettlement(), nullptr) << ownWin;
    // The old driver goes before the new one is built, so that the two never exist together; a
    // plain assignment would build the new one first.
    driver.reset();
    driver = std::make_unique<engine::TestDriver>();
  }
}

// A turn that stalls while the hand is in play shows the delay banner and
// guide 129; once the hand is won the same countdown reports nothing.
TEST_F(RaceSeatSceneTest, AStalledTurnIsReportedOnlyWhileTheHandIsInPlay) {
  for (bool won : {false, true}) {
    open(1);
    // The 40 s below run well past this countdown, so both passes reach its end and differ only in
    // the win posted before.
    scene->getTimeLayer()->setNumber(15);
    if (won) post(SeatDataManager::kDidChowWin);
    driver->stepSeconds(40);
    const bool guide = engine::as<KyGuideLayer>(
                           scene->getChildByTag(RaceSeatScene::kNetworkDelayGuide)) != nullptr;
    EXPECT_EQ(guide, !won) << won;
    EXPECT_EQ(scene->getDelayLabel()->isVisible(), !won) << won;
  }
}

TEST_F(RaceSeatSceneTest, APlayerRecordRefreshesTheStripsAndTheFullBlueBarShowsGuide6) {
  open(1);
  // One short of the full 50, so the record posted below is what fills the bar.
  getA()->setBlueBlood(49);
  scene->checkUserInfo();
  PlayerData* own = PlayerData::create();
  own->setUid(engine::String::create(kOwnUid));
  own->setGold(31000);
  own->setBlueBlood(50);
  post(UserDataManager::kDidGetPlayerInfo, own);
  // The pointers are compared: the posted object itself becomes the seat's record, chosen by its
  // uid.
  EXPECT_EQ(getA(), own);
  EXPECT_EQ(goldOn(scene->getSelfInfo()), "31000");
  EXPECT_NE(scene->getChildByTag(6), nullptr) << "the full blue bar's guide";

  PlayerData* other = PlayerData::create();
  other->setUid(engine::String::create(kOtherUid));
  other->setGold(41000);
  post(UserDataManager::kDidGetPlayerInfo, other);
  EXPECT_EQ(goldOn(scene->getOtherInfo()), "41000");

  // Once the tournament is over for this table the strips stay as they are.
  post(RaceDataManager::kDidOnEliminate);
  other->setGold(1);
  post(UserDataManager::kDidGetPlayerInfo, other);
  EXPECT_EQ(goldOn(scene->getOtherInfo()), "41000");
}

}  // namespace
