// The online road of the table manager's requests that no screen calls yet:
// the body each one sends to the fake game server over loopback TCP, and what
// the answer does to the table. Their single-player road is in
// SeatDataManagerTest.cpp.

#include <gtest/gtest.h>
#include <jansson.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/TableBuilder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

using namespace std::chrono_literals;

namespace {

using game_test::str;

// The body of a request line of the fake server equals the JSON text.
bool bodyIs(const std::optional<std::string>& line, const char* expected) {
  // Compares the whole body, so an extra or missing key fails while key order does not matter:
  // {"player": "1"} does not match {"player": "1", "bc": 1}. Unreadable JSON gives null and ends
  // as false.
  if (!line) return false;
  json_error_t error;
  json_t* event = json_loads(line->c_str(), 0, &error);
  json_t* wanted = json_loads(expected, 0, &error);
  json_t* body = json_object_get(event, "body");
  const bool same = body && wanted && json_equal(body, wanted);
  // json_object_get lends its result, so the body belongs to the event. It is not released by
  // itself, and the event may be released only after the comparison.
  json_decref(event);
  json_decref(wanted);
  return same;
}

// Runs the real connection against a fake game server in a child process. A test makes a request,
// requestSeen() reads what the server received, and the recorder shows which notifications the
// answer caused. Replies and pushes arrive only while MainThreadPump steps the main thread, so
// each wait has to go through it.
class TableRequestsOnline : public testing::Test {
 protected:
  // The order matters. The recorder listens before the connector starts, or "kDidStartServer"
  // could pass unseen, and the fake server must be running before its port can be handed to the
  // connection. The manager is fetched once the connection is up.
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    SeatData::setLocalUidProvider([] { return std::string("0"); });
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidStartServer", "kDidReadyBeginPlay", "kDidPass", "kDidHosting",
                       "kDidCancelHost", "kDidAddPlayer", "game.seatHandler.player_hosting",
                       "game.seatHandler.cancel_hosting", "user.commonHandler.notify_share"});
    ASSERT_TRUE(peer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                           {"--config", R"({"table": {"opponent": "person", "uid": "0"}})"}));
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken("0.token");
    pomelo->setUid("0");
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(peer.port()));
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer"); }));
    manager = SeatDataManager::sharedManager();
  }

  void TearDown() override {
    // The recorder is let go before the singletons. The peer process is a member and is destroyed
    // after this method, so the server outlives the client side.
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // A's discard of a 3 is on the table; B ("1") is to move.
  SeatData* onlineTable(bool robotB) {
    // B holds 2 and 4 around the discarded 3. Calling this again in a test replaces the manager's
    // table, so a SeatData pointer from an earlier call must not be used any more.
    TableBuilder table;
    table.a.hand = {1, 1, 1, 5, 6, 7, 9, 9, 9, 13, 13, 14, 14};
    table.a.discards = {3};
    table.b.hand = {2, 4, 6, 7, 8, 10, 10, 10, 11, 11, 11, 12, 12};
    table.b.robot = robotB;
    table.wall = {15, 16, 15, 16};
    table.lastUid = "0";
    table.lastType = kActionTypeDiscard;
    table.lastCards = {3};
    manager->setType(kHallTypeOnline);
    manager->setData(table.build());
    manager->startOnEvent();
    return manager->getData();
  }

  // The next request line of the route. The request manager sends one
  // request at a time, so the main thread runs while the line is awaited.
  std::optional<std::string> requestSeen(const std::string& route) {
    // The text is matched as the server prints it, with one space after the colon; the closing
    // quote keeps a longer route with the same beginning from matching.
    const std::string key = "\"route\": \"" + route + "\"";
    std::optional<std::string> found;
    MainThreadPump::stepUntil(
        [&] {
          // Takes the lines that have already arrived, waiting 1 ms at most for another, then
          // gives control back so that the main thread can send. Lines of other routes are
          // consumed here, so requests have to be awaited in the order they were made.
          while (auto line = peer.readLine(1ms)) {
            if (line->find(key) != std::string::npos) {
              found = line;
              return true;
            }
          }
          return false;
        },
        5s);
    // The empty result also makes bodyIs() false, so the caller needs no check of its own.
    if (!found) ADD_FAILURE() << "no request of " << route;
    return found;
  }

  // Counts from the start of the test, not from this call: after one reply on a route, it returns
  // true at once for the next.
  bool answered(const char* route) {
    return MainThreadPump::stepUntil([&] { return recorder->count(route) > 0; }, 5s);
  }

  TempFolder folder;
  PeerProcess peer;
  engine::RefPtr<NotificationRecorder> recorder;
  SeatDataManager* manager = nullptr;
};

