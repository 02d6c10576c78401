/*
 * Runs the shared network manager against a scripted game server in a separate process, reached
 * over 127.0.0.1. A test starts the peer with a JSON route table, connects, queues requests by
 * route name, and steps the main thread until the recorder has heard the notification it waits
 * for. The peer must be started before connecting, because the port is read from it. Queue,
 * request flag, network status, disconnect count and system messages are static members of the
 * manager, so they outlive a connection and have to be brought back to a known state between
 * tests.
 */
#include <gtest/gtest.h>
#include <jansson.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

using namespace std::chrono_literals;

namespace {

// The codes of the reply table that the fake server answers on "code.<n>".
const int kTableCodes[] = {101,  102,  103,  104,  105,  106,  200,  250,  500,  501,  502,
                           503,  504,  505,  506,  507,  508,  509,  510,  511,  512,  513,
                           514,  515,  516,  517,  701,  801,  802,  803,  804,  805,  901,
                           904,  905,  4001, 4002, 4003, 4004, 4005, 5001, 7003, 7004, 7005,
                           7006, 7007, 9001, 9002, 9003, 9004, 9005, 9006, 9007, 12345};

// Builds the route table as JSON text. The route slow is left unanswered until a test sends a
// reply command with the request's id, while plain answers 200 at once. extraRoutes is pasted in
// directly behind the last table entry, so text passed here has to begin with a comma.
std::string serverConfig(const std::string& extraRoutes = "") {
  std::string routes = R"("slow": {"mode": "hold"}, "plain": {"body": {"code": 200}},)"
                       R"("game.robotHandler.need_robot": {"body": {"code": 500}},)"
                       R"("game.gameHandler.get_message": {"body": {"code": 200,)"
                       R"( "timeline": "t-9", "messages": [{"msg": "a"}, {"msg": "b"},)"
                       R"( {"msg": "c"}]}})";
  // The literal above ends without a comma, so each entry brings its own in front. Code 101
  // becomes the route code.101, whose reply body carries code 101 and the message m.
  for (int code : kTableCodes) {
    routes += ", \"code." + std::to_string(code) +
              "\": {\"body\": {\"code\": " + std::to_string(code) + ", \"msg\": \"m\"}}";
  }
  return "{\"routes\": {" + routes + extraRoutes + "}}";
}

// One event line of the fake server, parsed; null members read as absent.
struct PeerEvent {
  // Text that does not parse leaves json null. Jansson's getters accept null, so the accessors
  // then give an empty text, an id of 0 and a null body instead of crashing.
  explicit PeerEvent(const std::string& line) {
    json_error_t error;
    json = json_loads(line.c_str(), 0, &error);
  }
  // The event owns the one reference json_loads returned. What body() hands out is borrowed from
  // it and ends with the event, so it must be read while the event is alive.
  ~PeerEvent() { json_decref(json); }
  // json_string_value gives null for a missing member and for one that is not a string; building a
  // std::string from null is undefined, hence the fallback.
  std::string text(const char* key) const {
    const char* value = json_string_value(json_object_get(json, key));
    return value ? value : "";
  }
  // A missing or non-integer id reads as 0, which cannot be told apart from a real 0.
  json_int_t id() const { return json_integer_value(json_object_get(json, "id")); }
  json_t* body() const { return json_object_get(json, "body"); }
  json_t* json = nullptr;
};

class PomeloManagerTest : public ::testing::Test {
 protected:
  // The tests compare the counters with absolute numbers, so they are set to 0 here and not left
  // to what the previous test reached. The UserDefault instance is dropped after the writable path
  // has moved to the temporary folder, so a stored value such as kMessageLastSign is looked up
  // afresh there.
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    PomeloManager::NetworkStatus = 0;
    PomeloManager::DisconnectCount = 0;
    MainThreadPump::installQueueDrain();
    // This number has to come out again as channel_id in the entry request.
    bridge.answers.channelID = 7;
    bridge.install();
    // Route names stand beside the fixed notification names because a successful reply is posted
    // under the name of its route. A test that waits for further names registers them itself
    // before the request goes out.
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidStartServer", "kDidDisconnectServer", "kDidChangedNetworkStatus",
                       "kDidGetSystemMessage", "kDidOnSystemNofity", "plain", "slow", "onTable",
                       "game.robotHandler.need_robot", "kRequestError", "kRequestFailed"});
    for (int code : kTableCodes) recorder->observe({"code." + std::to_string(code)});
  }

  // Runs before the members are destroyed, so the peer process and the temporary folder still
  // exist while the singletons are released.
  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // The config travels as a command-line argument of the script. An ASSERT in this helper leaves
  // only the helper, not the test that called it; the same holds for connect().
  void startPeer(const std::string& config) {
    ASSERT_TRUE(peer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                           {"--config", config}));
  }

  // Connects to the peer and waits for the entry reply.
  void connect() {
    PomeloManager* manager = PomeloManager::sharedManger();
    manager->setToken("10001.token");
    manager->setUid("10001");
    manager->setHost("127.0.0.1");
    manager->setPort(std::to_string(peer.port()));
    // Taken before the attempt so that a second connect in one test waits for its own post: with
    // one start already recorded, the wait ends at two and not at once.
    int started = recorder->count("kDidStartServer");
    ASSERT_TRUE(manager->startConnector());
    ASSERT_TRUE(
        MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer") > started; }));
  }

  // The next request the peer received on the route.
  std::optional<std::string> requestSeen(const std::string& route,
                                         std::chrono::milliseconds timeout = 5s) {
    // Matches the peer's output as text, including the single space after the colon, so the script
    // must print its JSON in that form. An empty optional means the route did not turn up within
    // the time-out.
    return peer.waitFor("\"route\": \"" + route + "\"", timeout);
  }

  // A request stays in the queue while it is in flight, so idle needs both the flag down and the
  // queue empty. A queue that does not exist yet counts as not idle.
  bool queueIdle() {
    return !PomeloManager::IsRequesting && PomeloManager::RequestQueue &&
           PomeloManager::RequestQueue->empty();
  }

  // Members are destroyed in reverse order, so the folder declared first outlives the peer, the
  // bridge and the recorder.
  TempFolder folder;
  RecordingAppMiddleLayer bridge;
  PeerProcess peer;
  engine::RefPtr<NotificationRecorder> recorder;
};

