#pragma once

#include <gtest/gtest.h>

#include "data/AloneDataManager.h"
#include "data/RoomData.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

// A single-player table for tests that play whole hands: a private
// writable folder whose settings allow best mode for a rich player and name
// the robots, fresh managers, and the beginners' room.
class AloneTable : public testing::Test {
 protected:
  void SetUp() override {
    using game_test::dict;
    using game_test::str;
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    folder.write("config_normal/config.json",
                 R"({"alone_line": "150000", "alone_best_min": "0.2", "alone_best_max": "0.6",)"
                 R"( "alone_best_per": "0.5"})");
    folder.write("config_normal/alone_name_config.json", R"(["阿甲", "阿乙", "阿丙"])");
    engine::UserDefault::destroyInstance();
    manager = SeatDataManager::sharedManager();
    alone = AloneDataManager::sharedManager();
    room = RoomData::create(dict({{"hallId", str("3")},
                                  {"id", str("1")},
                                  {"name", str("新手场")},
                                  {"base", str("100")},
                                  {"point", str("1")}}));
    room->retain();
  }

  void TearDown() override {
    room->release();
    TestSingletons::releaseAll();
  }

  // A new table of the room, put at the table manager.
  SeatData* newTable() {
    SeatData* seat = alone->createAloneSeat(room);
    manager->setData(seat);
    manager->setType(kHallTypeAlone);
    return seat;
  }

  // A seeded hand at a new table, started through the table manager; null
  // when the start is refused. A poor opponent every seventh hand, so that
  // wipe-outs happen, and A's gold topped up once it has run out.
  SeatData* startSeededHand(long seed, int hand) {
    RandomSource::shared().seed(seed);
    if (hand % 7 == 0) alone->setRobotGold(150);
    if (alone->getA()->getGold() <= 0) alone->setAGold(100000);
    SeatData* seat = newTable();
    return manager->requestStartGame(nullptr) ? seat : nullptr;
  }

  TempFolder folder;
  SeatDataManager* manager = nullptr;
  AloneDataManager* alone = nullptr;
  RoomData* room = nullptr;
};
