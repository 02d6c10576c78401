/*
 * Checks item records and the item catalogue: how a record is read from its JSON keys, what is
 * derived from it, such as titles, icons, prices and payment methods, and how the manager looks
 * items up, groups them and resolves privileges. Tests of the record alone build it from JSON
 * text. The manager tests write the catalogue and privilege files into a temporary folder and read
 * them through the shared ItemDataManager. Several derived values and lists are kept after the
 * first request, so the order of calls matters in these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ItemData.h"
#include "data/ItemDataManager.h"
#include "engine/core/FileUtils.h"
#include "tests/support/JsonRecord.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

TEST(ItemDataTest, KeysOverrideInTheirOrderAndWrongKindsAreIgnored) {
  // The key gid beats id, so the item gets 7. A title replaces the name only when it is not empty:
  // here "A" stays, while "B" wins further down. The gold amount does not fit into 32 bits and
  // must not be cut.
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
  // Numbers that the record does not give read as -1, which keeps them apart from a real 0.
  EXPECT_EQ(item->getGainGold(), -1);
  EXPECT_EQ(item->getRemainDay(), -1);
  EXPECT_EQ(ItemData::create(recordOf(R"({"name": "A", "title": "B"})"))->getName()->getString(),
            "B");
  EXPECT_EQ(ItemData::create(nullptr), nullptr);
}

TEST(ItemDataTest, ChannelPricesApplyToItemsOneAndEight) {
  RecordingAppMiddleLayer bridge;
  // With this answer from the app layer two prices are fixed whatever the record says: item 1 goes
  // from 6 to 3 and item 8 from 2 to 5. Item 9 keeps its own price.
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
  // The definition supplies the fields that the owned record lacks, here type, level and name, and
  // the owned record then wins where both have a value: 4 remaining days instead of 30. Without a
  // definition the call fails.
  ASSERT_TRUE(item->initWithData(definition, owned));
  EXPECT_EQ(item->getType(), 1);
  EXPECT_EQ(item->getLevel(), 3);
  EXPECT_EQ(item->getName()->getString(), "钻卡");
  EXPECT_EQ(item->getRemainDay(), 4);
  EXPECT_EQ(definition->getRemainDay(), 30) << "the catalogue's record is left alone";
  EXPECT_FALSE(item->initWithData(nullptr, owned));
}

TEST(ItemDataTest, UITitleShowsRemainingDaysOnceBuilt) {
  struct Case {
    const char* record;
    const char* title;
  };
  // The days are added only when there are more than 0. A record without a name gets an empty
  // title even if it has days left.
  const Case cases[] = {
      {R"({"name": "黄金会员", "remainDays": "30"})", "黄金会员(30天)"},
      {R"({"name": "黄金会员", "remainDays": "1"})", "黄金会员(1天)"},
      {R"({"name": "黄金会员", "remainDays": "0"})", "黄金会员"},
      {R"({"name": "黄金会员"})", "黄金会员"},
      {R"({"remainDays": "3"})", ""},
  };
  for (const Case& c : cases) {
    ItemData* item = ItemData::create(recordOf(c.record));
    EXPECT_EQ(item->getUITitle()->getString(), c.title) << c.record;
    // The title is built on the first request and kept, so changing the days afterwards does not
    // change it.
    item->setRemainDay(99);
    EXPECT_EQ(item->getUITitle()->getString(), c.title) << "kept once built";
  }
}

TEST(ItemDataTest, PayListDecidesTheSupportedMethods) {
  struct Case {
    const char* record;
    bool onlySMS;
    bool alipay;
  };
  // An item supports only SMS when its list has entries and all of them are "1", so a repeated "1"
  // still counts. An empty or missing list supports nothing, and neither does a nested array,
  // because it is no text.
  const Case cases[] = {
      {R"({"payList": ["1"]})", true, false},
      {R"({"payList": ["1", "2"]})", false, true},
      {R"({"payList": ["1", "1"]})", true, false},
      {R"({"payList": []})", false, false},
      {R"({})", false, false},
      {R"({"payList": [["1"]]})", false, false},
  };
  for (const Case& c : cases) {
    ItemData* item = ItemData::create(recordOf(c.record));
    EXPECT_EQ(item->isOnlySupportWithPayType(kPayTypeSMS), c.onlySMS) << c.record;
    EXPECT_EQ(item->isSupportWithPayType(kPayTypeAlipay), c.alipay) << c.record;
  }
  EXPECT_TRUE(
      ItemData::create(recordOf(R"({"payList": ["1", "2"]})"))->isSupportWithPayType(kPayTypeSMS));
}

TEST(ItemDataTest, PayTypeNamesAndIcons) {
  EXPECT_STREQ(ItemData::nameWithType(kPayTypeSMS), "短信充值");
  EXPECT_STREQ(ItemData::iconNameWithType(kPayTypeSMS), "shop_sms.png");
  EXPECT_STREQ(ItemData::nameWithType(kPayTypeAlipay), "支付宝");
  EXPECT_STREQ(ItemData::iconNameWithType(kPayTypeAlipay), "shop_zhifubao.png");
  EXPECT_STREQ(ItemData::nameWithType(kPayTypeUnionPay), "手机银联");
  EXPECT_STREQ(ItemData::iconNameWithType(kPayTypeUnionPay), "shop_yinlian.png");
  EXPECT_STREQ(ItemData::nameWithType(kPayTypePrepaidCard), "充值卡");
  EXPECT_STREQ(ItemData::iconNameWithType(kPayTypePrepaidCard), "shop_chongzhika.png");
  EXPECT_STREQ(ItemData::nameWithType(kPayTypeCreditCard), "信用卡");
  EXPECT_STREQ(ItemData::iconNameWithType(kPayTypeCreditCard), "shop_xinyongka.png");
  EXPECT_STREQ(ItemData::nameWithType(kPayTypeTenpay), "财付通");
  EXPECT_STREQ(ItemData::iconNameWithType(kPayTypeTenpay), "shop_caifutong.png");
  // An unknown payment type still has a name to show but no icon, so the icon name has to be
  // checked for null before use.
  EXPECT_STREQ(ItemData::nameWithType(static_cast<KyPayType>(9)), "未知支付");
  EXPECT_EQ(ItemData::iconNameWithType(static_cast<KyPayType>(0)), nullptr);
}

TEST(ItemDataTest, VIPItemsTakeTheStoreSheetFrameOfTheirLevel) {
  struct Case {
    const char* record;
    const char* frame;  // null: none
  };
  // For type 1, levels 1 to 3 have a fixed frame that wins over the record's own icon name. Level
  // 4 falls back to that icon name, or to null without one. Other types get null even when they
  // have an icon name.
  const Case cases[] = {
      {R"({"type": "1", "level": "1", "iconName": "x.png"})", "shop_vip_huangjin01.png"},
      {R"({"type": "1", "level": "2"})", "shop_vip_baijin01.png"},
      {R"({"type": "1", "level": "3"})", "shop_vip_zuanshi01.png"},
      {R"({"type": "1", "level": "4", "iconName": "x.png"})", "x.png"},
      {R"({"type": "1", "level": "4"})", nullptr},
      {R"({"type": "2", "level": "1", "iconName": "x.png"})", nullptr},
  };
  for (const Case& c : cases) {
    engine::String* frame = ItemData::create(recordOf(c.record))->textruepackerIconName();
    if (c.frame) {
      ASSERT_NE(frame, nullptr) << c.record;
      EXPECT_EQ(frame->getString(), c.frame);
    } else {
      EXPECT_EQ(frame, nullptr) << c.record;
    }
  }
}

class ItemDataManagerTest : public ::testing::Test {
 protected:
  // Only the writable folder is set here. Tests whose result depends on packaged files set the
  // search paths themselves.
  void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(folder.path()); }
  void TearDown() override { TestSingletons::releaseAll(); }
  TempFolder folder;
};

TEST_F(ItemDataManagerTest, KindListsAreSortedAndPropsKeepOneOfEachName) {
  // Item 30 stands before item 21 and has the same name, so a result with 30 shows that duplicates
  // are dropped in file order, before the list is sorted.
  folder.write("config_normal/item_config.json", R"([
      {"id": "30", "type": "3", "name": "记牌器"},
      {"id": "21", "type": "3", "name": "记牌器"},
      {"id": "25", "type": "3", "name": "换桌卡"},
      {"id": "26", "type": "3"},
      {"id": "27", "type": "3"},
      {"id": "95", "type": "7", "name": "方言", "rmb": "3"},
      {"id": "91", "type": "7", "name": "方言", "rmb": "1"},
      {"id": "92", "type": "7", "name": "川话", "rmb": "2"},
      {"id": "9", "type": "2", "name": "金币"}])");
  ItemDataManager* items = ItemDataManager::sharedManager();
  auto ids = [](engine::Array* list) {
    std::vector<int> found;
    for (engine::Ref* entry : *list) found.push_back(engine::as<ItemData>(entry)->getId());
    return found;
  };
  // The first same-named prop met in catalogue order wins; nameless ones all stay.
  EXPECT_EQ(ids(items->itemsWithType(kItemTypeProp, true)), (std::vector<int>{25, 26, 27, 30}));
  // Both packs named 方言 stay in this list. Order by id and order by price agree for these three
  // records.
  EXPECT_EQ(ids(items->itemsWithType(kItemTypeDialectPack, false)), (std::vector<int>{91, 92, 95}));
  EXPECT_EQ(ids(items->itemsWithType(kItemTypeProp, false)), (std::vector<int>{25, 26, 27, 30}))
      << "the first request decides the kept list";
  // The second request returns the same array object, so a caller that changes the list changes it
  // for everyone.
  EXPECT_EQ(items->itemsWithType(kItemTypeProp, true), items->itemsWithType(kItemTypeProp, true));
  EXPECT_EQ(items->itemsWithType(kItemTypeExchange, true)->count(), 0u);

  // The result follows the order of the ids asked for, not that of the catalogue, and leaves out
  // the unknown 404. A null or empty request gives null.
  auto* list = engine::Array::createWithObjects(
      {engine::String::create("92"), engine::String::create("404"), engine::String::create("9")});
  EXPECT_EQ(ids(items->itemsWithIDList(list)), (std::vector<int>{92, 9}));
  EXPECT_EQ(items->itemsWithIDList(nullptr), nullptr);
  EXPECT_EQ(items->itemsWithIDList(engine::Array::create()), nullptr);

  folder.write("config_normal/item_config.json", R"([{"id": "40", "type": "3", "name": "新"}])");
  // A reload also throws away the kept lists; otherwise the old four props would still be returned
  // here.
  items->reloadConfig();
  EXPECT_EQ(ids(items->itemsWithType(kItemTypeProp, true)), (std::vector<int>{40}));
}

TEST_F(ItemDataManagerTest, PrivilegesResolveByTypeAndLevel) {
  folder.write("config_normal/item_config.json", R"([
      {"id": "1", "type": "1", "level": "1", "privileges": ["51", "404", "52"]},
      {"id": "51", "type": "3", "level": "1", "name": "记牌器"},
      {"id": "52", "type": "3", "level": "2", "name": "换桌卡"},
      {"id": "60", "type": "3", "level": "2", "name": "换桌卡（买）"},
      {"id": "61", "type": "3", "level": "3"}])");
  // The list keeps the order of this file, so 52 comes before 1, although the catalogue has them
  // the other way round.
  folder.write("config_normal/vip_privilege_config.json", R"(["52", "404", {"id": "51"}, "1"])");
  ItemDataManager* items = ItemDataManager::sharedManager();
  engine::Array* privileges = items->VIPPrilegeList();
  ASSERT_EQ(privileges->count(), 2u) << "unknown ids and non-text entries are skipped";
  EXPECT_EQ(engine::as<ItemData>(privileges->objectAtIndex(0))->getId(), 52);
  EXPECT_EQ(engine::as<ItemData>(privileges->objectAtIndex(1))->getId(), 1);

  ItemData* vip = items->itemDataWithID(1);
  // A privilege matches by type and level, not by id or name: item 60 has type 3 and level 2, as
  // has item 52, so 52 is returned. Item 61 has level 3 and finds no match.
  EXPECT_EQ(vip->privilegeWithItem(items->itemDataWithID(60)), items->itemDataWithID(52));
  EXPECT_TRUE(vip->isContentPrivilege(items->itemDataWithID(60)));
  EXPECT_FALSE(vip->isContentPrivilege(items->itemDataWithID(61)));
  EXPECT_FALSE(vip->isContentPrivilege(nullptr));
  // An item without privileges of its own contains none, not even itself.
  EXPECT_FALSE(items->itemDataWithID(51)->isContentPrivilege(items->itemDataWithID(51)));
}

TEST_F(ItemDataManagerTest, MissingCatalogueGivesAnEmptyPrivilegeListWithoutLooping) {
  // There is no catalogue in either place, so none of the listed privilege ids can be resolved.
  // The calls still have to return, with empty lists and not null.
  engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "packaged/"});
  folder.write("config_normal/vip_privilege_config.json", R"(["1", "2"])");
  ItemDataManager* items = ItemDataManager::sharedManager();
  ASSERT_NE(items->VIPPrilegeList(), nullptr);
  EXPECT_EQ(items->VIPPrilegeList()->count(), 0u);
  EXPECT_EQ(items->itemsWithType(kItemTypeVIP, true)->count(), 0u);
}

TEST_F(ItemDataManagerTest, DialectPackCountsAsDownloadedWhenBothFoldersExist) {
  ItemData* mandarin = ItemData::create(recordOf(R"({"id": "89", "type": "7"})"));
  EXPECT_TRUE(mandarin->isDidDownloadSound()) << "built in, no file name needed";
  // A pack needs both its sound and its voice folder. With only the first one written the answer
  // is still false, and since it is worked out on each call, it turns true as soon as the second
  // exists.
  ItemData* pack = ItemData::create(recordOf(R"({"id": "90", "fileName": "sichuan"})"));
  EXPECT_FALSE(pack->isDidDownloadSound());
  folder.write("sound/sichuan/sound/a.mp3", "a");
  EXPECT_FALSE(pack->isDidDownloadSound()) << "the voice archive is missing";
  folder.write("sound/sichuan/voice/a.mp3", "a");
  EXPECT_TRUE(pack->isDidDownloadSound());
  // Without a file name there is no folder to look for, so the answer is false. The name ".."
  // gives false as well.
  EXPECT_FALSE(ItemData::create(recordOf(R"({"id": "91"})"))->isDidDownloadSound());
  EXPECT_FALSE(
      ItemData::create(recordOf(R"({"id": "92", "fileName": ".."})"))->isDidDownloadSound());
}

TEST_F(ItemDataManagerTest, IconAddressFallsBackToTheSettingsBase) {
  folder.write("config_normal/config.json", R"({"icon_base_url": "http://icons.test/i/"})");
  ItemData* named = ItemData::create(recordOf(R"({"iconName": "gold.png"})"));
  // The first call joins the base address and the icon name and stores the result, which is why
  // the plain getter returns it afterwards. An address given in the record is used as it is, and
  // without icon name and address the result is null.
  ASSERT_NE(named->iconUrl(), nullptr);
  EXPECT_EQ(named->iconUrl()->getString(), "http://icons.test/i/gold.png");
  EXPECT_EQ(named->getIconUrl()->getString(), "http://icons.test/i/gold.png") << "kept";
  ItemData* given =
      ItemData::create(recordOf(R"({"iconName": "gold.png", "iconUrl": "http://cdn/x.png"})"));
  EXPECT_EQ(given->iconUrl()->getString(), "http://cdn/x.png");
  EXPECT_EQ(ItemData::create(recordOf(R"({})"))->iconUrl(), nullptr);
}

TEST_F(ItemDataManagerTest, LooksItemsUpByIdWithTheLaterRecordWinning) {
  // The record with only a gid is found under that number, and the later record with id 4 wins. Id
  // 0 counts as no id, so its record cannot be looked up.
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
  // An empty search folder keeps the packaged catalogue from answering in place of the missing or
  // broken file.
  engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "packaged/"});
  ItemDataManager* items = ItemDataManager::sharedManager();
  EXPECT_EQ(items->itemDataWithID(1), nullptr);
  folder.write("config_normal/item_config.json", "{broken");
  EXPECT_EQ(items->itemDataWithID(1), nullptr);
  // Valid JSON is not enough: the top level has to be an array, so a single item object counts as
  // a failed load.
  folder.write("config_normal/item_config.json", R"({"id": "1"})");
  EXPECT_EQ(items->itemDataWithID(1), nullptr) << "not an array";
  folder.write("config_normal/item_config.json", R"([{"id": "1", "name": "x"}])");
  items->reloadConfig();
  EXPECT_NE(items->itemDataWithID(1), nullptr);
}

TEST_F(ItemDataManagerTest, PackagedSampleCatalogueLoads) {
  engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_SOURCE_DIR "/assets/config/"});
  // Item 89 is the dialect pack that needs no download, so the packaged catalogue has to contain
  // it with the matching type.
  ItemData* pack = ItemDataManager::sharedManager()->itemDataWithID(89);
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->getType(), kItemTypeDialectPack);
}

}  // namespace
