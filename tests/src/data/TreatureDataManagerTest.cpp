#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/TreatureDataManager.h"
#include "game/SeatDataManager.h"
#include "tests/src/data/PeripherySession.h"
#include "tests/support/NoPackagedFiles.h"

namespace {

class TreatureDataManagerTest : public PeripherySession {
 protected:
  void SetUp() override {
    PeripherySession::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(MAHJONG_SOURCE_DIR "/assets/config/", true);
    recorder->observe(
        {TreatureDataManager::kDidGetTreatureGoods, TreatureDataManager::kDidDrawTreature});
    manager = TreatureDataManager::sharedManager();
  }

  static std::vector<std::string> places(engine::Array* boxes) {
    std::vector<std::string> found;
    for (engine::Ref* object : *boxes) {
      auto* box = engine::as<TreatureInfoData>(object);
      found.push_back(box->getHallID()->getString() + "_" + box->getRoomID()->getString());
    }
    return found;
  }

  TreatureDataManager* manager = nullptr;
};

TEST_F(TreatureDataManagerTest, BoxesOfAHallTypeAreSortedNumericallyAndCached) {
  writeConfig("treature_config.json", R"([
      {"type": "1", "hallId": "2", "roomId": "1", "title": "a"},
      {"type": "1", "hallId": "1", "roomId": "10", "title": "b"},
      {"type": "1", "hallId": "1", "roomId": "9", "title": "c"},
      {"type": "2", "hallId": "3", "roomId": "1"},
      {"type": "1", "hallId": "2", "roomId": "1", "title": "later"},
      {"type": "1", "hallId": "5"}])");
  engine::Array* boxes = manager->treatureInfosWithType(1);
  ASSERT_NE(boxes, nullptr);
  EXPECT_EQ(places(boxes), (std::vector<std::string>{"1_9", "1_10", "2_1"}));
  EXPECT_EQ(engine::as<TreatureInfoData>(boxes->lastObject())->getTitle()->getString(), "later");
  EXPECT_EQ(manager->treatureInfosWithType(1), boxes) << "cached";
  EXPECT_EQ(manager->treatureInfosWithType(7)->count(), 0u);
  manager->reloadConfig();
  EXPECT_NE(manager->treatureInfosWithType(1), boxes) << "a reload empties the cache";
}

TEST_F(TreatureDataManagerTest, PackagedBoxesNameTheirPrizesFromTheCatalogue) {
  engine::Array* boxes = manager->treatureInfosWithType(1);
  ASSERT_NE(boxes, nullptr);
  ASSERT_EQ(boxes->count(), 3u);
  auto* top = engine::as<TreatureInfoData>(boxes->lastObject());
  ASSERT_NE(top->getTreatures(), nullptr);
  EXPECT_EQ(top->getTreatures()->count(), 2u) << "the unknown item 404 is skipped";
  auto* empty = engine::as<TreatureInfoData>(manager->treatureInfosWithType(2)->lastObject());
  EXPECT_EQ(empty->getTreatures(), nullptr) << "an empty goods list";
}

TEST_F(TreatureDataManagerTest, MissingConfigurationGivesNullEveryTime) {
  NoPackagedFiles packaged;  // the reader's own handling of an unreadable file
  writeConfig("treature_config.json", "[broken");
  EXPECT_EQ(manager->treatureInfosWithType(1), nullptr);
  writeConfig("treature_config.json", R"([{"type": "1", "hallId": "1", "roomId": "1"}])");
  ASSERT_NE(manager->treatureInfosWithType(1), nullptr) << "the next call loads again";
}

TEST_F(TreatureDataManagerTest, GoodsReplyWithoutGoodsChangesNothing) {
  manager->didConnectedServer();
  deliver("game.treasureHandler.get_treasure_goods",
          R"({"drawId": "8", "goodsList": [{"id": "8"}, "x", {"id": "9"}]})");
  ASSERT_EQ(recorder->count(TreatureDataManager::kDidGetTreatureGoods), 1);
  EXPECT_EQ(manager->getGoodsList()->count(), 2u);
  deliver("game.treasureHandler.get_treasure_goods", R"({"drawId": "9", "goodsList": []})");
  deliver("game.treasureHandler.get_treasure_goods", R"({"goodsList": [{"id": "9"}]})");
  EXPECT_EQ(recorder->count(TreatureDataManager::kDidGetTreatureGoods), 1);
  EXPECT_EQ(manager->getDrawID()->getString(), "8");
}

TEST_F(TreatureDataManagerTest, DrawAgainstTheFakeServerRaisesTheUserCentreCount) {
  connect(R"({"treasure": {"draw_id": "9"}})");
  SeatDataManager::sharedManager()->setType(1);
  UserDataManager::sharedManager()->setUnreadCount(-1);
  ASSERT_TRUE(manager->requestTreatureGoods(kUid));
  ASSERT_TRUE(waitFor(TreatureDataManager::kDidGetTreatureGoods));
  std::string sent = serverSaw("get_treasure_goods");
  EXPECT_NE(sent.find(R"("type": 1)"), std::string::npos) << sent;

  ItemData* prize = nullptr;
  for (engine::Ref* object : *manager->getGoodsList()) {
    auto* item = engine::as<ItemData>(object);
    if (std::to_string(item->getId()) == manager->getDrawID()->getString()) prize = item;
  }
  ASSERT_NE(prize, nullptr);
  EXPECT_FALSE(manager->requestDrawTreature(nullptr));
  ASSERT_TRUE(manager->requestDrawTreature(prize));
  ASSERT_TRUE(waitFor(TreatureDataManager::kDidDrawTreature));
  EXPECT_EQ(UserDataManager::sharedManager()->getUnreadCount(), 1);
  EXPECT_NE(serverSaw("get_player_info"), "");
}

}  // namespace
