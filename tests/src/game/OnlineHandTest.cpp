// A hand at an online table against the fake game server's simple table,
// through the real request manager over loopback TCP.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/HandDriver.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

using namespace std::chrono_literals;

namespace {

constexpr const char* kOwnUid = "10001";
constexpr int kMoveLimit = 400;

class OnlineHand : public testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    SeatData::setLocalUidProvider([] { return std::string(kOwnUid); });
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidStartServer", "kDidStartGame", "kDidChowWin", "kDidDrawWin", "kDidFlow",
                       "kDidSettlementGame", "kDidRestore", "kDidDisconnectServer"});
  }

  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // Connects to a fresh fake server whose table has the given opponent and
  // starts a hand on it.
  void startHand(const std::string& opponent) {
    std::string config = R"({"table": {"opponent": ")" + opponent + R"(", "seed": 5}})";
    ASSERT_TRUE(peer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                           {"--config", config}));
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken("10001.token");
    pomelo->setUid(kOwnUid);
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(peer.port()));
    manager = SeatDataManager::sharedManager();
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer"); }));
    manager->setType(kHallTypeOnline);
    manager->setData(SeatData::create());
    manager->startOnEvent();
    ASSERT_TRUE(manager->requestStartGame(nullptr));
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartGame"); }));
    ASSERT_NE(manager->getData(), nullptr);
    ASSERT_TRUE(manager->getData()->getIsPlaying());
  }

  // Plays the client's side until the hand ends: the computer's choices for
  // A and, at a robot table, for the robot seat too.
  void playToTheEnd() {
    SeatData* seat = manager->getData();
    for (int step = 0; step < kMoveLimit && seat->getIsPlaying(); ++step) {
      const std::size_t logged = seat->getActionList()->count();
      auto moved = [&] {
        return manager->getData() != seat || !seat->getIsPlaying() ||
               seat->getActionList()->count() > logged;
      };
      ActionData* move = hand_driver::nextMove(seat);
      if (move) {
        ASSERT_TRUE(hand_driver::offered(seat, move)) << "type " << move->getType();
        engine::RefPtr<ActionData> keep = move;
        ASSERT_TRUE(manager->requestWithAction(move)) << "type " << move->getType();
      }
      // The move comes back as its echo or its push; the opponent's moves
      // arrive on their own.
      ASSERT_TRUE(MainThreadPump::stepUntil(moved, 5s)) << "step " << step;
      ASSERT_EQ(manager->getData(), seat) << "the table was replaced by a restore";
      std::string detail;
      ASSERT_TRUE(hand_driver::tilesConserved(seat, detail)) << detail;
    }
    ASSERT_FALSE(seat->getIsPlaying());
  }

  // What a table shows of itself: both hands and both discard piles.
  static std::vector<std::vector<int>> view(SeatData* seat) {
    using game_test::codes;
    return {codes(seat->getATiles()->getHandTiles()), codes(seat->getATiles()->getDiscardTiles()),
            codes(seat->getBTiles()->getHandTiles()), codes(seat->getBTiles()->getDiscardTiles())};
  }

  // A's one discard and the person opponent's answer to it (a draw and a
  // discard): A is to answer the opponent's tile then.
  void discardOnceAndHearTheAnswer() {
    SeatData* seat = manager->getData();
    const std::size_t logged = seat->getActionList()->count();
    ActionData* move = hand_driver::moveOfA(seat);
    ASSERT_NE(move, nullptr);
    engine::RefPtr<ActionData> keep = move;
    ASSERT_TRUE(manager->requestWithAction(move));
    ASSERT_TRUE(
        MainThreadPump::stepUntil([&] { return seat->getActionList()->count() >= logged + 3; }));
  }

  // One restore of the whole table, and the table it gave.
  SeatData* restored() {
    int before = recorder->count("kDidRestore");
    bool arrived =
        MainThreadPump::stepUntil([&] { return recorder->count("kDidRestore") > before; });
    return arrived ? manager->getData() : nullptr;
  }

  // Whether a request the peer logged holds the text.
  bool peerSaw(const std::string& text) {
    while (peer.readLine(200ms)) {
    }
    for (const std::string& line : peer.lines()) {
      if (line.find("\"event\": \"request\"") != std::string::npos &&
          line.find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  bool sawRobotFlag() { return peerSaw("\"bc\": 1"); }

  void settleAWin() {
    SeatData* seat = manager->getData();
    ActionData* last = seat->getLastAction();
    const bool won = recorder->count("kDidChowWin") + recorder->count("kDidDrawWin") == 1;
    ASSERT_TRUE(won || recorder->count("kDidFlow") == 1);
    RecordProperty("outcome", won ? "win" : "drawn");
    if (!won) return;
    EXPECT_TRUE(manager->getWaitingWinResult());
    EXPECT_TRUE(peerSaw("\"point_types\""));
    ASSERT_TRUE(manager->requestSettlement(last->getID(), 8, kSettlementTypeGold));
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidSettlementGame"); }));
    EXPECT_FALSE(manager->getWaitingWinResult());
  }

  TempFolder folder;
  PeerProcess peer;
  engine::RefPtr<NotificationRecorder> recorder;
  SeatDataManager* manager = nullptr;
};

TEST_F(OnlineHand, ARobotSeatsMovesAreSentByTheClientAndAppliedFromTheirEchoes) {
  startHand("robot");
  ASSERT_TRUE(manager->getData()->getB()->getRobot());
  playToTheEnd();
  EXPECT_TRUE(sawRobotFlag());
  settleAWin();
  EXPECT_EQ(recorder->count("kDidRestore"), 0);
}

TEST_F(OnlineHand, APersonsMovesArriveAsPushes) {
  startHand("person");
  ASSERT_FALSE(manager->getData()->getB()->getRobot());
  playToTheEnd();
  EXPECT_FALSE(sawRobotFlag());
  settleAWin();
  EXPECT_EQ(recorder->count("kDidRestore"), 0);
}

TEST_F(OnlineHand, ALostConnectionDropsTheTableAndAReconnectRestoresTheServersOne) {
  startHand("person");
  discardOnceAndHearTheAnswer();
  const auto before = view(manager->getData());

  // The loss is told, and no stale table is left to play on.
  ASSERT_TRUE(peer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidDisconnectServer"); }));
  EXPECT_EQ(manager->getData(), nullptr);

  PomeloManager* pomelo = PomeloManager::sharedManger();
  pomelo->setToken("10001.token");
  pomelo->setUid(kOwnUid);
  pomelo->setHost("127.0.0.1");
  pomelo->setPort(std::to_string(peer.port()));
  ASSERT_TRUE(pomelo->startConnector());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer") == 2; }));
  manager->setType(1);
  manager->startOnEvent();
  ASSERT_TRUE(manager->requestRestore());
  SeatData* table = restored();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(view(table), before);
  ASSERT_TRUE(table->getIsPlaying());
  std::string detail;
  EXPECT_TRUE(hand_driver::tilesConserved(table, detail)) << detail;
  playToTheEnd();
}

TEST_F(OnlineHand, AnOutOfTurnPushEndsInARestoreOfTheServersTable) {
  startHand("person");
  discardOnceAndHearTheAnswer();
  const auto before = view(manager->getData());
  // A pong of a tile nobody discarded, a discard of a tile the opponent
  // does not hold: each is refused and the table is fetched again.
  for (const char* pushed :
       {R"({"cmd": "push", "route": "onPong", "body": {"player": "20002", "card": "16"}})",
        R"({"cmd": "push", "route": "onPop", "body": {"player": "20002", "card": "1"}})"}) {
    SCOPED_TRACE(pushed);
    ASSERT_TRUE(peer.send(pushed));
    SeatData* table = restored();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(view(table), before);
    EXPECT_TRUE(table->getIsPlaying());
  }
  playToTheEnd();
}

TEST_F(OnlineHand, AMalformedPushIsIgnoredAndTheTableStays) {
  startHand("person");
  discardOnceAndHearTheAnswer();
  SeatData* seat = manager->getData();
  const auto before = view(seat);
  const std::size_t logged = seat->getActionList()->count();
  for (const char* pushed :
       {R"({"cmd": "push", "route": "onPop", "body": {"player": "20002", "card": "99"}})",
        R"({"cmd": "push", "route": "onDraw", "body": {"player": "10001", "card": "abc"}})",
        R"({"cmd": "push", "route": "onPop", "body": [1, 2]})",
        R"({"cmd": "push", "route": "onChow", "body": {"player": "20002"}})",
        R"({"cmd": "push", "route": "onPong", "body": {}})"}) {
    ASSERT_TRUE(peer.send(pushed));
    ASSERT_TRUE(peer.waitFor("\"event\": \"done\"", 5s));
  }
  MainThreadPump::stepUntil([] { return false; }, 300ms);
  EXPECT_EQ(manager->getData(), seat);
  EXPECT_EQ(view(seat), before);
  EXPECT_EQ(seat->getActionList()->count(), logged);
  EXPECT_EQ(recorder->count("kDidRestore"), 0);
  playToTheEnd();
}

}  // namespace