// connect() returns only after kDidStartServer, so the entry request has been sent and answered by
// the time its line is looked up and the connection flags are read.
TEST_F(PomeloManagerTest, EntryCarriesTokenVersionAndChannelThenStartsTheServer) {
  startPeer(serverConfig());
  connect();
  auto line = requestSeen("connector.entryHandler.entry");
  ASSERT_TRUE(line);
  PeerEvent entry(*line);
  ASSERT_NE(entry.body(), nullptr);
  EXPECT_STREQ(json_string_value(json_object_get(entry.body(), "token")), "10001.token");
  EXPECT_STREQ(json_string_value(json_object_get(entry.body(), "ver")), "10800");
  EXPECT_EQ(json_integer_value(json_object_get(entry.body(), "channel_id")), 7);
  PomeloManager* manager = PomeloManager::sharedManger();
  EXPECT_TRUE(manager->getIsConnected());
  EXPECT_FALSE(manager->getIsConnecting());
  EXPECT_EQ(PomeloManager::DisconnectCount, 0);
  // The first quick answer of the process leaves the status unmeasured.
  EXPECT_EQ(recorder->count("kDidChangedNetworkStatus"), 0);
  EXPECT_EQ(PomeloManager::NetworkStatus, 0);
}

// Sends the coded request with plain queued right behind it, once per row. Whether plain still
// goes out shows if the reply left the queue alone or emptied it. Both facts are independent: 510
// posts nothing yet clears the queue, while 5001 posts nothing and keeps it.
TEST_F(PomeloManagerTest, ReplyCodesSelectTheNotificationAndWhetherTheQueueSurvives) {
  struct Row {
    int code;
    const char* posted;  // "" for nothing
    bool queueKept;
  };
  // A code that has no meaning of its own, such as 12345, is treated like 200: it is posted under
  // its route and the queue goes on. A new row needs its code in kTableCodes too, since the
  // server's routes are built from there.
  const Row rows[] = {
      {101, "kRequestPasswordError", false},
      {102, "kRequestUserInvalid", false},
      {103, "kRequestUserNull", false},
      {104, "kRequestPasswordNull", false},
      {105, "kRequestTokenInvalid", false},
      {106, "kRequestTokenTimeout", false},
      {200, "code.200", true},
      {250, "kRequestError", false},
      {500, "kRequestFailed", false},
      {501, "kRequestNeedRestore", false},
      {502, "kRequestSeatInvalid", false},
      {503, "kRequestPlayerInvalid", false},
      {504, "kRequestLeaveInvalid", false},
      {505, "kRequestActionInvalid", false},
      {506, "kRequestPlayerCardInvalid", false},
      {507, "kRequestPlayerNotEnough", false},
      {508, "kRequestSeatNoAllow", false},
      {509, "kRequestRoomInvalid", false},
      {510, "", false},
      {511, "kRequestHasOnlinePosition", false},
      {512, "kRequestHallInvalid", false},
      {513, "kRequestOnlineGameNotOver", false},
      {514, "kRequestOnlinePlayernvalid", false},
      {515, "kRequestHasRacePosition", false},
      {516, "kRequestPlayerGoldNoEnough", false},
      {517, "kRequestNeedRestore", false},
      {701, "kRequestVoucherChangeFailed", false},
      {801, "kRequestAchievementNotExists", false},
      {802, "kRequestAchievementHasBeenDone", false},
      {803, "kRequestAchievementInvalid", false},
      {804, "kRequestAchievementNotEnoughCondition", false},
      {805, "kRequestAchievementIDInvalid", false},
      {901, "kRequestChargeHasBeen", false},
      {904, "kRequestChargeFailed", false},
      {905, "kRequestChargeNotExists", false},
      {4001, "kRequestStoreInvalid", false},
      {4002, "kRequestGoodsIDInvalid", false},
      {4003, "kRequestGoodsNotExists", false},
      {4004, "kRequestPayTypeError", false},
      {4005, "kRequestStoreTypeInvalid", false},
      {5001, "", true},
      {7003, "kRequestCompetitionNoAllow", false},
      {7004, "kRequestCompetitionExists", false},
      {7005, "kRequestCompetitionLeaveInvalid", false},
      {7006, "kRequestCompetitionGoldNoEnough", false},
      {7007, "kRequestCompetitionVoucherNoEnough", false},
      {9001, "kRequestTaskNotExists", false},
      {9002, "kRequestTaskHasBeenDone", false},
      {9003, "kRequestTaskInvalid", false},
      {9004, "kRequestTaskIDInvalid", false},
      {9005, "kRequestTaskUndone", false},
      {9006, "kRequestTaskTypeError", false},
      {9007, "kRequestHasBeenAttendance", false},
      {12345, "code.12345", true},
  };
  // Some names are registered more than once, for example kRequestNeedRestore for 501 and 517. The
  // exact comparison of names() below relies on one post still giving one record.
  for (const Row& row : rows) {
    if (*row.posted) recorder->observe({row.posted});
  }
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  for (const Row& row : rows) {
    SCOPED_TRACE("code " + std::to_string(row.code));
    // Starts the record anew, so the comparison below covers this row's posts alone.
    recorder->clear();
    std::string route = "code." + std::to_string(row.code);
    ASSERT_TRUE(manager->addRequest(route, nullptr));
    // Both requests are queued before the main thread is stepped again, so the coded reply cannot
    // be handled before plain is waiting behind it.
    ASSERT_TRUE(manager->addRequest("plain", nullptr));
    ASSERT_TRUE(requestSeen(route));
    // A kept queue sends the waiting request; a cleared one has nothing in
    // flight once the answer is handled.
    if (row.queueKept) {
      ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("plain") == 1; }));
    } else {
      ASSERT_TRUE(MainThreadPump::stepUntil([&] { return queueIdle(); }));
    }
    // The order matters. For 200 the list is code.200 then plain, for 500 it is kRequestFailed
    // alone, and for 5001 it is plain alone. A surplus post fails the comparison as much as a
    // missing one.
    std::vector<std::string> expected;
    if (*row.posted) expected.push_back(row.posted);
    if (row.queueKept) expected.push_back("plain");
    EXPECT_EQ(recorder->names(), expected);
    EXPECT_TRUE(queueIdle());
  }
  // A refusal of 250 is kept as a system message too.
  ASSERT_NE(PomeloManager::SystemNotifys, nullptr);
  EXPECT_EQ(PomeloManager::SystemNotifys->count(), 1u);
}

