#include <gtest/gtest.h>
#include <jansson.h>

#include <string>

#include "data/ItemData.h"
#include "data/ItemDataManager.h"
#include "engine/core/FileUtils.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "util/ZJSON.h"

namespace {

engine::Dictionary* recordOf(const std::string& json) {
  json_error_t error;
  json_t* parsed = json_loads(json.c_str(), 0, &error);
  EXPECT_NE(parsed, nullptr) << error.text;
  engine::Ref* converted = ZJSON::objectWithJSON(parsed);
  json_decref(parsed);
  converted->autorelease();
  return engine::as<engine::Dictionary>(converted);
}

TEST(ItemDataTest, KeysOverrideInTheirOrderAndWrongKindsAreIgnored) {
  ItemData* item = ItemData::create(recordOf(R"({
      "id": "5", "gid": "7", "name": "A", "title": "", "gold": "12345678901",
      "gainTimes": "3", "payList": "1", "privileges": ["2", "3"], "desc": ["x"]})"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->getId(), 7);
  EXPECT_EQ(item->getName()->getString(), "A");
  EXPECT_EQ(item->getGold(), 12345678901LL);
  EXPECT_FLOAT_EQ(item->getGainTimes(), 3.0f);
  EXPECT_EQ(item->getPayList(), nullptr) << "text where an array belongs";
  EXPECT_EQ(item->getDescribe(), nullptr) << "an array where text belongs";
  EXPECT_EQ(item->getPrivileges()->count(), 2u);
  EXPECT_EQ(item->getGainGold(), -1);
  EXPECT_EQ(item->getRemainDay(), -1);
  EXPECT_EQ(ItemData::create(recordOf(R"({"name": "A", "title": "B"})"))->getName()->getString(),
            "B");
  EXPECT_EQ(ItemData::create(nullptr), nullptr);
}

TEST(ItemDataTest, ChannelPricesApplyToItemsOneAndEight) {
  RecordingAppMiddleLayer bridge;
  bridge.answers.isCMGame = true;
  bridge.install();
  EXPECT_FLOAT_EQ(ItemData::create(recordOf(R"({"id": "1", "rmb": "6"})"))->getRmb(), 3.0f);
  EXPECT_FLOAT_EQ(ItemData::create(recordOf(R"({"id": "8", "rmb": "2"})"))->getRmb(), 5.0f);
  EXPECT_FLOAT_EQ(ItemData::create(recordOf(R"({"id": "9", "rmb": "2"})"))->getRmb(), 2.0f);
}

TEST(ItemDataTest, OwnedItemTakesItsFieldsOverTheDefinition) {
  ItemData* definition = ItemData::create(
      recordOf(R"({"id": "3", "type": "1", "level": "3", "name": "钻卡", "remainDays": "30"})"));
  engine::Dictionary* owned = recordOf(R"({"id": "3", "remainDays": "4"})");
  ItemData* item = ItemData::create(owned);
  ASSERT_TRUE(item->initWithData(definition, owned));
  EXPECT_EQ(item->getType(), 1);
  EXPECT_EQ(item->getLevel(), 3);
  EXPECT_EQ(item->getName()->getString(), "钻卡");
  EXPECT_EQ(item->getRemainDay(), 4);
  EXPECT_EQ(definition->getRemainDay(), 30) << "the catalogue's record is left alone";
  EXPECT_FALSE(item->initWithData(nullptr, owned));
}

class ItemDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(folder.path()); }
  void TearDown() override {
    ItemDataManager::ExitManager();
    engine::FileUtils::destroyInstance();
  }
  TempFolder folder;
};

TEST_F(ItemDataManagerTest, LooksItemsUpByIdWithTheLaterRecordWinning) {
  folder.write("config_normal/item_config.json",
               R"([{"id": "4", "name": "first"}, {"id": "0", "name": "no id"}, "junk",
                   {"id": "4", "name": "second"}, {"gid": "6", "name": "by gid"}])");
  ItemDataManager* items = ItemDataManager::sharedManager();
  ASSERT_NE(items->itemDataWithID(4), nullptr);
  EXPECT_EQ(items->itemDataWithID(4)->getName()->getString(), "second");
  EXPECT_EQ(items->itemDataWithID(6)->getName()->getString(), "by gid");
  EXPECT_EQ(items->itemDataWithID(0), nullptr);
}

TEST_F(ItemDataManagerTest, MissingOrBrokenCatalogueAnswersNullAndTriesAgainLater) {
  engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "packaged/"});
  ItemDataManager* items = ItemDataManager::sharedManager();
  EXPECT_EQ(items->itemDataWithID(1), nullptr);
  folder.write("config_normal/item_config.json", "{broken");
  EXPECT_EQ(items->itemDataWithID(1), nullptr);
  folder.write("config_normal/item_config.json", R"({"id": "1"})");
  EXPECT_EQ(items->itemDataWithID(1), nullptr) << "not an array";
  folder.write("config_normal/item_config.json", R"([{"id": "1", "name": "x"}])");
  items->reloadConfig();
  EXPECT_NE(items->itemDataWithID(1), nullptr);
}

TEST_F(ItemDataManagerTest, PackagedSampleCatalogueLoads) {
  engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_SOURCE_DIR "/assets/config/"});
  ItemData* pack = ItemDataManager::sharedManager()->itemDataWithID(89);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->getType(), kItemTypeDialectPack);
}

}  // namespace
