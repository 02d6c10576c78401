/*
 * Runs the store's payment code from the purchase call to the confirmed order. A recording bridge
 * answers for the payment channels, a short-lived thread delivers the shell's payment reports, and
 * scripted peer processes play the back office and the game server. A paid report becomes a
 * pending order, a status query for that order becomes a notification, and the tests read the
 * outcome from the recorder. Replies arrive while the main thread is being pumped, so a test waits
 * with posted() before it looks at a result. The managers are singletons, which is why the fixture
 * sets up paths and stored values before it first touches the store and releases the singletons
 * after each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/AppMiddleLayer.h"
#include "app/GameApplication.h"
#include "app/MTNotificationQueue.h"
#include "data/DownloadDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "net/PomeloManager.h"
#include "tests/support/MainThreadPump.h"
#include "tests/support/MemoryCredentialStore.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestSingletons.h"
#include "util/Unpooled.h"

using namespace std::chrono_literals;

namespace {

// A stand-in for the shell's native payment method: builds the report on
// its own thread without the autorelease pool and hands it to the main
// thread through the notification queue, where the observer below plays
// the relay and calls the store.
constexpr const char* kShellReport = "test.shellPaymentReport";

// The caller owns the returned string and has to release it once a container holds it.
engine::String* unpooledText(const std::string& text) {
  engine::String* string = Unpooled<engine::String>::make();
  string->setString(text);
  return string;
}

// Joins its thread before returning, so the report is queued by then but not yet handled. Follow
// it with posted(), which pumps the main thread and lets the queue deliver.
void reportFromShellThread(int code, const std::string& orderId, const std::string& msg,
                           const std::string& gid) {
  std::thread shell([=] {
    engine::Dictionary* report = Unpooled<engine::Dictionary>::make();
    // Every value goes in as text, the code included; the relay turns that one back into a number
    // with intForKey.
    for (const auto& [key, value] :
         {std::pair{"code", std::to_string(code)}, std::pair{"orderNum", orderId},
          std::pair{"orderMsg", msg}, std::pair{"gid", gid}}) {
      engine::String* text = unpooledText(value);
      report->setObject(text, key);
      // Gives up this thread's own reference. From here on the dictionary's reference keeps the
      // text alive, and no pool on this thread would clean up a forgotten one.
      text->release();
    }
    MTNotificationQueue::sharedNotificationQueue()->postNotification(kShellReport, report);
    // The same hand-over as for the texts: after this the queue's reference has to carry the
    // report to the main thread.
    report->release();
  });
  shell.join();
}

// Receives the shell's report on whichever thread the notification is delivered and passes its
// fields to the store. create() returns an autoreleased object, so a test must hold it in a RefPtr
// for as long as reports are expected.
class ShellRelay : public engine::Ref {
 public:
  static ShellRelay* create() {
    auto* relay = new ShellRelay();
    relay->autorelease();
    engine::NotificationCenter::getInstance()->addObserver(relay, &ShellRelay::handle,
                                                           kShellReport);
    return relay;
  }
  // Removes everything registered under this object, including the lambdas the payment road test
  // adds with the relay as their target.
  ~ShellRelay() override { engine::NotificationCenter::getInstance()->removeAllObservers(this); }
  // Stays a default id until the first report is handled, so comparing it with the main thread's
  // id shows both that a report came and where it was handled.
  std::thread::id thread;

 private:
  void handle(engine::Ref* object) {
    thread = std::this_thread::get_id();
    auto* report = engine::as<engine::Dictionary>(object);
    StoreDataManager::sharedManager()->getOrderInfo(
        report->intForKey("code"), report->stringForKey("orderNum").c_str(),
        report->stringForKey("orderMsg").c_str(), report->stringForKey("gid").c_str());
  }
};

// Recorded in each test of the fixture. The check that unusable replies post nothing sees these
// names alone, so a new outcome notification has to be added here to be noticed there.
const std::vector<std::string> kStoreNames = {
    StoreDataManager::kOrderStatusSuccess,    StoreDataManager::kOrderStatusFail,
    StoreDataManager::kOrderSueccss,          StoreDataManager::kRequestOrderFailed,
    PomeloManager::kRequestChargeHasBeen,     PomeloManager::kRequestChargeFailed,
    PomeloManager::kRequestChargeNotExists,   DownloadDataManager::kRefreshView,
    StoreDataManager::kDisableGetOrderStatus, StoreDataManager::kDidExchangeVoucher,
    StoreDataManager::kDidGetGoodsList,       StoreDataManager::kDidGetExchangeList};

// The packaged item, guide and store files, the goods list of the fake game
// server's defaults, a bridge that accepts every payment on operator 1.
class StorePaymentTest : public ::testing::Test {
 protected:
  // The order matters. The tests compare stored counters with exact numbers, so the temporary
  // folder is set and the old UserDefault instance dropped before the store is created. The
  // recorder observes before the store exists, so that it misses none of the store's posts.
  void SetUp() override {
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    engine::FileUtils::getInstance()->setSearchPaths({MAHJONG_SOURCE_DIR "/assets/config/"});
    engine::UserDefault::destroyInstance();
    MainThreadPump::installQueueDrain();
    bridge.answers.operatorType = 1;
    bridge.answers.payAccepted = true;
    bridge.install();
    recorder = NotificationRecorder::create();
    recorder->observe(kStoreNames);
    store = StoreDataManager::sharedManager();
    store->didConnectedServer();
    // This uid comes back as the player argument in the expected channel calls below.
    UserDataManager::sharedManager()->setUid("20001");
  }

  // The recorder is let go before the singletons it was observing through are released.
  void TearDown() override {
    recorder = nullptr;
    TestSingletons::releaseAll();
  }

  // The goods list as the game server sends it.
  void sampleGoods() {
    // The post is handled before it returns: tests look goods up right after this call without
    // pumping.
    engine::Dictionary* reply = engine::Dictionary::create();
    engine::Array* goods = engine::Array::create();
    // Returns the record after adding it to the list. The list holds that same object, so fields
    // set on it later still reach the reply.
    auto add = [&](const char* id, const char* type, const char* rmb) {
      engine::Dictionary* record = engine::Dictionary::create();
      record->setObject(engine::String::create(id), "itemId");
      record->setObject(engine::String::create(type), "type");
      record->setObject(engine::String::create(rmb), "rmb");
      goods->addObject(record);
      return record;
    };
    // The one record with SMS codes. pay() hands them on as the last two SMS arguments, which are
    // empty for the other goods.
    engine::Dictionary* vip = add("1", "1", "6");
    vip->setObject(engine::String::create("S6"), "strong_code");
    vip->setObject(engine::String::create("W6"), "week_code");
    add("5", "3", "6");
    add("84", "2", "4");
    add("9", "2", "10");
    add("90", "7", "1");
    add("100", "11", "6");
    // A price with no exact binary form. Cutting off the fraction after multiplying by 100 would
    // give 52 fen, so this record shows whether the price is rounded.
    add("61", "1", "0.53");
    reply->setObject(goods, "goods_config");
    engine::NotificationCenter::getInstance()->postNotification(StoreDataManager::kGoodsRoute,
                                                                reply);
  }

  // Replaces an earlier back office and points the game at the new port. The ASSERT leaves only
  // this helper when the start fails: the test goes on, with the address not updated.
  void startBackOffice(const std::vector<std::string>& arguments) {
    backOffice = std::make_unique<PeerProcess>();
    ASSERT_TRUE(backOffice->start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
                                  arguments));
    engine::UserDefault::getInstance()->setStringForKey(
        "default_IP", "http://127.0.0.1:" + std::to_string(backOffice->port()));
  }

  // Counts from the start of the test, not from the call. To wait for a second post of the same
  // name pass 2, otherwise the first one satisfies it at once.
  bool posted(const std::string& name, int times = 1) {
    return MainThreadPump::stepUntil([&] { return recorder->count(name) >= times; });
  }

  // A null payload becomes a readable text, so a failed comparison prints instead of crashing.
  std::string textOf(const std::string& name) {
    auto* text = engine::as<engine::String>(recorder->last(name));
    return text ? text->getString() : "<none>";
  }

  // Gives the latest payload at the time of the call. After waiting for another post, ask again
  // rather than reuse the old pointer.
  engine::Dictionary* dictionaryOf(const std::string& name) {
    return engine::as<engine::Dictionary>(recorder->last(name));
  }

  // A counter that was never written reads as 0, the same as an item never bought.
  int storedCount(const std::string& key) {
    return engine::UserDefault::getInstance()->getIntegerForKey(key, 0);
  }

  // Members are destroyed from the bottom up: the peer process goes first and the folder last,
  // after everything that may still use it.
  TempFolder folder;
  RecordingAppMiddleLayer bridge;
  engine::RefPtr<NotificationRecorder> recorder;
  StoreDataManager* store = nullptr;
  std::unique_ptr<PeerProcess> backOffice;
};

// Checks the exact argument list for each channel. Prices go out in fen and goods ids with at
// least two digits: goods 5 at "6" yuan becomes "05" and "600".
TEST_F(StorePaymentTest, PayHandsThePriceInFenToTheChosenChannel) {
  // A discount of 90 reaches Alipay as the last argument "0.9". The price beside it stays at the
  // full 400 fen; it is not reduced to 360.
  folder.write("config_normal/config.json", R"({"alipay_discount": 90})");
  SettingDataManager::sharedManager()->reloadConfig();
  sampleGoods();
  std::string backOfficeAddress = UserDataManager::backOfficeAddress();
  struct Case {
    int itemID;
    KyPayType type;
    const char* call;
    std::vector<std::string> arguments;
    int stPayType;
  };
  const Case cases[] = {
      {5, kPayTypeSMS, "payBySMS", {"20001", "05", "600", "1", "", ""}, 5},
      {84, kPayTypeSMS, "payBySMS", {"20001", "84", "400", "1", "", ""}, 5},
      {1, kPayTypeSMS, "payBySMS", {"20001", "01", "600", "1", "S6", "W6"}, 5},
      // 0.53 in single precision is 52.99... fen: the channel is asked for 53.
      {61, kPayTypeSMS, "payBySMS", {"20001", "61", "53", "1", "", ""}, 5},
      {84,
       kPayTypeAlipay,
       "payByAlipay",
       {"20001", "84", "一盒金币", "400", backOfficeAddress + "/pay/alipay_callback", "0.9"},
       2},
      {9,
       kPayTypeUnionPay,
       "payByBankcard",
       {"http://127.0.0.1:8080/yeepay_mobilepay/pay.php", "20001", "09", "一箱金币", "1000"},
       3},
      {9,
       kPayTypeCreditCard,
       "payByCreditcard",
       {"http://127.0.0.1:8080/yeepay_mobilepay/pay.php", "20001", "09", "一箱金币", "1000"},
       3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.itemID);
    GoodsData* goods = store->goodsDataWithID(c.itemID);
    ASSERT_NE(goods, nullptr);
    // Clears the value left by the case before, so the check below can only pass on what this
    // pay() call sets.
    store->setSTPayType(0);
    EXPECT_TRUE(store->pay(goods, c.type, 0));
    ASSERT_NE(bridge.last(c.call), nullptr);
    EXPECT_EQ(bridge.last(c.call)->arguments, c.arguments);
    EXPECT_EQ(store->getPayData(), goods);
    EXPECT_EQ(store->getSTPayType(), c.stPayType);
    EXPECT_EQ(store->getChargeType(), kChargeTypeStore);
  }
  // The same goods and channel on another operator report a different statistics type, 7 instead
  // of 5.
  bridge.answers.operatorType = 3;
  EXPECT_TRUE(store->pay(store->goodsDataWithID(84), kPayTypeSMS, 0));
  EXPECT_EQ(store->getSTPayType(), 7);
}

// Goes through the refusals one by one. Besides returning false, pay() must leave no goods behind
// as the payment in progress, or a later report without a gid would be matched to them.
TEST_F(StorePaymentTest, PayStartsNothingWithoutAUsableChannel) {
  sampleGoods();
  GoodsData* goods = store->goodsDataWithID(84);
  EXPECT_FALSE(store->pay(goods, kPayTypePrepaidCard, 0));
  EXPECT_FALSE(store->pay(goods, kPayTypeTenpay, 0));
  // Zero is what firstPayTypeWithGoods() returns when it finds no default channel, so pay() has to
  // turn it down.
  EXPECT_FALSE(store->pay(goods, static_cast<KyPayType>(0), 0));
  EXPECT_FALSE(store->pay(nullptr, kPayTypeSMS, 0));
  EXPECT_EQ(store->getPayData(), nullptr);
  bridge.answers.operatorType = 0;  // SMS needs an operator
  EXPECT_FALSE(store->pay(goods, kPayTypeSMS, 0));
  bridge.answers.operatorType = 1;
  bridge.answers.blackListed = true;
  EXPECT_FALSE(store->pay(goods, kPayTypeSMS, 0));
  EXPECT_EQ(store->getPayData(), nullptr);
  // Looks at the bridge as well as the return values: a refusal that had already called a channel
  // could still charge the player.
  for (const char* channel :
       {"payBySMS", "payByAlipay", "payByBankcard", "payByCreditcard", "payByPrecard"}) {
    EXPECT_EQ(bridge.count(channel), 0) << channel;
  }
  bridge.answers.blackListed = false;
  // An empty record has no price. The id is set by hand so that the price is the one thing
  // missing.
  GoodsData* unpriced = GoodsData::create(engine::Dictionary::create());
  unpriced->setItemID(84);
  EXPECT_FALSE(store->pay(unpriced, kPayTypeSMS, 0)) << "no price: never -100 fen";
  EXPECT_EQ(bridge.count("payBySMS"), 0);
  // Here the channel is really asked, hence the count of 1, but its refusal must leave the payment
  // state as if nothing had started.
  bridge.answers.payAccepted = false;  // the channel refuses to start
  EXPECT_FALSE(store->pay(goods, kPayTypeSMS, 0));
  EXPECT_EQ(bridge.count("payBySMS"), 1);
  EXPECT_EQ(store->getPayData(), nullptr);
  EXPECT_EQ(store->getSTPayType(), 0);
}

// The interface's defaults (the desktop program's bridge keeps them) have no
// payment channel; without any bridge nothing starts either.
TEST_F(StorePaymentTest, DefaultBridgeAndNoBridgeStartNoPayment) {
  sampleGoods();
  GoodsData* goods = store->goodsDataWithID(84);
  AppMiddleLayer defaults;
  AppMiddleLayer* installed = GameApplication::appMiddleLayer;
  // The bridge pointer is global and now refers to a local object. Only EXPECT checks stand
  // between this line and the one that restores it, because an ASSERT would return early and leave
  // the pointer dangling.
  GameApplication::appMiddleLayer = &defaults;
  for (KyPayType type : {kPayTypeSMS, kPayTypeAlipay, kPayTypeUnionPay, kPayTypeCreditCard}) {
    EXPECT_FALSE(store->pay(goods, type, 0)) << type;
    EXPECT_EQ(store->getPayData(), nullptr);
  }
  GameApplication::appMiddleLayer = nullptr;
  EXPECT_FALSE(store->pay(goods, kPayTypeAlipay, 201));
  EXPECT_FALSE(store->isClearQuickCharge());
  GameApplication::appMiddleLayer = installed;
  EXPECT_EQ(bridge.count("onEvent"), 0) << "no analytics reach another bridge";
}

// The last argument of pay() decides both the charge type and the event: 201 gives a quick charge,
// 0 an ordinary store purchase.
TEST_F(StorePaymentTest, PayReportsTheConfirmationByWhereThePurchaseCameFrom) {
  sampleGoods();
  ASSERT_TRUE(store->pay(store->goodsDataWithID(84), kPayTypeSMS, 201));
  EXPECT_EQ(store->getChargeType(), kChargeTypeQuickCharge);
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  // The text joins the entry point, the goods name, the price with two decimals and the channel,
  // so "4" yuan shows as ¥4.00.
  EXPECT_EQ(
      bridge.last("onEvent")->arguments,
      (std::vector<std::string>{"quickcharge_confirm", "快速充值_一盒金币_¥4.00_短信充值", "1"}));
  ASSERT_TRUE(store->pay(store->goodsDataWithID(84), kPayTypeAlipay, 0));
  EXPECT_EQ(store->getChargeType(), kChargeTypeStore);
  EXPECT_EQ(bridge.last("onEvent")->arguments,
            (std::vector<std::string>{"store_confirm", "一盒金币_支付宝", "1"}));
  // Taken just before the purchase, so that the comparison isolates what this one pay() call
  // sends.
  int events = bridge.count("onEvent");
  ASSERT_TRUE(store->pay(store->goodsDataWithID(100), kPayTypeSMS, 0));
  EXPECT_EQ(bridge.count("onEvent"), events) << "gift packages send no confirmation";

  // Missing goods are reported under a fixed placeholder name instead of being dereferenced.
  store->STStoreBuyGoodsClick(nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "未知物品");
  store->STStoreBuyGoodsConfirm(nullptr, kPayTypeUnionPay);
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "未知物品_手机银联");
  store->STQuickChargeSuccess(store->goodsDataWithID(84), 201);
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "一盒金币_¥4.00");
  store->STQuickChargeCancel(store->goodsDataWithID(9), 209);
  EXPECT_EQ(bridge.last("onEvent")->arguments,
            (std::vector<std::string>{"quickcharge_cancel", "金币不足_一箱金币_¥10.00", "1"}));
  // A tag without an entry gives a fixed text, never an empty name.
  EXPECT_EQ(StoreDataManager::GuideNameWithTag(999), "未配置的引导");
}

// Follows reports through getOrderInfo(). The goods come from the report's gid if there is one;
// without it from the payment in progress or, when none is running, from the end of the order id.
TEST_F(StorePaymentTest, ShellReportsArriveOnTheMainThreadAndKeepPaidOrders) {
  sampleGoods();
  engine::RefPtr<ShellRelay> relay = ShellRelay::create();
  // Paid, no payment in progress, no gid: the goods come from the order id.
  reportFromShellThread(ORDER_FEEDBACK_CODE_SUCCESS, "20261229A84", "", "");
  ASSERT_TRUE(posted(StoreDataManager::kOrderStatusSuccess));
  EXPECT_EQ(relay->thread, std::this_thread::get_id());
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
  // The report had no gid, so 84 was read from the last two characters of "20261229A84".
  EXPECT_EQ(textOf(StoreDataManager::kOrderStatusSuccess), "84");
  EXPECT_TRUE(store->containOrder("20261229A84"));
  EXPECT_TRUE(store->containOrderWithID(84));

  // Goods 7 is not in the sample list, and the failure still carries the report's three texts
  // unchanged.
  reportFromShellThread(ORDER_FEEDBACK_CODE_FAIL, "X", "M", "7");
  ASSERT_TRUE(posted(StoreDataManager::kOrderStatusFail));
  engine::Dictionary* failure = dictionaryOf(StoreDataManager::kOrderStatusFail);
  EXPECT_EQ(failure->stringForKey("fail_ordermsg"), "M");
  EXPECT_EQ(failure->stringForKey("fail_orderNum"), "X");
  EXPECT_EQ(failure->stringForKey("fail_gid"), "7");

  // The goods of the payment in progress when the report names none.
  ASSERT_TRUE(store->pay(store->goodsDataWithID(9), kPayTypeSMS, 0));
  // Calls the store directly because the relay cannot pass a null message. Null turns into an
  // empty text, while an empty order id leaves its key out altogether.
  store->getOrderInfo(ORDER_FEEDBACK_CODE_FAIL, "", nullptr, "");
  ASSERT_TRUE(posted(StoreDataManager::kOrderStatusFail, 2));
  failure = dictionaryOf(StoreDataManager::kOrderStatusFail);
  EXPECT_EQ(failure->stringForKey("fail_gid"), "9");
  EXPECT_EQ(failure->stringForKey("fail_ordermsg"), "");
  EXPECT_FALSE(failure->hasKey("fail_orderNum"));
  // A failed report ends the payment in progress, so these goods cannot be picked up by the next
  // report.
  EXPECT_EQ(store->getPayData(), nullptr);

  // A paid dialect pack shows as being bought; a paid report without an
  // order id posts nothing; single-player goods need no confirmation.
  store->getOrderInfo(ORDER_FEEDBACK_CODE_SUCCESS, "", "", "90");
  EXPECT_TRUE(store->containLanguageOrder(90));
  store->getOrderInfo(ORDER_FEEDBACK_CODE_SUCCESS, "P-110", "", "110");
  ASSERT_TRUE(posted(StoreDataManager::kOrderStatusSuccess, 2));
  EXPECT_EQ(textOf(StoreDataManager::kOrderStatusSuccess), "110");
  // Announced as paid but not put on the pending list, which still holds just the first order.
  EXPECT_FALSE(store->containOrder("P-110"));
  EXPECT_EQ(store->getOrderList()->count(), 1u);
}

// Each insertOrderToBottom() call moves an order to the end and counts one miss for that order
// alone.
TEST_F(StorePaymentTest, OrderNotFoundTenTimesIsDroppedAfterTheOthersWerePolled) {
  store->addOrderWithID("A-84", 84);
  store->addOrderWithID("B-09", 9);
  auto last = [this] {
    return engine::as<engine::String>(store->getOrderList()->lastObject())->getString();
  };
  // Nine rounds leave both orders one miss short of the limit.
  for (int i = 0; i < 9; ++i) {
    store->insertOrderToBottom("A-84");
    EXPECT_EQ(last(), "A-84");
    store->insertOrderToBottom("B-09");
    EXPECT_EQ(last(), "B-09");
  }
  // Gives a wrongly posted notification time to show up before the count is checked.
  MainThreadPump::stepFor(0.05f);
  EXPECT_EQ(recorder->count(StoreDataManager::kDisableGetOrderStatus), 0);
  EXPECT_TRUE(store->containOrder("A-84"));
  // The tenth miss for A-84. The count is read without pumping, so the post has to happen inside
  // this call. B-09 stays at nine misses and survives.
  store->insertOrderToBottom("A-84");
  EXPECT_EQ(recorder->count(StoreDataManager::kDisableGetOrderStatus), 1);
  EXPECT_EQ(textOf(StoreDataManager::kDisableGetOrderStatus), "84");
  EXPECT_FALSE(store->containOrder("A-84"));
  EXPECT_FALSE(store->containOrderWithID(84));
  EXPECT_TRUE(store->containOrder("B-09"));
  // An id that is not pending must be ignored. Had it been added, the list would not be empty
  // after B-09 is removed.
  store->insertOrderToBottom("nobody");
  store->removeOrderWithID("B-09");
  EXPECT_EQ(store->getOrderList()->count(), 0u);

  struct Case {
    const char* orderId;
    int itemID;
  };
  // The goods id is the number in the last two characters: "x05" gives 5. Null, a text shorter
  // than two characters, or an ending that is not a number gives 0.
  const Case cases[] = {{"20261229A84", 84}, {"x05", 5}, {"5", 0}, {"", 0},
                        {nullptr, 0},        {"abcd", 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(StoreDataManager::goodsIDWithOrder(c.orderId), c.itemID)
        << (c.orderId ? c.orderId : "null");
  }
}

// Each --order argument holds the order id, the goods id and the answer code, split by colons, so
// the names here show which reply an order will get.
TEST_F(StorePaymentTest, BackOfficeAnswersSelectTheOutcomeAndCountConfirmedOrders) {
  sampleGoods();
  startBackOffice({"--order", "R200-84:84:200", "--order", "R500-90:90:500", "--order",
                   "R901-84:84:901", "--order", "R904-90:90:904", "--order",
                   "a&order_id=R200-84 x:84:200"});
  // Marks the dialect pack as being bought, so that the 500 reply further down has a mark to
  // clear.
  store->addLanguageOrderWithID(90);
  // Asked twice before the answer: one question, one count.
  store->requsetOrderStatus("R200-84");
  store->requsetOrderStatus("R200-84");
  ASSERT_TRUE(posted(StoreDataManager::kOrderSueccss));
  // posted() returns at the first answer. The extra pumping lets a second one arrive, which would
  // make the counts below 2.
  MainThreadPump::stepFor(0.2f);
  EXPECT_EQ(recorder->count(StoreDataManager::kOrderSueccss), 1);
  EXPECT_EQ(storedCount("kDidPayRMBTimes"), 1);
  EXPECT_EQ(storedCount("kDidBuyTimes_84"), 1);
  engine::Dictionary* confirmed = dictionaryOf(StoreDataManager::kOrderSueccss);
  EXPECT_EQ(confirmed->stringForKey("order_id"), "R200-84");
  ASSERT_NE(confirmed->arrayForKey("gifts"), nullptr);

  // A failure for the dialect pack clears its mark and refreshes the download view. The 904 reply
  // below is for the same goods, which explains the second refresh.
  store->requsetOrderStatus("R500-90");
  ASSERT_TRUE(posted(StoreDataManager::kRequestOrderFailed));
  EXPECT_EQ(recorder->count(DownloadDataManager::kRefreshView), 1);
  EXPECT_FALSE(store->containLanguageOrder(90));
  store->requsetOrderStatus("R901-84");
  ASSERT_TRUE(posted(PomeloManager::kRequestChargeHasBeen));
  store->requsetOrderStatus("R904-90");
  ASSERT_TRUE(posted(PomeloManager::kRequestChargeFailed));
  EXPECT_EQ(recorder->count(DownloadDataManager::kRefreshView), 2);
  store->requsetOrderStatus("unknown");
  ASSERT_TRUE(posted(PomeloManager::kRequestChargeNotExists));

  // The order id travels form-encoded: one holding "&" and "=" is one field.
  store->requsetOrderStatus("a&order_id=R200-84 x");
  ASSERT_TRUE(posted(StoreDataManager::kOrderSueccss, 2));
  EXPECT_EQ(dictionaryOf(StoreDataManager::kOrderSueccss)->stringForKey("order_id"),
            "a&order_id=R200-84 x");
  // Two confirmed orders, both for goods 84, make two in each counter. The failed orders for goods
  // 90 add nothing.
  EXPECT_EQ(storedCount("kDidPayRMBTimes"), 2);
  EXPECT_EQ(storedCount("kDidBuyTimes_84"), 2);
  EXPECT_EQ(storedCount("kDidBuyTimes_90"), 0);
}

// The HTTP client goes (the game returns from the background, a test ends)
// while a status query waits: that query never answers, and the order is
// asked for again the next time it is polled.
TEST_F(StorePaymentTest, AQueryLostWithTheHttpClientDoesNotHoldItsOrderBack) {
  sampleGoods();
  startBackOffice({"--order", "R200-84:84:200"});
  store->requsetOrderStatus("R200-84");
  // Destroyed before the main thread is pumped, so the answer cannot have been handled yet.
  engine::HttpClient::destroyInstance();
  MainThreadPump::stepFor(0.1f);
  EXPECT_EQ(recorder->count(StoreDataManager::kOrderSueccss), 0);

  // While a query is open, asking again sends nothing. A mark left over from the lost query would
  // swallow this one and the order would never be confirmed.
  store->requsetOrderStatus("R200-84");
  ASSERT_TRUE(posted(StoreDataManager::kOrderSueccss));
  EXPECT_EQ(dictionaryOf(StoreDataManager::kOrderSueccss)->stringForKey("order_id"), "R200-84");
  EXPECT_EQ(storedCount("kDidPayRMBTimes"), 1);
}

TEST_F(StorePaymentTest, UnusableOrderStatusRepliesChangeNothing) {
  // Four ways to be unusable: broken JSON, a list instead of an object, an object without a code,
  // and a code that is not a plain value.
  for (const char* body :
       {"pay/order_status:{broken", "pay/order_status:[200]", "pay/order_status:{\"gid\": \"84\"}",
        "pay/order_status:{\"code\": {\"a\": 1}}"}) {
    SCOPED_TRACE(body);
    startBackOffice({"--force-body", body});
    store->requsetOrderStatus("R1");
    // No notification will come to wait for, so the test waits until the client has no open
    // request and then pumps a little longer for late callbacks.
    ASSERT_TRUE(MainThreadPump::stepUntil(
        [] { return engine::HttpClient::getInstance()->pendingCount() == 0; }));
    MainThreadPump::stepFor(0.05f);
    EXPECT_EQ(recorder->seen().size(), 0u);
    EXPECT_EQ(storedCount("kDidPayRMBTimes"), 0);
  }
  // A null order id must not reach the network at all.
  store->requsetOrderStatus(nullptr);
  EXPECT_EQ(engine::HttpClient::getInstance()->pendingCount(), 0u);
}

// A purchase from the shop to the back office's confirmation, with the
// scene base's order handling played by the test: the first pending order is
// asked for, a "not found" answer moves it behind the others and asks again,
// the confirmation removes it.
TEST_F(StorePaymentTest, PaymentRoadRunsFromAPurchaseToTheConfirmation) {
  sampleGoods();
  // The codes after the goods id are answered in turn: two "not found" replies, then the
  // confirmation.
  startBackOffice({"--order", "ORDER-0084:84:905,905,200"});
  engine::RefPtr<ShellRelay> relay = ShellRelay::create();
  // Does nothing on an empty list, so the polling stops by itself once the last order is gone.
  auto pollFirst = [this] {
    auto* first = engine::as<engine::String>(store->getOrderList()->firstObject());
    if (first) store->requsetOrderStatus(first->getCString());
  };
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  // The order has to be on the pending list before this post, or pollFirst finds nothing and the
  // road ends here. Registering under the relay ties the removal of these lambdas, which refer to
  // locals, to its destruction.
  center->addObserver(
      relay.get(), [&](engine::Ref*) { pollFirst(); }, StoreDataManager::kOrderStatusSuccess);
  center->addObserver(
      relay.get(),
      [&](engine::Ref* reply) {
        // With a single order the bottom is also the top, so the same order is asked for again at
        // once. This happens inside the notification, so the store must have closed the old query
        // before posting.
        auto* answer = engine::as<engine::Dictionary>(reply);
        store->insertOrderToBottom(answer->stringForKey("order_id").c_str());
        pollFirst();
      },
      PomeloManager::kRequestChargeNotExists);
  center->addObserver(
      relay.get(),
      [&](engine::Ref* reply) {
        auto* answer = engine::as<engine::Dictionary>(reply);
        store->removeOrderWithID(answer->stringForKey("order_id").c_str());
      },
      StoreDataManager::kOrderSueccss);

  GoodsData* goods = store->goodsDataWithID(84);
  // The default channel for these goods is SMS on operator 1, hence the single payBySMS call
  // expected next.
  ASSERT_TRUE(store->pay(goods, static_cast<KyPayType>(store->firstPayTypeWithGoods(goods)), 201));
  ASSERT_EQ(bridge.count("payBySMS"), 1);
  reportFromShellThread(ORDER_FEEDBACK_CODE_SUCCESS, "ORDER-0084", "", "84");
  ASSERT_TRUE(posted(StoreDataManager::kOrderSueccss));
  EXPECT_EQ(recorder->count(PomeloManager::kRequestChargeNotExists), 2);
  std::vector<std::string> names = recorder->names();
  // Compares first occurrences. A missing success post would be found at the end and fail the
  // check too.
  EXPECT_LT(std::find(names.begin(), names.end(), StoreDataManager::kOrderStatusSuccess),
            std::find(names.begin(), names.end(), StoreDataManager::kOrderSueccss));
  EXPECT_EQ(store->getOrderList()->count(), 0u);
  EXPECT_EQ(store->getPayData(), nullptr);
  EXPECT_EQ(storedCount("kDidPayRMBTimes"), 1);
  EXPECT_EQ(storedCount("kDidBuyTimes_84"), 1);
  EXPECT_TRUE(recorder->allOnThread(std::this_thread::get_id()));
}

// Goods 84 at 4 yuan get SMS by default, while goods 9 at 10 yuan get no default and return 0.
TEST_F(StorePaymentTest, DefaultChannelPrefersSMSUpToTheLimits) {
  sampleGoods();
  EXPECT_EQ(store->firstPayTypeWithGoods(store->goodsDataWithID(84)), kPayTypeSMS);
  EXPECT_EQ(store->firstPayTypeWithGoods(store->goodsDataWithID(9)), 0) << "Alipay only";
  EXPECT_EQ(store->firstPayTypeWithGoods(nullptr), 0);
  EXPECT_FALSE(store->goodsIsOnlyPayBySMSAndDeviceDisable(store->goodsDataWithID(61)));
  // Without an operator SMS drops out: goods 84 lose their default, and goods 61 now count as
  // payable by SMS only on a device that cannot send it.
  bridge.answers.operatorType = 0;
  EXPECT_EQ(store->firstPayTypeWithGoods(store->goodsDataWithID(84)), 0);
  EXPECT_TRUE(store->goodsIsOnlyPayBySMSAndDeviceDisable(store->goodsDataWithID(61)));
  EXPECT_FALSE(store->getDidInstallAlipay());
  EXPECT_FLOAT_EQ(store->getBigPayLine(), 10.0f);
  EXPECT_EQ(store->getMaxPriceUseSMS(), 30);
  EXPECT_FALSE(store->isClearQuickCharge());
  bridge.answers.isShowCharge = true;
  EXPECT_TRUE(store->isClearQuickCharge());
  EXPECT_TRUE(StoreDataManager::IsQuickChargeWithTag(219));
  EXPECT_FALSE(StoreDataManager::IsQuickChargeWithTag(204));
}

// Gold and voucher purchases go through the game server: the account logs
// in over the fake back office, then buys and exchanges against the fake
// game server's balances.
TEST_F(StorePaymentTest, GoldPurchaseAndVoucherExchangeRunAgainstTheGameServer) {
  const char* secret = "store-test-secret";
  MemoryCredentialStore credentials;
  PeerProcess gameServer;
  // Started before the back office, which needs this server's port to send the player on. Both are
  // given the same secret.
  ASSERT_TRUE(
      gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                       {"--config", std::string(R"({"secret": ")") + secret +
                                        R"(", "profile": {"gold": "12000", "voucher": "15"}})"}));
  startBackOffice({"--secret", secret, "--connector-port", std::to_string(gameServer.port()),
                   "--account", "alice:pw:20001"});
  // Adds to the names observed in SetUp for this test. It has to come before the login, whose
  // profile post is waited for.
  recorder->observe({"kDidGetProfile", "kRequestPlayerGoldNoEnough", "kRequestVoucherChangeFailed",
                     "kDidGetSystemMessage"});
  UserDataManager* user = UserDataManager::sharedManager();
  ASSERT_TRUE(user->loginWithUserIDAndPassword("alice", "pw"));
  ASSERT_TRUE(posted("kDidGetProfile"));

  // The first lookup returns null and triggers the request, so the goods can be used only after
  // the list has arrived.
  EXPECT_EQ(store->goodsDataWithID(21), nullptr) << "asks for the goods list";
  ASSERT_TRUE(posted(StoreDataManager::kDidGetGoodsList));
  ASSERT_NE(store->goodsDataWithID(21), nullptr);

  // The item costs 5000, taking the balance from 12000 to 7000. The new balance comes with a
  // second profile, so the test waits for that one.
  store->requestBuyGoods(21);
  ASSERT_TRUE(posted("kDidGetProfile", 2));
  EXPECT_EQ(user->getData()->getGold(), 7000);
  auto* newest = engine::as<engine::Dictionary>(PomeloManager::SystemNotifys->firstObject());
  ASSERT_NE(newest, nullptr);
  EXPECT_EQ(newest->stringForKey("msg"), "您购买[color=ffff6600]记牌器(1天)[/color]成功！");
  ASSERT_NE(bridge.last("buy"), nullptr);
  EXPECT_EQ(bridge.last("buy")->arguments, (std::vector<std::string>{"记牌器(1天)", "1", "5000"}));
  EXPECT_EQ(bridge.last("onEvent")->arguments,
            (std::vector<std::string>{"store_ok", "记牌器(1天)", "1"}));
  // 20000 is more than the 7000 left, so the purchase is refused.
  store->requestBuyGoods(23);  // 20000 gold
  ASSERT_TRUE(posted("kRequestPlayerGoldNoEnough"));

  store->requestExchangeList();
  ASSERT_TRUE(posted(StoreDataManager::kDidGetExchangeList));
  store->requestExchangeVoucher(20001, 70, 10);
  ASSERT_TRUE(posted(StoreDataManager::kDidExchangeVoucher));
  EXPECT_EQ(textOf(StoreDataManager::kDidExchangeVoucher), "70");
  // The exchange reply does not settle the balance; the third profile does, bringing 15 down to 5
  // after paying 10.
  ASSERT_TRUE(posted("kDidGetProfile", 3));
  EXPECT_EQ(user->getData()->getVoucher(), 5);
  // The same exchange again needs 10 vouchers with 5 left, so it has to fail.
  store->requestExchangeVoucher(20001, 70, 10);
  ASSERT_TRUE(posted("kRequestVoucherChangeFailed"));
  auto exchange = gameServer.waitFor("excharge_voucher", 2s);
  ASSERT_TRUE(exchange);
  EXPECT_NE(exchange->find(R"("player": "20001")"), std::string::npos);
}

}  // namespace