// The same code on another route posts kRequestFailed and clears the queue, so this pins the
// exception made for need_robot. Waiting for plain proves that the queue went on.
TEST_F(PomeloManagerTest, RobotRequestRefusedWith500PostsNothingAndKeepsTheQueue) {
  startPeer(serverConfig());
  connect();
  recorder->clear();
  PomeloManager* manager = PomeloManager::sharedManger();
  ASSERT_TRUE(manager->addRequest("game.robotHandler.need_robot", nullptr));
  ASSERT_TRUE(manager->addRequest("plain", nullptr));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("plain") == 1; }));
  EXPECT_EQ(recorder->names(), std::vector<std::string>{"plain"});
}

TEST_F(PomeloManagerTest, OneRequestInFlightTheOthersWaitTheirTurn) {
  startPeer(serverConfig());
  connect();
  recorder->clear();
  PomeloManager* manager = PomeloManager::sharedManger();
  ASSERT_TRUE(manager->addRequest("slow", nullptr));
  ASSERT_TRUE(manager->addRequest("plain", nullptr));
  ASSERT_TRUE(manager->addRequest("code.200", nullptr));
  auto held = requestSeen("slow");
  ASSERT_TRUE(held);
  // The predicate is never true, so this simply runs the main thread for 300 ms and gives a
  // wrongly sent second request time to leave. The false result is expected and dropped.
  MainThreadPump::stepUntil([] { return false; }, 300ms);
  EXPECT_FALSE(requestSeen("plain", 200ms)) << "sent before the first was answered";
  // The request in flight is counted along with the two waiting ones; it leaves the queue when its
  // answer is handled.
  EXPECT_EQ(PomeloManager::RequestQueue->count(), 3u);

  // The id from the held request tells the peer which one to answer. That answer releases plain,
  // whose answer in turn releases code.200.
  ASSERT_TRUE(
      peer.send(R"({"cmd": "reply", "id": )" + std::to_string(PeerEvent(*held).id()) + "}"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("code.200") == 1; }));
  EXPECT_EQ(recorder->names(), (std::vector<std::string>{"slow", "plain", "code.200"}));
  EXPECT_TRUE(queueIdle());
}

