/*
 * Exercises the store from server reply to price label. Replies are posted on the notification
 * center under their route names; the store, observing since didConnectedServer(), builds goods
 * from them, and each goods takes its title, list price and gold amount from the item catalogue
 * written in SetUp. Offers, tabs and single-player goods come from further config files that
 * single tests write before first use. The settings and the bridge's answers then decide what is
 * offered. Each test has its own folder, and teardown releases the singletons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DownloadDataManager.h"
#include "data/GiftData.h"
#include "data/ItemDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "tests/support/JsonRecord.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"

namespace {

// Keeps the list's order, so comparisons check sorting too. A null list gives an empty result;
// where null matters, tests check the pointer itself.
std::vector<int> itemIDs(engine::Array* goods) {
  std::vector<int> ids;
  if (!goods) return ids;
  for (engine::Ref* entry : *goods) ids.push_back(engine::as<GoodsData>(entry)->getItemID());
  return ids;
}

// The store's catalogue over an item catalogue and settings of the test's own
// (config_normal/ of a fresh writable folder, nothing packaged).
class StoreCatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "packaged/"});
    engine::UserDefault::destroyInstance();
    // The gold packs are chosen for the shortfall tests: 82 and 83 give the same 10000 gold at
    // different prices, and 84 gives the most gold for the lowest price. An item here is not yet
    // on sale; that takes a goods reply.
    folder.write("config_normal/item_config.json", R"([
        {"id": "1", "type": "1", "level": "1", "name": "黄金会员", "payType": "1", "rmb": "6",
         "remainDays": "30"},
        {"id": "21", "type": "3", "name": "记牌器", "payType": "4", "gold": "5000", "desc": "看牌"},
        {"id": "70", "type": "8", "name": "十元话费", "payType": "2", "voucher": "10"},
        {"id": "81", "type": "2", "name": "小袋", "payType": "1", "rmb": "4", "gainGold": "3000"},
        {"id": "82", "type": "2", "name": "中袋", "payType": "1", "rmb": "6", "gainGold": "10000"},
        {"id": "83", "type": "2", "name": "大袋", "payType": "1", "rmb": "8", "gainGold": "10000"},
        {"id": "84", "type": "2", "name": "快充", "payType": "1", "rmb": "4", "gainGold": "50000"},
        {"id": "85", "type": "2", "name": "贵袋", "payType": "1", "rmb": "5", "gainGold": "20000"},
        {"id": "89", "type": "7", "name": "普通话", "fileName": "default"},
        {"id": "90", "type": "7", "name": "四川话", "payType": "1", "rmb": "1", "fileName": "sichuan"},
        {"id": "100", "type": "11", "name": "礼包", "payType": "1", "rmb": "6"},
        {"id": "110", "type": "13", "name": "单机币", "payType": "1", "rmb": "2"}])");
    // Makes 84 the quick-charge goods and lets a single decline end that offer.
    writeSettings(R"({"quick_min": 4, "quick_max": 30, "quick_charge_id": 84,
                      "quick_cancel_time": 1})");
    bridge.install();
    store = StoreDataManager::sharedManager();
    // A fatal failure here keeps the test body from running with a null store.
    ASSERT_NE(store, nullptr);
    store->didConnectedServer();  // observes the store routes
    recorder = NotificationRecorder::create();
    recorder->observe({StoreDataManager::kDidGetGoodsList, StoreDataManager::kDidGetExchangeList});
  }

  void TearDown() override {
    // Let go first, while the singletons it works with still exist.
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // Replaces the whole file: a key left out goes back to its default instead of keeping the value
  // from SetUp.
  void writeSettings(const std::string& json) {
    folder.write("config_normal/config.json", json);
    SettingDataManager::sharedManager()->reloadConfig();
  }

  // The goods list as the game server's reply delivers it.
  void goodsReply(const std::string& goodsJSON) {
    // Handled before postNotification() returns, so tests can look at the store on the next line.
    engine::NotificationCenter::getInstance()->postNotification(
        StoreDataManager::kGoodsRoute,
        recordOf(R"({"code": "200", "goods_config": )" + goodsJSON + "}"));
  }

  TempFolder folder;
  RecordingAppMiddleLayer bridge;
  StoreDataManager* store = nullptr;
  engine::RefPtr<NotificationRecorder> recorder;
};

TEST_F(StoreCatalogueTest, GoodsReplyKeepsGoodsWithAnIdAndGoldPacksUpToThirtyYuan) {
  EXPECT_EQ(store->goodsDataWithID(81), nullptr) << "no goods list yet";
  EXPECT_EQ(store->goodsListWithType(kItemTypeGold), nullptr);
  // The 30 yuan limit holds for gold packs only: 82 at 30.01 is dropped while 81 at 30.0 and the
  // 50 yuan membership stay. The goods with id 0 and the string are skipped without harming the
  // rest.
  goodsReply(R"([
      {"itemId": "81", "type": "2", "seq": "3", "rmb": "30.0"},
      {"itemId": "82", "type": "2", "seq": "1", "rmb": "30.01"},
      {"itemId": "1", "type": "1", "seq": "1", "rmb": "50"},
      {"itemId": "0", "type": "3", "seq": "1", "gold": "10"},
      {"itemId": "83", "type": "2", "seq": "2", "rmb": "8", "is_new": "1", "is_hot": "0"},
      "junk"])");
  EXPECT_EQ(recorder->count(StoreDataManager::kDidGetGoodsList), 1);
  EXPECT_NE(store->goodsDataWithID(81), nullptr);
  EXPECT_EQ(store->goodsDataWithID(82), nullptr);
  EXPECT_NE(store->goodsDataWithID(1), nullptr);
  EXPECT_EQ(store->goodsDataWithID(0), nullptr);
  // Sorted by seq, not by position in the reply: 83 has 2 and 81 has 3.
  EXPECT_EQ(itemIDs(store->goodsListWithType(kItemTypeGold)), (std::vector<int>{83, 81}));
  GoodsData* bag = store->goodsDataWithID(83);
  EXPECT_TRUE(bag->getIsNew());
  EXPECT_FALSE(bag->getIsHot());
  // Absent numbers have their own defaults: -1 marks no gold price, and a discount of 100 means
  // full price.
  EXPECT_EQ(bag->getGold(), -1);
  EXPECT_EQ(bag->getDiscount(), 100);
  EXPECT_EQ(bag->getUITitle()->getString(), "大袋");
  EXPECT_EQ(bag->getUIDesc()->getString(), "") << "the item has no description";
  // The reply has no level; it is taken from item 1 in the catalogue. A level without goods gives
  // an empty list.
  EXPECT_EQ(itemIDs(store->goodsListWithTypeAndLevel(kItemTypeVIP, 1)), (std::vector<int>{1}));
  EXPECT_EQ(itemIDs(store->goodsListWithTypeAndLevel(kItemTypeVIP, 2)), (std::vector<int>{}));

  auto* ids = engine::Array::createWithObjects(
      {engine::String::create("83"), engine::String::create("404"), engine::String::create("1")});
  // The result follows the order of the ids asked for and leaves out those not on sale.
  EXPECT_EQ(itemIDs(store->goodsListWithIDList(ids)), (std::vector<int>{83, 1}));
  EXPECT_EQ(store->goodsListWithIDList(nullptr), nullptr);
}

TEST_F(StoreCatalogueTest, ExchangeReplyRebuildsTheExchangeGoods) {
  // Supplies the tab; goods from the replies are sorted into it by the shared type 8.
  folder.write("config_normal/exchange_config.json",
               R"([{"id": "1", "name": "话费", "type": "8"}])");
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  center->postNotification(
      StoreDataManager::kExchangeListRoute,
      recordOf(R"({"exchanges": [{"itemId": "70", "type": "8", "voucher": "10"}]})"));
  auto* tab = engine::as<StoreData>(store->exchangeList()->firstObject());
  ASSERT_NE(tab, nullptr);
  EXPECT_EQ(tab->getName()->getString(), "话费");
  EXPECT_EQ(itemIDs(tab->getGoodsList()), (std::vector<int>{70}));
  // Goods 70 is missing from this reply but stays in the tab, 71 joins it, and the one with id 0
  // is dropped. The tab pointer fetched earlier shows the change, so the same object is updated.
  center->postNotification(
      StoreDataManager::kExchangeListRoute,
      recordOf(R"({"exchanges": [{"itemId": "71", "type": "8", "voucher": "30", "seq": "2"},
                                 {"itemId": "0", "type": "8"}]})"));
  EXPECT_EQ(recorder->count(StoreDataManager::kDidGetExchangeList), 2);
  EXPECT_EQ(itemIDs(tab->getGoodsList()), (std::vector<int>{70, 71}));
}

TEST_F(StoreCatalogueTest, OffersFollowTheirCountsTheAdFlagAndTheFirstPayment) {
  // The first ad whose count is not used up is shown. Pack 83 may be bought twice, so it stays at
  // 0 and 1 purchases and gives way to 84 at 2; a count of -1 never runs out.
  folder.write("config_normal/ad_config.json", R"([
      {"itemId": "83", "type": "2", "times": "2"},
      {"itemId": "84", "type": "2", "times": "-1"}])");
  folder.write("config_normal/frist_charge_config.json",
               R"({"itemId": "100", "type": "12", "times": "1"})");
  folder.write("config_normal/gift_package_config.json",
               R"([{"itemId": "404", "type": "11", "times": "-1"},
                                                           {"itemId": "100", "type": "11", "times": "-1"}])");
  goodsReply(
      R"([{"itemId": "83", "type": "2", "rmb": "8"}, {"itemId": "84", "type": "2", "rmb": "4"},
                 {"itemId": "100", "type": "11", "rmb": "6"}])");
  engine::UserDefault* defaults = engine::UserDefault::getInstance();
  EXPECT_EQ(store->currentAD()->getItemID(), 83);
  defaults->setIntegerForKey("kDidBuyTimes_83", 1);
  EXPECT_EQ(store->currentAD()->getItemID(), 83);
  defaults->setIntegerForKey("kDidBuyTimes_83", 2);
  EXPECT_EQ(store->currentAD()->getItemID(), 84);
  defaults->setIntegerForKey("kDidBuyTimes_84", 99);
  EXPECT_EQ(store->currentAD()->getItemID(), 84) << "without limit";
  // The platform's flag overrides everything: no ad is offered even though 84 still qualifies.
  bridge.answers.showAd = false;
  EXPECT_EQ(store->currentAD(), nullptr);
  // Only the first package is considered. The second one's goods, 100, are on sale, yet the search
  // does not go on to it.
  EXPECT_EQ(store->currentGiftPackage(), nullptr) << "the first package's goods do not exist";

  struct Case {
    int operatorType;
    int paidOrders;
    bool offered;
  };
  // The offer needs operator type 1 or 3 and no paid order so far; one paid order ends it for
  // both.
  const Case cases[] = {{1, 0, true},  {3, 0, true},  {2, 0, false},
                        {0, 0, false}, {1, 1, false}, {3, 1, false}};
  for (const Case& c : cases) {
    bridge.answers.operatorType = c.operatorType;
    defaults->setIntegerForKey("kDidPayRMBTimes", c.paidOrders);
    EXPECT_EQ(store->fristChargeGoods() != nullptr, c.offered)
        << c.operatorType << " " << c.paidOrders;
  }
}

TEST_F(StoreCatalogueTest, GoldShortfallPicksTheSmallestAdequatePackInRange) {
  goodsReply(R"([{"itemId": "81", "type": "2", "seq": "1", "rmb": "4"},
                 {"itemId": "82", "type": "2", "seq": "2", "rmb": "6"},
                 {"itemId": "83", "type": "2", "seq": "3", "rmb": "8"}])");
  // No quick-charge goods (84 is not on sale): 5000 short with packs of
  // 3000, 10000 and 10000 gold; the later of equal surpluses wins.
  EXPECT_EQ(store->goodsDataWithDelta(5000)->getItemID(), 83);
  // 81 gives 3000 gold, a surplus of 1000, against 8000 for the two larger packs.
  EXPECT_EQ(store->goodsDataWithDelta(2000)->getItemID(), 81);
  // No pack reaches 20000, and none costs the current quick_max of 30, so the fallback finds
  // nothing either.
  EXPECT_EQ(store->goodsDataWithDelta(20000), nullptr);
  writeSettings(R"({"quick_min": 4, "quick_max": 8, "quick_charge_id": 84})");
  // Still no pack is large enough, but 83 costs exactly the new quick_max of 8 and is offered
  // although its 10000 gold falls short.
  EXPECT_EQ(store->goodsDataWithDelta(20000)->getItemID(), 83) << "the quick_max fallback";
  writeSettings(R"({"quick_min": 5, "quick_max": 30})");
  // The price range is applied before the surplus is compared: 81 would fit best but is out, and
  // 82 and 83 tie at 8000, so the later one wins.
  EXPECT_EQ(store->goodsDataWithDelta(2000)->getItemID(), 83) << "4 yuan is below quick_min";
}

TEST_F(StoreCatalogueTest, QuickChargeGoodsComeFirstWhileTheOfferIsOn) {
  goodsReply(R"([{"itemId": "82", "type": "2", "seq": "1", "rmb": "6"},
                 {"itemId": "84", "type": "2", "seq": "2", "rmb": "4"}])");
  EXPECT_EQ(store->quickChargeGoods()->getItemID(), 84);
  // An exact match is enough: 84 gives 50000 gold. One more, below, is beyond every pack on sale.
  EXPECT_EQ(store->goodsDataWithDelta(50000)->getItemID(), 84);
  EXPECT_EQ(store->goodsDataWithDelta(50001), nullptr) << "no pack covers it";
  // One declined 4-yuan offer ends the quick charge (quick_cancel_time 1).
  store->STQuickChargeCancel(store->goodsDataWithID(82), 201);
  EXPECT_TRUE(store->getQuickChargeStatus()) << "a 6-yuan decline is not counted";
  store->STQuickChargeCancel(store->goodsDataWithID(84), 107);
  EXPECT_TRUE(store->getQuickChargeStatus()) << "not a quick-charge guide";
  store->STQuickChargeCancel(store->goodsDataWithID(84), 201);
  EXPECT_FALSE(store->getQuickChargeStatus());
  EXPECT_EQ(store->getQuickChargeCancelTime(), 1);
  EXPECT_EQ(store->quickChargeGoods(), nullptr);
  // 84 is still on sale but no longer preferred, so the smaller surplus decides: 5000 for 82
  // against 45000 for 84.
  EXPECT_EQ(store->goodsDataWithDelta(5000)->getItemID(), 82);
}

TEST_F(StoreCatalogueTest, PriceTextsFollowTheCurrencyAndTheDiscount) {
  folder.write("config_normal/item_config.json", R"([
      {"id": "1", "type": "1", "name": "会员", "payType": "1", "rmb": "5", "remainDays": "30"},
      {"id": "2", "type": "2", "name": "金币", "payType": "1", "rmb": "5"},
      {"id": "3", "type": "3", "name": "道具", "payType": "4", "gold": "5000"},
      {"id": "4", "type": "8", "name": "话费", "payType": "2", "voucher": "10"},
      {"id": "5", "type": "3", "name": "无价", "payType": "9"}])");
  // SetUp's catalogue may already be loaded, so the new file counts only after this reload.
  ItemDataManager::sharedManager()->reloadConfig();
  struct Case {
    const char* goods;
    const char* button;
    const char* cost;
    const char* price;
  };
  // The list price comes from the item and the sale price from the goods. The discount only
  // selects the wording and is not applied again: 4 yuan at 80 shows 4.00, not 3.20. Below 100 the
  // button shows old and new price, at 0 or less it says free, and at 100 a differing list price
  // is not shown. Gold of 30000 is shortened to 3万 while 5000 stays in full. An unknown payType or
  // item gives empty texts.
  const Case cases[] = {
      {R"({"itemId": "2", "type": "2", "rmb": "4", "discount": "80"})", "¥5→¥4.00", "(¥5.00)",
       "¥4.00"},
      {R"({"itemId": "2", "type": "2", "rmb": "4", "discount": "0"})", "限时免费", "(¥5.00)",
       "¥4.00"},
      {R"({"itemId": "2", "type": "2", "rmb": "5"})", "¥5.00", "(¥5.00)", "¥5.00"},
      {R"({"itemId": "1", "type": "1", "rmb": "5"})", "¥5.00(30天)", "(¥5.00)", "¥5.00(30天)"},
      {R"({"itemId": "3", "type": "3", "gold": "4000", "discount": "80"})", "5000→4000金币",
       "(5000金币)", "4000金币"},
      {R"({"itemId": "3", "type": "3", "gold": "30000", "discount": "100"})", "3万金币",
       "(5000金币)", "3万金币"},
      {R"({"itemId": "4", "type": "8", "voucher": "8", "discount": "80"})", "10→8元话费券",
       "(10元话费券)", "8元话费券"},
      {R"({"itemId": "4", "type": "8", "voucher": "8", "discount": "-5"})", "限时免费",
       "(10元话费券)", "8元话费券"},
      {R"({"itemId": "5", "type": "3"})", "", "", ""},
      {R"({"itemId": "404", "type": "3"})", "", "", ""},
  };
  for (const Case& c : cases) {
    // Built straight from a record, without a goods list: the texts need only the goods and the
    // item catalogue.
    GoodsData* goods = GoodsData::create(recordOf(c.goods));
    EXPECT_EQ(goods->getBTNDesc()->getString(), c.button) << c.goods;
    EXPECT_EQ(goods->getCostString()->getString(), c.cost) << c.goods;
    EXPECT_EQ(goods->getDiscountString()->getString(), c.price) << c.goods;
  }
}

TEST_F(StoreCatalogueTest, DialectPackButtonShowsOrderingDownloadAndUse) {
  goodsReply(
      R"([{"itemId": "90", "type": "7", "rmb": "1"}, {"itemId": "89", "type": "7", "rmb": "0"}])");
  GoodsData* sichuan = store->goodsDataWithID(90);
  EXPECT_EQ(sichuan->btnStatus(), kPriceBtnStatusBuy) << "not owned";
  EXPECT_EQ(sichuan->getBTNDesc()->getString(), "¥1.00");

  // Ownership is a list of item ids as strings. Once 90 is in it, the price gives way to the
  // pack's download state.
  UserDataManager::sharedManager()->setUserLangList(
      engine::Array::createWithObjects({engine::String::create("90")}));
  EXPECT_EQ(sichuan->getBTNDesc()->getString(), "下   载");
  // The download list is keyed by the pack's sound path, built from the item's fileName. While the
  // path is listed, the button shows the download as running.
  DownloadDataManager::sharedManager()->addLPToDownloadList("sound/sichuan/sound");
  EXPECT_EQ(sichuan->getBTNDesc()->getString(), "下载中");
  DownloadDataManager::sharedManager()->removeLPFromDownloadList("sound/sichuan/sound");
  // Both the sound and the voice folder get a file before the pack is expected to count as
  // present.
  folder.write("sound/sichuan/sound/a.mp3", "a");
  folder.write("sound/sichuan/voice/a.mp3", "a");
  EXPECT_EQ(sichuan->getBTNDesc()->getString(), "应   用");
  SettingDataManager::sharedManager()->setCurLanguage(90, "sichuan");
  EXPECT_TRUE(sichuan->isUsing());
  EXPECT_EQ(sichuan->getBTNDesc()->getString(), "当前使用");
  // An open order takes precedence over every other state: the pack is installed and in use, yet
  // the button says it is being bought.
  store->addLanguageOrderWithID(90);
  EXPECT_EQ(sichuan->getBTNDesc()->getString(), "购买中");
  store->removeLanguageOrderWithID(90);
  EXPECT_FALSE(store->containLanguageOrder(90));

  // The built-in pack counts as owned with any pack list and is always there.
  EXPECT_EQ(store->goodsDataWithID(89)->btnStatus(), kPriceBtnStatusUse);
  // Goods that are not dialect packs have no owned state here and can be bought.
  EXPECT_EQ(GoodsData::create(recordOf(R"({"itemId": "21", "type": "3"})"))->btnStatus(),
            kPriceBtnStatusBuy);
}

TEST_F(StoreCatalogueTest, SinglePlayerGoodsJoinTheGoodsOnLookup) {
  folder.write("config_normal/alone_config.json", R"({"itemId": "110", "type": "13", "rmb": "2"})");
  ASSERT_NE(store->goodsForAloneSeat(), nullptr);
  // The server's list is empty, so the lookup below can find 110 only through the single-player
  // goods, and it returns that same object. Id 111 shows that other ids are not let through.
  goodsReply("[]");
  EXPECT_EQ(store->goodsDataWithID(110), store->goodsForAloneSeat());
  EXPECT_EQ(store->goodsDataWithID(111), nullptr);
}

TEST_F(StoreCatalogueTest, MissingFilesLeaveTheirOffersEmptyAndPackagedSamplesLoad) {
  EXPECT_EQ(store->storeList(), nullptr);
  EXPECT_EQ(store->goodsForAloneSeat(), nullptr);
  EXPECT_EQ(store->currentGiftPackage(), nullptr);
  // The null from the missing file was not kept: the next call reads the new file without a
  // reload. A file that is no array then gives an empty list, not null.
  folder.write("config_normal/store_config.json", R"({"not": "an array"})");
  ASSERT_NE(store->storeList(), nullptr);
  EXPECT_EQ(store->storeList()->count(), 0u);

  // From here on the packaged samples are the source. The test's own store and item files are
  // removed first so that they do not take their place.
  engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_SOURCE_DIR "/assets/config/"});
  folder.write("config_normal/store_config.json", "");
  engine::FileUtils::getInstance()->removeFile(folder.path() + "config_normal/store_config.json");
  engine::FileUtils::getInstance()->removeFile(folder.path() + "config_normal/item_config.json");
  ItemDataManager::sharedManager()->reloadConfig();
  // The empty list from the wrong-shaped file is still held, and only a reload replaces it.
  store->reloadConfig();
  ASSERT_NE(store->storeList(), nullptr);
  EXPECT_EQ(store->storeList()->count(), 4u);
  EXPECT_EQ(store->exchangeList()->count(), 1u);
  EXPECT_EQ(store->goodsForAloneSeat()->getItemID(), 110);
  EXPECT_EQ(store->goodsForAloneSeat()->getItemData()->getGainAloneGold(), 200000);
  // The packaged offers name goods by id, so they stay empty until the server puts 100 and 102 on
  // sale.
  goodsReply(
      R"([{"itemId": "100", "type": "11", "rmb": "6"}, {"itemId": "102", "type": "14", "rmb": "8"}])");
  ASSERT_NE(store->currentGiftPackage(), nullptr);
  EXPECT_EQ(store->currentGiftPackage()->getCount(), 3);
  EXPECT_NE(store->currentGiftPackage()->getBDescribe(), nullptr);
  EXPECT_EQ(store->currentAD()->getItemID(), 102);
}

TEST_F(StoreCatalogueTest, GiftRecordsReadNameAndPrice) {
  GiftData* gift = GiftData::create(recordOf(R"({"name": "记牌器", "price": "5000金币"})"));
  EXPECT_EQ(gift->getGiftName()->getString(), "记牌器");
  EXPECT_EQ(gift->getGiftPrice()->getString(), "5000金币");
  // Each of these factories answers a null record with null instead of an empty object, so callers
  // must check the result.
  EXPECT_EQ(GiftData::create(nullptr), nullptr);
  EXPECT_EQ(GoodsData::create(nullptr), nullptr);
  EXPECT_EQ(GiftPackage::create(nullptr), nullptr);
  EXPECT_EQ(StoreData::create(nullptr), nullptr);
}

TEST_F(StoreCatalogueTest, ChannelPricesApplyToGoodsOneAndEight) {
  // Set before the goods are created. With this flag goods 1 costs 3 instead of 6 and goods 8
  // costs 5 instead of 2, whatever the server sent; goods 9 keeps its price. Goods 8 is not in the
  // item catalogue, so the override needs no item.
  bridge.answers.isCMGame = true;
  EXPECT_FLOAT_EQ(GoodsData::create(recordOf(R"({"itemId": "1", "rmb": "6"})"))->getRMB(), 3.0f);
  EXPECT_FLOAT_EQ(GoodsData::create(recordOf(R"({"itemId": "8", "rmb": "2"})"))->getRMB(), 5.0f);
  EXPECT_FLOAT_EQ(GoodsData::create(recordOf(R"({"itemId": "9", "rmb": "2"})"))->getRMB(), 2.0f);
}

}  // namespace
