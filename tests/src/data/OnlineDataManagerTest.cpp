// Online seats through the real request manager against the fake game
// server's seat routes (tests/peers/game_routes_online.py).

#include <gtest/gtest.h>

#include "data/OnlineDataManager.h"
#include "data/RoomData.h"
#include "tests/src/data/GameServerSession.h"

namespace {

constexpr const char* kEnterRoute = "game.seatHandler.enterSeat";
constexpr const char* kQuickRoute = "game.seatHandler.quick_enter_seat";

// A room of the online hall; a null id leaves its key out.
RoomData* roomWith(const char* id, const char* hallId) {
  auto* dictionary = engine::Dictionary::create();
  if (id) dictionary->setObject(engine::String::create(id), "id");
  if (hallId) dictionary->setObject(engine::String::create(hallId), "hallId");
  return RoomData::create(dictionary);
}

class OnlineSeats : public GameServerSession {
 protected:
  void SetUp() override {
    GameServerSession::SetUp();
    manager = OnlineDataManager::sharedManager();
    seats = SeatDataManager::sharedManager();
    record({OnlineDataManager::kDidEnterSeat, kEnterRoute, kQuickRoute});
  }

  OnlineDataManager* manager = nullptr;
  SeatDataManager* seats = nullptr;
};

TEST_F(OnlineSeats, AChosenRoomsTableIsInstalledAsAnOnlineTableWithItsListenersOn) {
  connect();
  engine::RefPtr<SeatData> previous = SeatData::create();
  seats->setData(previous.get());

  ASSERT_TRUE(manager->requestEnterRoom(roomWith("2", "1")));
  EXPECT_EQ(seats->getData(), nullptr) << "no table is shown until the reply";
  ASSERT_TRUE(arrived(OnlineDataManager::kDidEnterSeat));

  SeatData* seat = seats->getData();
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(seats->getType(), 1);
  EXPECT_TRUE(seats->getEventsOn());
  EXPECT_EQ(seat->getRoomID()->getString(), "2");
  EXPECT_EQ(seat->getHallID()->getString(), "1");
  ASSERT_NE(seat->getA(), nullptr);
  EXPECT_EQ(seat->getA()->getUid()->getString(), kOwnUid);
  ASSERT_NE(seat->getB(), nullptr);
  EXPECT_TRUE(seat->getB()->getRobot());

  const auto sent = requestsOf(kEnterRoute);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(holds(sent[0], R"("roomId": "2")"));
  EXPECT_TRUE(holds(sent[0], R"("hallId": "1")"));
  EXPECT_TRUE(holds(sent[0], R"("apn": 2)")) << "the network type travels as a number";
}

TEST_F(OnlineSeats, AQuickStartTakesTheTableTheServerPicked) {
  connect();
  ASSERT_TRUE(manager->requestQuickStart());
  ASSERT_TRUE(arrived(OnlineDataManager::kDidEnterSeat));
  ASSERT_NE(seats->getData(), nullptr);
  EXPECT_EQ(seats->getData()->getRoomID()->getString(), "1");
  EXPECT_EQ(seats->getType(), 1);
  const auto sent = requestsOf(kQuickRoute);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(holds(sent[0], R"("apn": 2)"));
}

TEST_F(OnlineSeats, ARoomWithoutBothIdsSendsNothingAndKeepsTheTable) {
  connect();
  engine::RefPtr<SeatData> current = SeatData::create();
  seats->setData(current.get());
  const struct {
    const char* name;
    RoomData* room;
  } cases[] = {
      {"no room", nullptr},
      {"no hall id", roomWith("2", nullptr)},
      {"no room id", roomWith(nullptr, "1")},
  };
  for (const auto& row : cases) {
    EXPECT_FALSE(manager->requestEnterRoom(row.room)) << row.name;
    EXPECT_EQ(seats->getData(), current.get()) << row.name;
  }
  // A quick start behind them shows that nothing went out before it.
  ASSERT_TRUE(manager->requestQuickStart());
  ASSERT_TRUE(arrived(OnlineDataManager::kDidEnterSeat));
  EXPECT_TRUE(requestsOf(kEnterRoute).empty());
}

TEST_F(OnlineSeats, AReplyWithoutASeatPostsNothingAndInstallsNothing) {
  connect(R"({"routes": {
      "game.seatHandler.enterSeat": {"body": {"code": 200, "seat": "not a table"}},
      "game.seatHandler.quick_enter_seat": {"body": {"code": 200}}}})");
  engine::RefPtr<SeatData> previous = SeatData::create();
  seats->setData(previous.get());

  ASSERT_TRUE(manager->requestQuickStart());
  ASSERT_TRUE(arrived(kQuickRoute));
  EXPECT_EQ(seats->getData(), previous.get()) << "a quick start keeps the previous table";

  ASSERT_TRUE(manager->requestEnterRoom(roomWith("2", "1")));
  ASSERT_TRUE(arrived(kEnterRoute));
  EXPECT_EQ(seats->getData(), nullptr) << "the entry had dropped the table already";
  EXPECT_EQ(recorder->count(OnlineDataManager::kDidEnterSeat), 0);
}

TEST_F(OnlineSeats, SeatRepliesAreHeardOnlyWhileConnected) {
  auto* reply = engine::Dictionary::create();
  reply->setObject(engine::Dictionary::create(), "seat");
  engine::NotificationCenter::getInstance()->postNotification(kEnterRoute, reply);
  EXPECT_EQ(recorder->count(OnlineDataManager::kDidEnterSeat), 0) << "before a connection";

  connect();
  engine::NotificationCenter::getInstance()->postNotification(kEnterRoute, reply);
  EXPECT_EQ(recorder->count(OnlineDataManager::kDidEnterSeat), 1);

  engine::NotificationCenter::getInstance()->postNotification("kDidDisconnectServer");
  engine::NotificationCenter::getInstance()->postNotification(kEnterRoute, reply);
  EXPECT_EQ(recorder->count(OnlineDataManager::kDidEnterSeat), 1) << "after the disconnect";
}

}  // namespace