// Steps a virtual clock past the 5 s and 10 s marks of one unanswered request, where the status
// becomes 2 and then 3; a quick answer makes it 1. The looks fall at 4.95, 6.05, 9.95, 11.05 and
// 14.05 s, which leaves a full second after each mark for the tick to notice it.
TEST_F(PomeloManagerTest, NetworkStatusFollowsTheWaitOnTheSteppedClock) {
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  // Collects the posted values in order, so a repeated post of the same status would show up as a
  // duplicate.
  auto statuses = [&] {
    std::vector<int> values;
    for (const auto& seen : recorder->seen()) {
      if (seen.name == "kDidChangedNetworkStatus") {
        values.push_back(engine::as<engine::Integer>(seen.object.get())->getValue());
      }
    }
    return values;
  };
  ASSERT_TRUE(manager->addRequest("slow", nullptr));
  auto held = requestSeen("slow");
  ASSERT_TRUE(held);
  // The tick's phase is unknown, so each look is taken clear of a tick.
  MainThreadPump::stepFor(4.95f);
  EXPECT_EQ(statuses(), std::vector<int>{}) << "nothing within 5 s";
  MainThreadPump::stepFor(1.1f);
  EXPECT_EQ(statuses(), std::vector<int>{2});
  MainThreadPump::stepFor(3.9f);
  EXPECT_EQ(statuses(), std::vector<int>{2});
  MainThreadPump::stepFor(1.1f);
  EXPECT_EQ(statuses(), (std::vector<int>{2, 3}));
  MainThreadPump::stepFor(3.0f);
  EXPECT_EQ(statuses(), (std::vector<int>{2, 3})) << "each change posted once";

  // The late answer changes nothing more; the next quick one is good again.
  ASSERT_TRUE(
      peer.send(R"({"cmd": "reply", "id": )" + std::to_string(PeerEvent(*held).id()) + "}"));
  // This answer comes after about 14 s, where the status is already 3, so nothing new is posted.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("slow") == 1; }));
  EXPECT_EQ(statuses(), (std::vector<int>{2, 3}));
  ASSERT_TRUE(manager->addRequest("plain", nullptr));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("plain") == 1; }));
  EXPECT_EQ(statuses(), (std::vector<int>{2, 3, 1}));

  // An answer after 7 s gives 2 (the tick has posted it already, so once).
  ASSERT_TRUE(manager->addRequest("slow", nullptr));
  held = requestSeen("slow");
  ASSERT_TRUE(held);
  MainThreadPump::stepFor(7.0f);
  ASSERT_TRUE(
      peer.send(R"({"cmd": "reply", "id": )" + std::to_string(PeerEvent(*held).id()) + "}"));
  // The count is 2 because the recorder has not been cleared since the first slow answer.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("slow") == 2; }));
  EXPECT_EQ(statuses(), (std::vector<int>{2, 3, 1, 2}));
  EXPECT_EQ(PomeloManager::NetworkStatus, 2);
}