TEST_F(TableRequestsOnline, AReadyNamesThePlayerWhenGivenAndItsPushMarksThePlayerReady) {
  SeatData* seat = onlineTable(false);
  // The request itself only sends; B is marked ready by the push that answers it, which is why the
  // flag is read after the wait.
  ASSERT_TRUE(manager->requestReadyBegin(str("1")));
  EXPECT_TRUE(bodyIs(requestSeen("game.mahJongHandler.ready_game"), R"({"player": "1"})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidReadyBeginPlay"); }));
  auto* uid = engine::as<engine::String>(recorder->last("kDidReadyBeginPlay"));
  ASSERT_NE(uid, nullptr);
  EXPECT_EQ(uid->getString(), "1");
  EXPECT_TRUE(seat->getB()->getIsReady());
  ASSERT_TRUE(manager->requestReadyBegin(nullptr));
  EXPECT_TRUE(bodyIs(requestSeen("game.mahJongHandler.ready_game"), "{}"));
}

TEST_F(TableRequestsOnline, APassIsSentOnlyWhenAskedAndCarriesTheRobotFlag) {
  SeatData* seat = onlineTable(false);
  ASSERT_TRUE(manager->requestPass(str("1"), true));
  EXPECT_TRUE(bodyIs(requestSeen("game.mahJongExHandler.discard"), R"({"player": "1"})"));
  // The person table answers with the push, which is the pass itself.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidPass"); }));
  EXPECT_EQ(seat->getLastAction()->getType(), kActionTypePass);

  // The same pass at a table whose B is a robot has "bc" added to its body.
  onlineTable(true);
  ASSERT_TRUE(manager->requestPass(str("1"), true));
  EXPECT_TRUE(bodyIs(requestSeen("game.mahJongExHandler.discard"), R"({"player": "1", "bc": 1})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidPass") == 2; }));

  // Not sent: applied here at once, and the next request is the next line.
  ASSERT_TRUE(manager->requestPass(str("0"), false));
  EXPECT_EQ(recorder->count("kDidPass"), 3);
  // This request serves as a marker. Requests go out one after another, so if the unsent pass had
  // been sent after all, its line would have reached the server before this one.
  ASSERT_TRUE(manager->requestStatistics(str("0")));
  ASSERT_TRUE(requestSeen("user.commonHandler.notify_share"));
  int sent = 0;
  // lines() also holds what requestSeen() has already read, so the two earlier passes are counted
  // and a third would show.
  for (const std::string& line : peer.lines()) {
    sent += line.find("\"route\": \"game.mahJongExHandler.discard\"") != std::string::npos;
  }
  EXPECT_EQ(sent, 2);
}

TEST_F(TableRequestsOnline, HostingNamesTheOwnPlayerUnlessAnotherIsGiven) {
  SeatData* seat = onlineTable(false);
  // Without a uid the body names "0", the player given by the local uid provider.
  ASSERT_TRUE(manager->requestHosting(nullptr));
  EXPECT_TRUE(bodyIs(requestSeen("game.seatHandler.player_hosting"), R"({"player": "0"})"));
  ASSERT_TRUE(manager->requestHosting(str("1")));
  EXPECT_TRUE(bodyIs(requestSeen("game.seatHandler.player_hosting"), R"({"player": "1"})"));
  ASSERT_TRUE(manager->requestCancelHost(nullptr));
  EXPECT_TRUE(bodyIs(requestSeen("game.seatHandler.cancel_hosting"), R"({"player": "0"})"));
  ASSERT_TRUE(manager->requestCancelHost(str("1")));
  EXPECT_TRUE(bodyIs(requestSeen("game.seatHandler.cancel_hosting"), R"({"player": "1"})"));
  // The replies change nothing: the pushes "onHost" and "onCancelHost" do.
  ASSERT_TRUE(answered("game.seatHandler.cancel_hosting"));
  EXPECT_FALSE(seat->getA()->getIsHost());
  EXPECT_EQ(recorder->count("kDidHosting") + recorder->count("kDidCancelHost"), 0);
}

TEST_F(TableRequestsOnline, ARobotIsAskedForWithTheOwnUidAndJoinsFromTheReply) {
  SeatData* seat = onlineTable(false);
  // The own uid says who is asking. The robot's uid, "20002", comes from the server's reply and
  // replaces "1" on the table that is already in use.
  ASSERT_TRUE(manager->requestNeedRobot());
  EXPECT_TRUE(bodyIs(requestSeen("game.robotHandler.need_robot"), R"({"player": "0", "bc": 1})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidAddPlayer"); }));
  EXPECT_EQ(seat->getB()->getUid()->getString(), "20002");
  EXPECT_TRUE(seat->getB()->getRobot());
}

// The two requests that have no single-player road are sent whatever the
// table's type.
TEST_F(TableRequestsOnline, RobotAndStatisticsRequestsAreSentAtEveryTable) {
  for (int type : {kHallTypeOnline, kHallTypeRace, kHallTypeAlone}) {
    SCOPED_TRACE(type);
    // Only the type is set and no table is given, so neither request may depend on one.
    manager->setType(type);
    ASSERT_TRUE(manager->requestStatistics(str("0")));
    EXPECT_TRUE(bodyIs(requestSeen("user.commonHandler.notify_share"), R"({"player": "0"})"));
    ASSERT_TRUE(manager->requestNeedRobot());
    EXPECT_TRUE(bodyIs(requestSeen("game.robotHandler.need_robot"), R"({"player": "0", "bc": 1})"));
  }
}

}  // namespace
