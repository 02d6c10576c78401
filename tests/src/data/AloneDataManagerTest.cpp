/*
 * Checks the single-player account and table code against a temporary writable folder, reading
 * results through the manager singletons and a notification recorder. SetUp writes the name list
 * and an empty rooms table before a test first asks for AloneDataManager, and a test that needs
 * other rooms replaces the file before its own first call. To see what was really stored, a test
 * drops the manager with ExitManager and asks for it again.
 */
#include <gtest/gtest.h>

#include "data/AloneDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "util/ZJSON.h"

namespace {

class AloneAccounts : public testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::UserDefault::destroyInstance();
    // The robot of a fresh install is expected to carry the first of these two names.
    folder.write("config_normal/alone_name_config.json", R"(["阿甲", "阿乙"])");
    folder.write("config_normal/room_config.json", "[]");
    recorder = NotificationRecorder::create();
    recorder->observe({"kDidUpdateAloneGold", "kDidEnterAloneSeat"});
  }
  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }
  static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }

  TempFolder folder;
  engine::RefPtr<NotificationRecorder> recorder;
};

TEST_F(AloneAccounts, FreshInstallGivesTheDefaultPlayers) {
  AloneDataManager* alone = AloneDataManager::sharedManager();
  PlayerData* a = alone->getA();
  PlayerData* robot = alone->getRobot();
  EXPECT_EQ(a->getUid()->getString(), "0");
  EXPECT_EQ(a->getGold(), 100000);
  EXPECT_EQ(a->getName()->getString(), "主人");
  EXPECT_EQ(robot->getUid()->getString(), "1");
  EXPECT_EQ(robot->getGold(), 100000);
  EXPECT_EQ(robot->getName()->getString(), "阿甲");
  EXPECT_FALSE(store()->hasKey("aa"));  // not written before the first save
}

TEST_F(AloneAccounts, AddedGoldIsStoredAndAnnouncedOnce) {
  AloneDataManager::sharedManager()->addGold(5000);
  EXPECT_EQ(recorder->count("kDidUpdateAloneGold"), 1);
  // Dropping the manager makes the next call build its players from the store, so 100000 + 5000 =
  // 105000 shows that the sum was saved and not just held in memory.
  AloneDataManager::ExitManager();
  EXPECT_EQ(AloneDataManager::sharedManager()->getA()->getGold(), 105000);
}

TEST_F(AloneAccounts, UnusableStoredPlayersGiveTheDefaults) {
  // The first pair is well-formed JSON, but aa has the uid 7 where the default player has 0; the
  // second does not parse; the third repeats a key within one object.
  struct Case {
    const char* aa;
    const char* bb;
  } cases[] = {
      {R"({"uid": "7", "gold": "50"})", R"({"uid": "9", "gold": "77"})"},
      {"{broken", "[1, 2]"},
      {R"({"uid": "0", "uid": "0"})", ""},
  };
  for (const Case& c : cases) {
    store()->setStringForKey("aa", c.aa);
    store()->setStringForKey("bb", c.bb);
    AloneDataManager* alone = AloneDataManager::sharedManager();
    EXPECT_EQ(alone->getA()->getGold(), 100000) << c.aa;
    EXPECT_EQ(store()->getStringForKey("aa"), c.aa);  // kept until the next save
    AloneDataManager::ExitManager();
  }
  // The aa of the last case is still stored here, so this shows the robot being read from bb on
  // its own, with a uid other than the default 1.
  store()->setStringForKey("bb", R"({"uid": "9", "gold": "77"})");
  EXPECT_EQ(AloneDataManager::sharedManager()->getRobot()->getUid()->getString(), "9");
}

TEST_F(AloneAccounts, EnteringWithoutRoomsChangesNothing) {
  SeatDataManager* seats = SeatDataManager::sharedManager();
  // SetUp left the rooms table as an empty array, so there is no room to take and the seat data
  // must stay unset.
  AloneDataManager::sharedManager()->enterRoom(nullptr);
  EXPECT_EQ(recorder->count("kDidEnterAloneSeat"), 0);
  EXPECT_EQ(seats->getData(), nullptr);
  EXPECT_EQ(seats->getType(), 0);
}

TEST_F(AloneAccounts, TheRoomsTableIsPreparedForTheDeal) {
  // Numbers arrive as strings and are converted: level 25 becomes a chance of 0.25, gold 40 a
  // share of 0.4, base 500 the value of each point. The hallId 3 ends up as the type of both the
  // seat and its manager.
  folder.write("config_normal/room_config.json",
               R"([{"hallId": "3", "id": "1", "name": "练习场", "base": "500", "point": "2",)"
               R"( "level": "25", "gold": "40", "min": "1000", "max": "9000"}])");
  AloneDataManager* alone = AloneDataManager::sharedManager();
  alone->enterRoom(nullptr);
  SeatData* seat = SeatDataManager::sharedManager()->getData();
  ASSERT_NE(seat, nullptr);
  EXPECT_EQ(recorder->count("kDidEnterAloneSeat"), 1);
  EXPECT_EQ(SeatDataManager::sharedManager()->getType(), 3);
  EXPECT_EQ(seat->getType(), 3);
  EXPECT_FLOAT_EQ(seat->getBestChance(), 0.25f);
  EXPECT_FLOAT_EQ(seat->getClearPercent(), 0.4f);
  EXPECT_EQ(seat->getAILevel(), kAILevelNormal);
  EXPECT_EQ(seat->getEachPoint(), 500);
  EXPECT_EQ(seat->getMinPoint(), 2);
  // The room's min of 1000 and max of 9000 are not carried over to the seat, which reports 0 and
  // -1.
  EXPECT_EQ(seat->getMinGold(), 0);
  EXPECT_EQ(seat->getMaxGold(), -1);
  // Pointers are compared: the seat must hold the manager's own player objects, not copies of
  // them.
  EXPECT_EQ(seat->getA(), alone->getA());
  EXPECT_EQ(seat->getB(), alone->getRobot());
  EXPECT_TRUE(seat->getB()->getRobot());
  EXPECT_EQ(seat->getA()->getMaxRedouble(), 3);
  EXPECT_FALSE(seat->getIsPlaying());
}

}  // namespace