// IsRequesting and the status are static and shared by the old and the new connection, so a late
// result from the old client could end a wait that now belongs to the new one.
TEST_F(PomeloManagerTest, ResultsOfAReplacedConnectionAreIgnored) {
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  ASSERT_TRUE(manager->addRequest("slow", nullptr));
  ASSERT_TRUE(requestSeen("slow"));
  // Seven seconds bring the status to 2, which gives a stale result something to change; at 0 a
  // wrong update would be harder to see.
  MainThreadPump::stepFor(7.0f);
  ASSERT_EQ(PomeloManager::NetworkStatus, 2);
  recorder->clear();

  // A new connect (left hanging by the peer) destroys the old client, whose
  // pending request then fails.
  ASSERT_TRUE(peer.send(R"({"cmd": "set", "handshake": "silent"})"));
  // The peer confirms the new setting before the next connect. Without this wait the handshake
  // might still be answered and the connection would not hang.
  ASSERT_TRUE(peer.waitFor("\"done\"", 5s));
  ASSERT_TRUE(manager->connectWithHostAndPort("127.0.0.1", peer.port()));
  // Steps the main thread for 200 ms so that the failure of the old client's request is delivered
  // before the checks.
  MainThreadPump::stepUntil([] { return false; }, 200ms);
  EXPECT_TRUE(PomeloManager::IsRequesting) << "the stale failure ended the new wait";
  EXPECT_EQ(recorder->count("kDidChangedNetworkStatus"), 0);
  EXPECT_EQ(recorder->count("slow"), 0);
}

