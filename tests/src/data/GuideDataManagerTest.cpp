/*
 * Checks how a guide's text is put together from pieces and values, and how the guide catalogue is
 * loaded, looked up by id and reloaded. The first tests build GuideData records straight from JSON
 * text and need no files. The later ones go through the shared GuideDataManager, which reads
 * config_normal/guide_config.json from a temporary folder or from the packaged configuration. A
 * test therefore has to put its file or search path in place before the lookup that should see it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/GuideDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "tests/support/JsonRecord.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

// The values keep their order, and "null" goes in as ordinary text, not as a null pointer, which
// is what the cases below depend on.
engine::Array* texts(const std::vector<const char*>& values) {
  engine::Array* array = engine::Array::create();
  for (const char* value : values) array->addObject(engine::String::create(value));
  return array;
}

TEST(GuideDataTest, ValuesFollowThePiecesOfTheirIndex) {
  struct Case {
    const char* contents;
    std::vector<const char*> values;
    const char* text;
  };
  // Value i follows piece i, so pieces A, B with value 1 give "A1B". A piece that is "null" or no
  // text still uses up its index and takes its value with it: A, null, C with 1, 2, 3 gives
  // "A1C3". The value "null" adds nothing, and values beyond the last piece are dropped.
  const Case cases[] = {
      {R"(["A", "B"])", {"1"}, "A1B"}, {R"(["A", "null", "C"])", {"1", "2", "3"}, "A1C3"},
      {R"(["A"])", {"null"}, "A"},     {R"(["A"])", {"1", "2"}, "A1"},
      {R"(["A", "B"])", {}, "AB"},     {R"(["A", ["x"], "C"])", {"1", "2", "3"}, "A1C3"},
  };
  for (const Case& c : cases) {
    GuideData* guide =
        GuideData::create(recordOf(std::string(R"({"id": "7", "contents": )") + c.contents + "}"));
    engine::String* text = guide->messageWithDataList(texts(c.values));
    ASSERT_NE(text, nullptr) << c.contents;
    EXPECT_EQ(text->getString(), c.text) << c.contents;
  }
  // A value that is not a string is passed over, and the piece in front of it is still shown.
  auto* mixed = engine::Array::createWithObjects({engine::Dictionary::create()});
  EXPECT_EQ(GuideData::create(recordOf(R"({"contents": ["A"]})"))
                ->messageWithDataList(mixed)
                ->getString(),
            "A");
  EXPECT_EQ(GuideData::create(recordOf(R"({"contents": ["A"]})"))
                ->messageWithDataList(nullptr)
                ->getString(),
            "A");
  // No pieces at all gives null and not an empty text, whether the list is empty or the key is
  // missing, so callers have to check the result.
  EXPECT_EQ(GuideData::create(recordOf(R"({"contents": []})"))->messageWithDataList(nullptr),
            nullptr);
  EXPECT_EQ(GuideData::create(recordOf(R"({"id": "3"})"))->messageWithDataList(nullptr), nullptr);
}

TEST(GuideDataTest, FieldsAndFlagsAreReadFromTheirKeys) {
  GuideData* guide = GuideData::create(recordOf(
      R"({"id": 201, "name": "快速充值", "mm": "m.png", "btn1": "充   值", "need_cancel": true,
          "need_service": false})"));
  EXPECT_EQ(guide->getID(), 201);
  EXPECT_EQ(guide->getName()->getString(), "快速充值");
  EXPECT_EQ(guide->getMM()->getString(), "m.png");
  EXPECT_EQ(guide->getBTN1()->getString(), "充   值");
  EXPECT_EQ(guide->getBTN2(), nullptr);
  EXPECT_TRUE(guide->getNeedCancel());
  EXPECT_FALSE(guide->getNeedService());
  // An empty flag reads as false and the text "yes" as true. A record without an id gets 0.
  GuideData* bare = GuideData::create(recordOf(R"({"need_cancel": "", "need_service": "yes"})"));
  EXPECT_EQ(bare->getID(), 0);
  EXPECT_FALSE(bare->getNeedCancel());
  EXPECT_TRUE(bare->getNeedService());
  EXPECT_EQ(GuideData::create(nullptr), nullptr);
}

class GuideDataManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    // The search path leads to a folder that the fixture never creates, so the packaged catalogue
    // cannot stand in for a file the test left out.
    engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "packaged/"});
  }
  void TearDown() override { TestSingletons::releaseAll(); }
  TempFolder folder;
};

TEST_F(GuideDataManagerTest, LaterGuideOfAnIdWinsAndJunkIsSkipped) {
  // Entries that are not objects are skipped without ending the load. The second record with id 5
  // replaces the first, and the record without an id can be found under 0.
  folder.write("config_normal/guide_config.json",
               R"([{"id": "5", "contents": ["first"]}, "junk", 3,
                   {"id": "5", "contents": ["second"]}, {"contents": ["no id"]}])");
  GuideDataManager* guides = GuideDataManager::sharedManager();
  ASSERT_NE(guides->guideDataWithID(5), nullptr);
  EXPECT_EQ(guides->guideDataWithID(5)->messageWithDataList(nullptr)->getString(), "second");
  EXPECT_EQ(guides->guideDataWithID(0)->messageWithDataList(nullptr)->getString(), "no id");
  EXPECT_EQ(guides->guideDataWithID(6), nullptr);
}

TEST_F(GuideDataManagerTest, MissingFileIsTriedAgainAndAnUnpackedPackChangesTheText) {
  GuideDataManager* guides = GuideDataManager::sharedManager();
  // A failed load is not final. The lookups meet a missing file, then broken JSON, then a valid
  // file, and the last one succeeds without any call to reload.
  EXPECT_EQ(guides->guideDataWithID(101), nullptr);
  folder.write("config_normal/guide_config.json", "[{broken");
  EXPECT_EQ(guides->guideDataWithID(101), nullptr);
  folder.write("config_normal/guide_config.json", R"([{"id": "101", "contents": ["old"]}])");
  ASSERT_NE(guides->guideDataWithID(101), nullptr);
  // A shared record changed by a caller stays changed until the next reload.
  guides->guideDataWithID(101)->setBTN1(engine::String::create("changed"));
  EXPECT_EQ(guides->guideDataWithID(101)->getBTN1()->getString(), "changed");

  // The notification makes the manager read the file again. The records are built anew, so the
  // button title set on the old record is gone as well.
  folder.write("config_normal/guide_config.json", R"([{"id": "101", "contents": ["new"]}])");
  engine::NotificationCenter::getInstance()->postNotification(
      "kDidUnzipSuccess", engine::String::create("config_normal/"));
  EXPECT_EQ(guides->guideDataWithID(101)->messageWithDataList(nullptr)->getString(), "new");
  EXPECT_EQ(guides->guideDataWithID(101)->getBTN1(), nullptr);
}

// Every guide the code shows is in the packaged catalogue with a text, and
// the offer guides carry a buy button the scene base acts on.
TEST_F(GuideDataManagerTest, PackagedCatalogueHoldsEveryGuideTheCodeShows) {
  // This replaces the fixture's search path and has to come before the first lookup, which loads
  // the catalogue.
  engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_SOURCE_DIR "/assets/config/"});
  GuideDataManager* guides = GuideDataManager::sharedManager();
  std::vector<int> ids = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 51, 52};
  for (int id = 101; id <= 130; ++id) {
    // Id 123 is left out on purpose of the check, so the ranges and single ids add up to 70
    // guides.
    if (id != 123) ids.push_back(id);
  }
  for (int id : {151, 152, 153, 154, 156, 157, 158}) ids.push_back(id);
  for (int id = 201; id <= 220; ++id) ids.push_back(id);
  for (int id : ids) {
    GuideData* guide = guides->guideDataWithID(id);
    ASSERT_NE(guide, nullptr) << id;
    EXPECT_NE(guide->messageWithDataList(nullptr), nullptr) << id;
    EXPECT_NE(guide->getName(), nullptr) << id;
  }
  // Titles are compared exactly, including the spaces inside and around them, so a change of
  // padding in the catalogue fails here.
  const std::set<std::string> buyTitles = {"购   买", " 确   认 ", "充   值"};
  for (int id : {201, 202, 203, 205, 207, 209, 211, 213, 215, 217, 219}) {
    GuideData* guide = guides->guideDataWithID(id);
    ASSERT_NE(guide->getBTN1(), nullptr) << id;
    EXPECT_TRUE(buyTitles.count(guide->getBTN1()->getString())) << id;
  }
  engine::Array* values = texts({"6.00", "一箱金币", "立得十万金币"});
  EXPECT_EQ(guides->guideDataWithID(201)->messageWithDataList(values)->getString(),
            "只需6.00元，即可获得一箱金币：立得十万金币。");
  // The payment dialog's Alipay confirmation: title, price, "null", description, discount.
  values = texts({"一箱金币", "10.00元", "null", "立得十万金币", "8"});
  // The "null" in third place adds no text but keeps the description and the discount at their own
  // indexes. Without it both would move up by one piece.
  EXPECT_EQ(guides->guideDataWithID(157)->messageWithDataList(values)->getString(),
            "支付宝支付：一箱金币，10.00元。商品说明：立得十万金币。支付宝支付享8折优惠。");
}

}  // namespace
