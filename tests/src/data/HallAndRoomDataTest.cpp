/*
 * Checks that the room and hall managers turn their configuration files into sorted lists and
 * single records, and that they cope with duplicates, junk and unreadable files. The fixture
 * writes rooms, halls and the general settings into a temporary folder before it asks for either
 * manager. Halls carry the rooms that name them by hallId, so the two files belong together. A
 * test that rewrites a file afterwards has to call reloadConfig to see the change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/HallDataManager.h"
#include "data/RewardData.h"
#include "data/RoomDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "tests/support/NoPackagedFiles.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

// The ids 10, 9 and 2 are out of order and sort differently as numbers and as text. Room 9 appears
// twice, the second time without its date but with an icon. The last two entries are a room
// without a hall and one that is no object.
constexpr const char* kRooms = R"([
  {"hallId": "1", "id": "10", "name": "ten", "min": "5000"},
  {"hallId": "1", "id": "9", "name": "nine", "min": "1000", "dataTimer": "2013-10-01 21:00"},
  {"hallId": "1", "id": "2", "name": "two", "min": "1000"},
  {"hallId": "2", "id": "1", "name": "race", "rewards": [{"gold": "500"}, "junk", {"voucher": "3"}]},
  {"hallId": "1", "id": "9", "name": "nine again", "min": "1000", "iconName": "a.png"},
  {"id": "7"},
  "not a room"
])";

// The two halls of type 2 stand in reverse order of their ids, and no room names hall 5, so it has
// to come out with an empty room list.
constexpr const char* kHalls = R"([
  {"id": "4", "type": "2", "name": "vouchers"},
  {"id": "2", "type": "2", "name": "gold"},
  {"id": "1", "type": "1", "name": "online"},
  {"id": "5", "type": "3", "name": "empty"},
  {"type": "3"}
])";

class HallsAndRooms : public testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    folder.write("config_normal/room_config.json", kRooms);
    folder.write("config_normal/hall_config.json", kHalls);
    folder.write("config_normal/config.json", R"({"icon_base_url": "icons/"})");
    rooms = RoomDataManager::sharedManager();
    halls = HallDataManager::sharedManager();
  }
  void TearDown() override { TestSingletons::releaseAll(); }
  // Takes rooms and halls alike and passes over other objects. Every record in the list must have
  // a name, because the name is used without a check.
  static std::vector<std::string> namesOf(engine::Array* records) {
    std::vector<std::string> names;
    for (engine::Ref* object : *records) {
      if (auto* room = engine::as<RoomData>(object)) names.push_back(room->getName()->getString());
      if (auto* hall = engine::as<HallData>(object)) names.push_back(hall->getName()->getString());
    }
    return names;
  }

  TempFolder folder;
  RoomDataManager* rooms = nullptr;
  HallDataManager* halls = nullptr;
};

TEST_F(HallsAndRooms, RoomsAreListedInIntegerOrderAndLaterDuplicatesWin) {
  engine::Array* online = rooms->roomsWithHallID("1");
  ASSERT_NE(online, nullptr);
  // As text, "10" would come before "2". The later record of room 9 takes the place of the earlier
  // one, so the list has three rooms and not four.
  EXPECT_EQ(namesOf(online), (std::vector<std::string>{"two", "nine again", "ten"}));
  EXPECT_EQ(rooms->roomsWithHallID("1"), online);  // the cached list
  // An empty hall id gives null, while an unknown hall gives an empty list.
  EXPECT_EQ(rooms->roomsWithHallID(""), nullptr);
  EXPECT_TRUE(rooms->roomsWithHallID("8")->empty());
}

TEST_F(HallsAndRooms, RoomsOfDifferentHallsSortByHallFirst) {
  auto* mixed = engine::Array::createWithObjects(
      {rooms->roomDataWithID("2", "1"), rooms->roomDataWithID("1", "10")});
  // Sorts the array in place. By room id alone "race" (1) would come before "ten" (10); comparing
  // the hall first puts hall 1 ahead of hall 2.
  RoomDataManager::SortRooms(mixed);
  EXPECT_EQ(namesOf(mixed), (std::vector<std::string>{"ten", "race"}));
}

TEST_F(HallsAndRooms, HallsByTypeCarryTheirRooms) {
  engine::Array* races = halls->hallsWithType(2);
  ASSERT_NE(races, nullptr);
  EXPECT_EQ(namesOf(races), (std::vector<std::string>{"gold", "vouchers"}));
  auto* empty = engine::as<HallData>(halls->hallsWithType(3)->firstObject());
  ASSERT_NE(empty, nullptr);
  ASSERT_NE(empty->getRooms(), nullptr);
  EXPECT_TRUE(empty->getRooms()->empty());
}

TEST_F(HallsAndRooms, HighestAffordableOnlineRoom) {
  struct Case {
    std::int64_t gold;
    // A room counts once the gold reaches its minimum: 4999 falls short of 5000, and 5000 is
    // enough. Two rooms share the minimum 1000, and the one listed first, "two", is the answer.
    const char* name;
  } cases[] = {{999, nullptr}, {1000, "two"}, {4999, "two"}, {5000, "ten"}, {90000, "ten"}};
  for (const Case& c : cases) {
    RoomData* room = rooms->highestOnlineRoomDataWithGold(c.gold);
    if (!c.name) {
      EXPECT_EQ(room, nullptr) << c.gold;
    } else {
      ASSERT_NE(room, nullptr) << c.gold;
      EXPECT_EQ(room->getName()->getString(), c.name) << c.gold;
    }
  }
}

TEST_F(HallsAndRooms, NextRoomInItsHall) {
  // The next room is the next one in the sorted list of the hall, so 2 leads to 9. The last room,
  // an unknown room and a null hall all give null.
  EXPECT_EQ(rooms->nextRoomDataWithID("1", "2")->getName()->getString(), "nine again");
  EXPECT_EQ(rooms->nextRoomDataWithID("1", "10"), nullptr);
  EXPECT_EQ(rooms->nextRoomDataWithID("1", "3"), nullptr);
  EXPECT_EQ(rooms->nextRoomDataWithID(nullptr, "3"), nullptr);
}

TEST_F(HallsAndRooms, RoomRecordFields) {
  RoomData* nine = rooms->roomDataWithID("1", "9");
  ASSERT_NE(nine, nullptr);
  engine::String* url = nine->iconUrl();
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(url->getString(), "icons/a.png");
  // The second call returns the same string object, so the address is built from base and icon
  // name only once.
  EXPECT_EQ(nine->iconUrl(), url);
  EXPECT_EQ(nine->getDateCondision(), nullptr);  // the replaced record had it
  // The value -1 stands for a maximum that the record does not give, so it must not be compared
  // with gold as a real limit.
  EXPECT_EQ(rooms->roomDataWithID("1", "2")->getMaxGold(), -1);
  RoomData* race = rooms->roomDataWithID("2", "1");
  ASSERT_NE(race->getAwardList(), nullptr);
  // The text entry between the two rewards is dropped, which moves the voucher reward up to index
  // 1.
  ASSERT_EQ(race->getAwardList()->count(), 2u);
  EXPECT_EQ(engine::as<RewardData>(race->getAwardList()->objectAtIndex(0))->getGold(), 500);
  EXPECT_EQ(engine::as<RewardData>(race->getAwardList()->objectAtIndex(1))->getVoucher(), 3);
}

TEST_F(HallsAndRooms, DatedTournamentKeepsItsText) {
  folder.write("config_normal/room_config.json",
               R"([{"hallId": "2", "id": "3", "dataTimer": "2013-10-01 21:00"}])");
  rooms->reloadConfig();
  EXPECT_EQ(rooms->roomDataWithID("2", "3")->getDateCondision()->getString(), "2013-10-01 21:00");
}

TEST_F(HallsAndRooms, UnreadableDownloadsGiveWayToThePackagedFiles) {
  // As long as this object lives there is no packaged file to fall back on. It is held by pointer
  // so that the test can end that state halfway through.
  auto packaged = std::make_unique<NoPackagedFiles>();
  folder.write("config_normal/room_config.json", "{not json");
  folder.write("config_normal/hall_config.json", "[1, 2");
  testing::internal::CaptureStderr();
  rooms->reloadConfig();
  halls->reloadConfig();
  const std::string warnings = testing::internal::GetCapturedStderr();
  EXPECT_NE(warnings.find("Warning: RoomDataManager::reloadRoomConfig: json == NULL\n"),
            std::string::npos);
  EXPECT_NE(warnings.find("Warning: HallDataManager::reloadAllHall: json == NULL\n"),
            std::string::npos);
  // A failed reload leaves nothing of the rooms from SetUp. Without any loaded rooms even a known
  // hall gives null, not an empty list.
  EXPECT_EQ(rooms->roomsWithHallID("1"), nullptr) << "no packaged file either";
  EXPECT_EQ(rooms->roomDataWithID("1", "2"), nullptr);
  EXPECT_EQ(halls->hallsWithType(1), nullptr);

  packaged.reset();
  rooms->reloadConfig();
  halls->reloadConfig();
  // The downloads are still broken at this point, so these lists can only come from the packaged
  // files.
  EXPECT_NE(rooms->roomsWithHallID("1"), nullptr) << "the packaged rooms";
  EXPECT_NE(halls->hallsWithType(1), nullptr) << "the packaged halls";
}

}  // namespace