// A request cut off by the server must not go on ageing. Without an end to its wait, the clock
// would report a slow network for a connection that no longer exists.
TEST_F(PomeloManagerTest, ALostConnectionEndsTheWaitOfItsRequest) {
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  ASSERT_TRUE(manager->addRequest("slow", nullptr));
  ASSERT_TRUE(requestSeen("slow"));
  ASSERT_TRUE(peer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidDisconnectServer"); }));
  recorder->clear();
  // Eleven seconds pass both the 5 s and the 10 s mark, so a wait still running would have posted
  // 2 and then 3.
  MainThreadPump::stepFor(11.0f);
  EXPECT_FALSE(PomeloManager::IsRequesting);
  EXPECT_EQ(recorder->count("kDidChangedNetworkStatus"), 0) << "nothing is waiting any more";
  EXPECT_EQ(PomeloManager::NetworkStatus, 0);
}

// Covers a name, a number above 255, a fifth part and a leading blank. No peer is started and the
// main thread is not stepped: the refusal has to be reported before startConnector returns.
TEST_F(PomeloManagerTest, HostThatIsNotADottedIPv4LiteralFailsTheConnection) {
  for (const char* host : {"localhost", "256.1.1.1", "127.0.0.1.5", " 127.0.0.1"}) {
    SCOPED_TRACE(host);
    recorder->clear();
    // The counter is static and grows with each host of the loop, so each round compares with its
    // own starting value.
    int before = PomeloManager::DisconnectCount;
    PomeloManager* manager = PomeloManager::sharedManger();
    manager->setToken("t");
    manager->setUid("1");
    manager->setHost(host);
    manager->setPort("3010");
    EXPECT_FALSE(manager->startConnector());
    EXPECT_EQ(recorder->names(), std::vector<std::string>{"kDidDisconnectServer"});
    EXPECT_EQ(PomeloManager::DisconnectCount, before + 1);
    EXPECT_FALSE(manager->getIsConnecting());
  }
}

// connect() cannot be used here, since it waits for a start that a silent handshake never gives.
// The shorter limit is put in place before the manager starts connecting.
TEST_F(PomeloManagerTest, HandshakeNeverAnsweredFailsTheConnectionAfterTheSetTimeOut) {
  DeploymentSettings quick;
  quick.handshakeTimeout = 1;
  DeploymentSettings::setShared(quick);
  startPeer(R"({"handshake": "silent"})");
  PomeloManager* manager = PomeloManager::sharedManger();
  manager->setToken("10001.token");
  manager->setUid("10001");
  manager->setHost("127.0.0.1");
  manager->setPort(std::to_string(peer.port()));
  ASSERT_TRUE(manager->startConnector());
  bool ended =
      MainThreadPump::stepUntil([&] { return recorder->count("kDidDisconnectServer") > 0; });
  // The defaults return before the assertion on the result, because a failing ASSERT leaves the
  // test and would hand the one-second limit on to later tests.
  DeploymentSettings::setShared(DeploymentSettings());
  ASSERT_TRUE(ended);
  EXPECT_EQ(recorder->count("kDidStartServer"), 0);
  EXPECT_EQ(PomeloManager::DisconnectCount, 1);
  EXPECT_FALSE(manager->getIsConnecting());
}

// The request time-out of the deployment: an unanswered request fails as a
// failed request does (the wait ends, the queue goes on) on a link that
// stays; a reply stalled half-way drops the link, and the status of a
// connection that is gone is no longer the one it measured.
TEST_F(PomeloManagerTest, RequestsWithoutWholeRepliesEndAfterTheSetTimeOut) {
  DeploymentSettings quick;
  quick.gameRequestTimeout = 1;
  DeploymentSettings::setShared(quick);
  // plain gets no reply at all, while slow gets the beginning of one and then nothing. The padding
  // makes the body long enough to be cut.
  startPeer(R"({"routes": {"plain": {"mode": "none"}, "slow": {"mode": "stall",
                "body": {"code": 200, "pad": "0123456789012345678901234567890123456789"}}}})");
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  ASSERT_TRUE(manager->addRequest("plain", nullptr));
  ASSERT_TRUE(requestSeen("plain"));
  // The peer has already seen the request, so a lowered flag means that the wait has ended, not
  // that it has yet to begin.
  bool failed = MainThreadPump::stepUntil([] { return !PomeloManager::IsRequesting; });
  EXPECT_TRUE(failed);
  EXPECT_EQ(recorder->count("kDidDisconnectServer"), 0);
  EXPECT_TRUE(manager->getIsConnected());

  PomeloManager::NetworkStatus = 3;  // as after earlier slow replies
  ASSERT_TRUE(manager->addRequest("slow", nullptr));
  ASSERT_TRUE(requestSeen("slow"));
  bool dropped =
      MainThreadPump::stepUntil([&] { return recorder->count("kDidDisconnectServer") > 0; });
  DeploymentSettings::setShared(DeploymentSettings());
  ASSERT_TRUE(dropped);
  EXPECT_FALSE(manager->getIsConnected());
  EXPECT_FALSE(PomeloManager::IsRequesting);
  // The 3 set above must fall back to 0 with the connection it belonged to.
  EXPECT_EQ(PomeloManager::NetworkStatus, 0);
}

// A disconnect keeps the manager object and only counts up; a successful connect sets the count
// back to 0. The recorder is not cleared in between, which is why two starts are expected.
TEST_F(PomeloManagerTest, LostConnectionIsCountedAndTheSameInstanceConnectsAgain) {
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  ASSERT_TRUE(peer.send(R"({"cmd": "close"})"));
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidDisconnectServer"); }));
  EXPECT_EQ(PomeloManager::DisconnectCount, 1);
  EXPECT_FALSE(manager->getIsConnected());
  EXPECT_FALSE(manager->addRequest("plain", nullptr)) << "no connection, nothing queued";

  connect();
  EXPECT_EQ(PomeloManager::sharedManger(), manager);
  EXPECT_EQ(recorder->count("kDidStartServer"), 2);
  EXPECT_EQ(PomeloManager::DisconnectCount, 0);
}

