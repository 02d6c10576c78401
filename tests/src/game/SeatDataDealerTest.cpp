/*
 * Deals and settles single-player hands through the real AloneDataManager, with settings and saved
 * data in a temporary folder. The deal tests replay the random source from the same seed to
 * predict the roll that picks the AI level, then compare it with the level and target gold the
 * seat reports. The others check how gold moves at a settlement or a forced exit, and which
 * statistics events a player without gold sends through a recording bridge. Singletons are shared
 * by everything here, so they are released after each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/AloneDataManager.h"
#include "data/RoomData.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

using game_test::dict;
using game_test::str;

// One number is drawn for each die and each dealt tile (14 + 13 = 27). If dealing ever takes more
// or fewer, the predicted rolls below read the wrong number.
constexpr int kDrawsBeforeTheRoll = 2 + 27;  // the dice, then every dealt tile

class AloneDealer : public testing::Test {
 protected:
  // The folder is set before the old store is dropped, and both config files are written before
  // the manager is first asked for, so it cannot start without them.
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    folder.write("config_normal/config.json",
                 R"({"alone_line": "100000", "alone_best_min": "0.1", "alone_best_max": "0.5",)"
                 R"( "alone_best_per": "0.2"})");
    folder.write("config_normal/alone_name_config.json", R"(["阿甲", "阿乙", "阿丙"])");
    alone = AloneDataManager::sharedManager();
  }
  void TearDown() override { TestSingletons::releaseAll(); }
  // A chance and share of "0" mean that the room sets none of its own, and the values from
  // config.json apply.
  SeatData* table(const char* chance = "0", const char* share = "0", const char* base = "100") {
    RoomData* room = RoomData::create(dict({{"hallId", str("3")},
                                            {"id", str("1")},
                                            {"base", str(base)},
                                            {"level", str(chance)},
                                            {"gold", str(share)}}));
    return alone->createAloneSeat(room);
  }
  // Uses its own RandomSource, so the shared one keeps its position. The first 29 numbers are
  // skipped and the 30th, taken modulo 100, is the roll from 0 to 99.
  static long rollAfterTheDeal(long seed) {
    RandomSource replay;
    replay.seed(seed);
    for (int draw = 0; draw < kDrawsBeforeTheRoll; ++draw) replay.next();
    return replay.next() % 100;
  }

  TempFolder folder;
  AloneDataManager* alone = nullptr;
};

TEST_F(AloneDealer, TheDiceChooseTheDealer) {
  bool sawADeal = false;
  bool sawBDeal = false;
  for (long seed = 0; seed < 20; ++seed) {
    RandomSource::shared().seed(seed);
    SeatData* seat = table();
    ASSERT_TRUE(seat->startAloneGame());
    // An odd sum makes A the dealer, an even one B: dice 3 and 4 give A, 3 and 5 give B.
    const bool aDeals = (seat->getDice1() + seat->getDice2()) % 2 == 1;
    (aDeals ? sawADeal : sawBDeal) = true;
    PlayerTiles* dealer = aDeals ? seat->getATiles() : seat->getBTiles();
    PlayerTiles* other = aDeals ? seat->getBTiles() : seat->getATiles();
    EXPECT_EQ(seat->getDealerID()->getString(), aDeals ? "0" : "1");
    EXPECT_EQ(dealer->handSize(), 14);
    EXPECT_EQ(other->handSize(), 13);
    // 27 tiles dealt and 37 left make 64. The counter and the wall array are kept separately and
    // must agree.
    EXPECT_EQ(seat->getRemainCount(), 37);
    EXPECT_EQ(seat->getRemainTiles()->count(), 37u);
    EXPECT_EQ(dealer->getRedouble(), 0);
    // The dealer's 14th tile is logged as a draw, so the hand opens with the dealer about to
    // discard and no separate first draw.
    ActionData* first = seat->getLastAction();
    ASSERT_EQ(seat->getActionList()->count(), 1u);
    EXPECT_EQ(first->getType(), kActionTypeDraw);
    EXPECT_TRUE(first->isBy(dealer->getID()));
    EXPECT_GT(dealer->handCount(MahjongTile::codeOf(first->firstTile())), 0);
    EXPECT_TRUE(dealer->getCanDiscard());
    EXPECT_FALSE(other->getCanDraw() || other->getCanDiscard() || other->getCanWin() ||
                 other->getCanChow() || other->getCanPong() || other->getCanKong());
    EXPECT_TRUE(seat->getIsPlaying());
  }
  // Without this, twenty seeds that all chose the same dealer would leave the other branch
  // untested.
  EXPECT_TRUE(sawADeal && sawBDeal);
}

TEST_F(AloneDealer, BestModeRisesWithTheGoldAboveTheLine) {
  // p = 0.1 + (200000 x 0.01 / 100000) x 0.4 = 0.108: best mode on a roll of 10 or less.
  alone->setAGold(300000);
  int best = 0;
  for (long seed = 0; seed < 300; ++seed) {
    RandomSource::shared().seed(seed);
    SeatData* seat = table();
    seat->startAloneGame();
    // 0.108 is 10.8 in a hundred, so a roll of 10 still passes and 11 does not. The target is A's
    // 300000 times the configured share of 0.2, which is 60000.
    const bool expected = rollAfterTheDeal(seed) <= 10;
    ASSERT_EQ(seat->getAILevel() == kAILevelRobotBest, expected) << "seed " << seed;
    EXPECT_EQ(seat->getAITargetGold(), expected ? 60000 : 0);
    best += expected;
  }
  // Guards against a run in which best mode was never expected and the loop proved only the other
  // case.
  EXPECT_GT(best, 0);
}

TEST_F(AloneDealer, ARoomsOwnChanceAndShareOverrideTheSettings) {
  alone->setAGold(50000);  // below the line
  for (long seed = 0; seed < 100; ++seed) {
    RandomSource::shared().seed(seed);
    SeatData* seat = table("30", "50");
    seat->startAloneGame();
    const bool expected = rollAfterTheDeal(seed) <= 30;
    ASSERT_EQ(seat->getAILevel() == kAILevelRobotBest, expected) << "seed " << seed;
    // The room's share of 50 is a percentage: half of A's 50000 is 25000.
    EXPECT_EQ(seat->getAITargetGold(), expected ? 25000 : 0);
  }
}

TEST_F(AloneDealer, AWinTakesAtMostTheLosersGold) {
  alone->setRobotGold(700);
  SeatData* seat = table();
  seat->startAloneGame();
  // The loser has only 700, so 700 of the 5000 is paid and A goes from 100000 to 100700.
  ASSERT_TRUE(seat->settlement(str("0"), str("1"), 5000));
  EXPECT_EQ(alone->getA()->getGold(), 100700);
  EXPECT_EQ(alone->getA()->getWinGamesCount(), 1);
  // The broke opponent "1" became "2" with twice the robot gold and the second name.
  PlayerData* b = seat->getB();
  EXPECT_EQ(b->getUid()->getString(), "2");
  EXPECT_EQ(b->getGold(), 200000);
  EXPECT_EQ(b->getName()->getString(), "阿乙");
  EXPECT_EQ(b->getLoseGamesCount(), 0);
  // The player lookup still finds B under the old uid, while the tile lookup below no longer does.
  EXPECT_EQ(seat->getPlayerWithPlayerID(str("1")), b);
  EXPECT_EQ(seat->getPlayerWithPlayerID(str("2")), b);
  // The finished hand follows the new uid: B's tiles and the dealer mark
  // (the result screen scores the final table).
  EXPECT_EQ(seat->getBTiles()->getID()->getString(), "2");
  EXPECT_EQ(seat->getPlayerTilesWithPlayerID(str("2")), seat->getBTiles());
  EXPECT_EQ(seat->getPlayerTilesWithPlayerID(str("1")), nullptr);
  // Either side may have dealt, so "0" and "2" both pass; what must not remain is the replaced
  // uid.
  EXPECT_NE(seat->getDealerID()->getString(), "1");
  // The manager is dropped and made again, so the new uid can only come from what was saved.
  AloneDataManager::ExitManager();
  EXPECT_EQ(AloneDataManager::sharedManager()->getRobot()->getUid()->getString(), "2");
}

TEST_F(AloneDealer, ANegativeAmountBooksNothing) {
  SeatData* seat = table();
  seat->startAloneGame();
  // A negative amount is accepted, hence true, but moves no gold in either direction. An unknown
  // winner is refused with false.
  ASSERT_TRUE(seat->settlement(str("0"), str("1"), -300));
  EXPECT_EQ(seat->getA()->getGold(), 100000);
  EXPECT_EQ(seat->getB()->getGold(), 100000);
  EXPECT_FALSE(seat->settlement(str("9"), str("1"), 300));
}

TEST_F(AloneDealer, LeavingAHandCostsAtMostWhatIsLeft) {
  alone->setAGold(2000);
  SeatDataManager* seats = SeatDataManager::sharedManager();
  seats->setData(table("0", "0", "500"));
  seats->setType(kHallTypeAlone);
  // The hand has to be running when A leaves. The charge at a base of 500 is more than A's 2000,
  // so the gold stops at 0 and does not go negative.
  seats->requestStartGame(nullptr);
  seats->requestForceExitSeat(nullptr);
  EXPECT_EQ(alone->getA()->getGold(), 0);
}

TEST_F(AloneDealer, WipeOutReportsBucketTheGamesSinceTheLastReport) {
  RecordingAppMiddleLayer bridge;
  bridge.install();
  SeatDataManager* seats = SeatDataManager::sharedManager();
  SeatData* seat = table();
  seats->setData(seat);
  struct Case {
    int games;
    const char* label;
  } cases[] = {
      {50, "50局_100000金币"}, {51, "51~100局_100000金币"}, {3301, "超过3200局_100000金币"}};
  engine::UserDefault* store = engine::UserDefault::getInstance();
  for (const Case& c : cases) {
    // The store remembers the game total at the last report. Resetting it to 0 makes each row's
    // games count in full: 50 has a label of its own, 51 opens the 51~100 range and 3301 falls in
    // the open-ended one.
    store->setIntegerForKey("kALoneClearCount", 0);
    seat->getA()->setGold(0);
    seat->getA()->setLoseGamesCount(c.games);
    SeatDataManager::STALoneClear();
    const RecordingAppMiddleLayer::Call* call = bridge.last("onEvent");
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->arguments[0], "single_clear");
    EXPECT_EQ(call->arguments[1], c.label);
    EXPECT_EQ(store->getIntegerForKey("kALoneClearCount"), c.games);
  }
  // With even 1 gold left A is not wiped out, so the number of events must stay as it was.
  seat->getA()->setGold(1);
  const int reports = bridge.count("onEvent");
  SeatDataManager::STALoneClear();
  EXPECT_EQ(bridge.count("onEvent"), reports);
}

TEST_F(AloneDealer, OnlineWipeOutReportsNameTheRoom) {
  RecordingAppMiddleLayer bridge;
  bridge.install();
  SeatDataManager* seats = SeatDataManager::sharedManager();
  SeatData* seat = table();
  seats->setData(seat);
  seat->getA()->setGold(0);
  seat->getA()->setWinGamesCount(3);
  SeatDataManager::STOnlineClear();
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "2player_clear");
  // No room name is set yet, so the label falls back to the unknown-room text.
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "3局_未知房间");
  seat->setName(str("新手场"));
  seat->getA()->setWinGamesCount(5);
  SeatDataManager::STOnlineClear();
  // The first report covered 3 games, so a total of 5 leaves 2 for this one.
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "2局_新手场");
}

}  // namespace
