#include <gtest/gtest.h>

#include <string>

#include "data/ItemDataManager.h"
#include "data/PlayerData.h"
#include "data/TablePosition.h"
#include "engine/core/FileUtils.h"
#include "tests/support/JsonRecord.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

// The catalogue of these tests, in a writable folder of their own.
class PlayerDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    folder.write("config_normal/item_config.json", R"([
      {"id": "1", "type": "1", "level": "1", "name": "金卡", "remainDays": "30"},
      {"id": "3", "type": "1", "level": "3", "name": "钻卡", "rmb": "30"},
      {"id": "90", "type": "7", "name": "四川话", "fileName": "sichuan"}])");
    ItemDataManager::sharedManager()->reloadConfig();
  }
  void TearDown() override { TestSingletons::releaseAll(); }

  TempFolder folder;
};

TEST_F(PlayerDataTest, ScalarsConvertAsTheProfileGivesThem) {
  PlayerData* player = PlayerData::create(recordOf(R"({
      "uid": "7", "nickName": "小明", "sex": "1", "voucher": "12", "gold": "12345678901",
      "robot": "-1", "isReady": "-1", "hosting": "2", "drawWinPer": "0.5",
      "startRaceDouble": "1", "status": "5", "extraWinGoldPer": "0.25"})"));
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->getUid()->getString(), "7");
  EXPECT_EQ(player->getGold(), 12345678901LL);
  EXPECT_FALSE(player->getRobot());
  EXPECT_TRUE(player->getIsReady());
  EXPECT_TRUE(player->getIsHost());
  EXPECT_EQ(player->getDrawWinPer(), 0.0f);
  EXPECT_TRUE(player->getStartRaceDouble());
  EXPECT_EQ(player->getRaceStatus(), kRaceStatusEliminated);
  EXPECT_FLOAT_EQ(player->getExtraWinGoldPer(), 0.25f);
  EXPECT_EQ(player->getAchievementName()->getString(), "雀坛新星");
  EXPECT_STREQ(player->smallIconName(), "touxiang_nan_small.png");
  EXPECT_EQ(PlayerData::create(recordOf(R"({"drawWinPer": "2"})"))->getDrawWinPer(), 1.0f);
  EXPECT_STREQ(PlayerData::create(recordOf("{}"))->bigIconName(), "touxiang_nv_big.png");
  EXPECT_EQ(PlayerData::create(nullptr), nullptr);
  // A status this client has no name for is kept as the server sent it.
  PlayerData* unnamed = PlayerData::create(recordOf(R"({"status": "99"})"));
  EXPECT_EQ(static_cast<int>(unnamed->getRaceStatus()), 99);
}

TEST_F(PlayerDataTest, GoodsSetTheVipStateAndTheOwnedDialectPacks) {
  struct Case {
    const char* profile;
    int level;
    int days;
  };
  const Case cases[] = {
      {R"({"vip": "2"})", 2, 0},
      {R"({"vip": "2", "goods": [{"id": "1", "remainDays": "9"}]})", 2, 0},
      {R"({"vip": "2", "goods": [{"id": "3", "remainDays": "20"}]})", 3, 20},
      // Of equal levels the later card wins.
      {R"({"goods": [{"id": "3", "remainDays": "20"}, {"id": "3", "remainDays": "4"}]})", 3, 4},
      // A card unknown to the catalogue keeps what it says itself.
      {R"({"goods": [{"id": "55", "type": "1", "level": "1", "remainDays": "6"}, 7]})", 1, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profile);
    PlayerData* player = PlayerData::create(recordOf(c.profile));
    EXPECT_EQ(player->getVipLevel(), c.level);
    EXPECT_EQ(player->getVipRemainDay(), c.days);
  }
  PlayerData* player = PlayerData::create(recordOf(R"({"goods": [{"id": "90"}, {"id": "1"}]})"));
  ASSERT_EQ(player->getGoodsList()->count(), 2u);
  auto* pack = engine::as<ItemData>(player->getGoodsList()->firstObject());
  EXPECT_EQ(pack->getName()->getString(), "四川话") << "merged over the catalogue";
  ASSERT_EQ(player->getOwnLanguageList()->count(), 2u);
  EXPECT_EQ(engine::as<engine::String>(player->getOwnLanguageList()->objectAtIndex(0))->getString(),
            "89");
  EXPECT_EQ(engine::as<engine::String>(player->getOwnLanguageList()->objectAtIndex(1))->getString(),
            "90");
}

TEST_F(PlayerDataTest, WrittenRecordReadsBackWhatLocalStorageKeeps) {
  PlayerData* player = PlayerData::create(recordOf(R"({
      "uid": "7", "nickName": "小明", "sex": "1", "voucher": "12", "gold": "900", "score": "5",
      "win": "3", "lose": "2", "draw": "1", "robot": "1", "startHintTingAndPoint": "1",
      "maxDouble": "4", "probability": "9", "belle": "8", "vip": "2"})"));
  for (engine::Dictionary* stored :
       {player->dictionary(),
        recordOf(ZJSON::stringWithObject(player->dictionary())->getString())}) {
    PlayerData* back = PlayerData::create(stored);
    EXPECT_EQ(back->getUid()->getString(), "7");
    EXPECT_EQ(back->getName()->getString(), "小明");
    EXPECT_EQ(back->getSex(), 1);
    EXPECT_EQ(back->getVoucher(), 12);
    EXPECT_EQ(back->getGold(), 900);
    EXPECT_EQ(back->getWinGamesCount(), 3);
    EXPECT_EQ(back->getLoseGamesCount(), 2);
    EXPECT_EQ(back->getDrawGamesCount(), 1);
    EXPECT_TRUE(back->getRobot());
    EXPECT_TRUE(back->getStartHintTingAndPoint());
    EXPECT_EQ(back->getMaxRedouble(), 4);
    EXPECT_EQ(back->getProbability(), 9);
    EXPECT_EQ(back->getScore(), 0);
    EXPECT_EQ(back->getBelle(), 0);
    EXPECT_EQ(back->getVipLevel(), 0);
  }
  PlayerData* empty = PlayerData::create();
  EXPECT_EQ(empty->getMaxRedouble(), 3);
  EXPECT_EQ(empty->getProbability(), 5);
  EXPECT_EQ(empty->getOwnLanguageList(), nullptr);
}

TEST(TablePositionTest, WritesBackOnlyTheKeysThatCame) {
  engine::Dictionary* only = recordOf(R"({"raceId": "r1", "other": "x"})");
  TablePosition* position = TablePosition::create(only);
  ASSERT_NE(position, nullptr);
  EXPECT_EQ(position->getHallID(), nullptr);
  engine::Dictionary* back = position->dictionary();
  EXPECT_EQ(back->count(), 1u);
  EXPECT_EQ(back->stringForKey("raceId"), "r1");
  EXPECT_EQ(TablePosition::create(nullptr), nullptr);

  PlayerData* player = PlayerData::create(
      recordOf(R"({"positionObj": {"hallId": "h", "roomId": "r", "raceId": "c", "seatId": "s"}})"));
  ASSERT_NE(player->getPosition(), nullptr);
  EXPECT_EQ(player->getPosition()->dictionary()->count(), 4u);
}

}  // namespace