// A deliberate exit differs from a lost link: the count goes to 2 instead of 1 and the instance is
// gone.
TEST_F(PomeloManagerTest, ExitManagerEndsTheInstanceAndCountsTwo) {
  startPeer(serverConfig());
  connect();
  PomeloManager::ExitManager(true);
  EXPECT_EQ(PomeloManager::DisconnectCount, 2);
  EXPECT_TRUE(PomeloManager::NeedShowNetworkErrorGuide);
  // Has to be asked before sharedManger() below, because that call creates a new instance.
  EXPECT_FALSE(PomeloManager::hasInstance());
  EXPECT_EQ(recorder->count("kDidDisconnectServer"), 1);
  PomeloManager* fresh = PomeloManager::sharedManger();
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->getIsConnected());
  EXPECT_FALSE(fresh->addRequest("plain", nullptr));
}

TEST_F(PomeloManagerTest, PushesArriveUnderTheirEventNames) {
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  // onTable is subscribed by hand and posted under its own name. onSystemNotify needs no such call
  // in the test and arrives as kDidOnSystemNofity.
  ASSERT_TRUE(manager->onRoute("onTable"));
  ASSERT_TRUE(peer.send(R"({"cmd": "push", "route": "onTable", "body": {"seat": 3}})"));
  ASSERT_TRUE(peer.send(R"({"cmd": "push", "route": "onSystemNotify", "body": {"msg": "hi"}})"));
  // The table push was sent first on the same connection, so once the second has arrived the first
  // is there as well.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidOnSystemNofity"); }));
  auto* table = engine::as<engine::Dictionary>(recorder->last("onTable"));
  ASSERT_NE(table, nullptr);
  // The JSON number 3 is read back as text.
  EXPECT_EQ(table->stringForKey("seat"), "3");
  ASSERT_EQ(PomeloManager::SystemNotifys->count(), 1u);
  auto* first = engine::as<engine::Dictionary>(PomeloManager::SystemNotifys->firstObject());
  EXPECT_EQ(first->stringForKey("msg"), "hi");
}

// The server lists a, b, c and the stored list reads c, b, a, so each message goes in at the
// front. The reply's timeline is saved under kMessageLastSign and sent with the next fetch.
TEST_F(PomeloManagerTest, FetchedSystemMessagesEndNewestFirstAndKeepTheTimeline) {
  startPeer(serverConfig());
  connect();
  PomeloManager* manager = PomeloManager::sharedManger();
  manager->requestSystemMessage("10001");
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidGetSystemMessage"); }));
  std::vector<std::string> order;
  for (engine::Ref* entry : *PomeloManager::SystemNotifys) {
    order.push_back(engine::as<engine::Dictionary>(entry)->stringForKey("msg"));
  }
  EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("kMessageLastSign"), "t-9");

  // The next fetch names the timeline.
  manager->requestSystemMessage("10001");
  auto second = peer.waitFor("t-9", 5s);
  ASSERT_TRUE(second);
  // The temporary event lives to the end of this comparison, so the borrowed uid text is still
  // valid when it is compared.
  EXPECT_STREQ(json_string_value(json_object_get(PeerEvent(*second).body(), "uid")), "10001");
}

// Needs no server. Messages 0 to 200 make 201 entries; the oldest, 0, falls off the end, which
// leaves 200 in front and 1 at the back.
TEST_F(PomeloManagerTest, SystemMessagesKeepTheNewest200) {
  PomeloManager::sharedManger();
  for (int index = 0; index < 201; ++index) {
    engine::Dictionary* message = engine::Dictionary::create();
    message->setObject(engine::String::createWithFormat("%d", index), "msg");
    PomeloManager::addSystemMessage(message, false);
  }
  ASSERT_EQ(PomeloManager::SystemNotifys->count(), 200u);
  auto text = [](engine::Ref* entry) {
    return engine::as<engine::Dictionary>(entry)->stringForKey("msg");
  };
  EXPECT_EQ(text(PomeloManager::SystemNotifys->firstObject()), "200");
  EXPECT_EQ(text(PomeloManager::SystemNotifys->lastObject()), "1");
  PomeloManager::postSystemMessage("");
  // Also shows that none of the 201 additions posted anything, since they passed false as the
  // second argument.
  EXPECT_EQ(recorder->count("kDidGetSystemMessage"), 0);
  PomeloManager::postSystemMessage("奖励");
  EXPECT_EQ(recorder->count("kDidGetSystemMessage"), 1);
}

}  // namespace
