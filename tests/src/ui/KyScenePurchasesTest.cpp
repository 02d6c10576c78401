#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "data/AloneDataManager.h"
#include "data/SettingDataManager.h"
#include "net/PomeloManager.h"
#include "tests/src/ui/PurchaseSceneFixture.h"
#include "tests/support/PeerProcess.h"
#include "ui/SimpleLoadingLayer.h"

namespace {

engine::Dictionary* dictionary(std::initializer_list<std::pair<const char*, engine::Ref*>> items) {
  engine::Dictionary* result = engine::Dictionary::create();
  for (const auto& [key, value] : items) result->setObject(value, key);
  return result;
}

engine::String* text(const char* value) {
  return engine::String::create(value);
}

}  // namespace

// What the buy decision opens for each kind of goods and player.
TEST_F(PurchaseSceneTest, BuyGoodsDecidesByCurrencyAndMeans) {
  enum Outcome { kBuyLayer, kPayLayer, kGuide, kLoading, kNothing };
  struct Case {
    const char* name;
    int itemID;
    bool loggedIn;
    std::int64_t gold;
    int vouchers;
    const char* uid;
    Outcome outcome;
    int guide;
  };
  const Case cases[] = {
      {"money goods need a login", 84, false, 5000, 10, "20001", kGuide, 103},
      {"single-player currency without login", 110, false, 0, 0, "20001", kPayLayer, 0},
      {"gold equal to the price", 21, true, 5000, 0, "20001", kBuyLayer, 0},
      {"gold one short: the goods for the difference", 21, true, 4999, 0, "20001", kGuide, 205},
      {"vouchers short", 70, true, 0, 9, "20001", kGuide, 104},
      {"vouchers enough: the exchange is asked for", 70, true, 0, 10, "20001", kLoading, 0},
      {"vouchers enough without a user id", 70, true, 0, 10, "", kGuide, 105},
      {"a user id that is no number", 70, true, 0, 10, "abc", kNothing, 0},
      {"free for a limited time", 8, true, 0, 0, "20001", kBuyLayer, 0},
      {"only SMS on a phone that cannot send it", 61, true, 0, 0, "20001", kGuide, 128},
      {"money goods", 84, true, 0, 0, "20001", kPayLayer, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.answers.operatorType = c.itemID == 61 ? 0 : 1;
    logIn(c.gold, c.vouchers, c.uid);
    UserDataManager::sharedManager()->setIsLogin(c.loggedIn);
    // Without the default channel: the payment dialog opens its picker.
    screen->buyGoods(goods(c.itemID), false, false, 0);
    EXPECT_EQ(child<KyBuyLayer>() != nullptr, c.outcome == kBuyLayer);
    EXPECT_EQ(child<KyPayLayer>() != nullptr, c.outcome == kPayLayer);
    EXPECT_EQ(screen->isLoadingShown(), c.outcome == kLoading);
    EXPECT_EQ(guideTags(), c.outcome == kGuide ? std::vector<int>{c.guide} : std::vector<int>{});
    if (c.guide == 205) {
      // 1 gold short: the cheapest pack in the quick-charge range.
      EXPECT_EQ(lastGuide()->getUserObject(), goods(84));
    }
    if (auto* layer = child<KyBuyLayer>()) layer->removeFromParent();
    if (auto* layer = child<KyPayLayer>()) layer->removeFromParent();
    screen->hideLoading();
    closeAllGuides();
  }
  screen->buyGoods(nullptr, false, true, 0);
  EXPECT_TRUE(guides().empty());
}

TEST_F(PurchaseSceneTest, ConfirmedGoldPurchaseGoesToTheGameServerAndCancelRefreshes) {
  engine::RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  recorder->observe({"refresh_view"});
  screen->buyGoods(goods(21), false, true, 0);
  ASSERT_NE(child<KyBuyLayer>(), nullptr);
  driver().stepSeconds(0.3f);  // the alert pops in
  EXPECT_NE(driver().findByText("购买记牌器(1天)需要花费5000金币"), nullptr);
  ASSERT_TRUE(driver().tapText("确   定"));
  EXPECT_EQ(child<KyBuyLayer>(), nullptr);
  EXPECT_EQ(recorder->count("refresh_view"), 0);

  screen->buyGoods(goods(21), false, true, 0);
  driver().stepSeconds(0.3f);
  ASSERT_TRUE(driver().tapText("取   消"));
  EXPECT_EQ(child<KyBuyLayer>(), nullptr);
  EXPECT_EQ(recorder->count("refresh_view"), 1);
}

TEST_F(PurchaseSceneTest, QuickChargeOffersTheGoodsForTheShortfall) {
  screen->quickCharge(60000, 0);
  ASSERT_EQ(guideTags(), std::vector<int>{201});
  EXPECT_EQ(lastGuide()->getUserObject(), goods(9));
  // Not the clear kind: a close button and " 确   认 " alone.
  EXPECT_NE(lastGuide()->getCloseButton(), nullptr);
  EXPECT_EQ(titleOf(lastGuide()->getButton1()), " 确   认 ");
  EXPECT_EQ(lastGuide()->getButton2(), nullptr);
  closeAllGuides();

  bridge.answers.isShowCharge = true;
  screen->handlePlayerGoldNoEnough(nullptr);
  ASSERT_EQ(guideTags(), std::vector<int>{209});
  EXPECT_EQ(lastGuide()->getCloseButton(), nullptr);
  EXPECT_EQ(titleOf(lastGuide()->getButton1()), " 取   消 ");
  EXPECT_EQ(titleOf(lastGuide()->getButton2()), "充   值");
}

// The single-player table may be entered with gold, after an automatic
// top-up of at most 100000, or with the free gold due; otherwise an offer.
TEST_F(PurchaseSceneTest, AloneGoldCheckAtItsBoundaries) {
  AloneDataManager* alone = AloneDataManager::sharedManager();
  SettingDataManager* settings = SettingDataManager::sharedManager();
  auto resetGold = [&] { alone->setAGold(0); };

  alone->setAGold(1);
  EXPECT_TRUE(screen->checkAloneGoldIsEnought(true, true));

  folder.write("config_normal/config.json", R"({"alone_auto_add": 100000})");
  settings->reloadConfig();
  resetGold();
  EXPECT_TRUE(screen->checkAloneGoldIsEnought(false, false));
  EXPECT_EQ(alone->getAPlayer()->getGold(), 100000);

  folder.write("config_normal/config.json", R"({"alone_auto_add": 100001, "alone_gold": 3000})");
  settings->reloadConfig();
  resetGold();
  // The free gold is due: offered without granting, granted with the guide.
  EXPECT_TRUE(screen->checkAloneGoldIsEnought(true, false));
  EXPECT_EQ(alone->getAPlayer()->getGold(), 0);
  EXPECT_TRUE(guides().empty());
  EXPECT_FALSE(screen->checkAloneGoldIsEnought(false, true));
  EXPECT_EQ(alone->getAPlayer()->getGold(), 3000);
  ASSERT_EQ(guideTags(), std::vector<int>{52});
  EXPECT_NE(textOf(lastGuide()).find("3000"), std::string::npos);
  closeAllGuides();

  // Taken today: not until tomorrow, so the wait is offered.
  resetGold();
  EXPECT_FALSE(screen->checkAloneGoldIsEnought(false, true));
  EXPECT_TRUE(guides().empty());
  EXPECT_FALSE(screen->checkAloneGoldIsEnought(true, false));
  ASSERT_EQ(guideTags(), std::vector<int>{203});
  ASSERT_NE(store()->goodsForAloneSeat(), nullptr);
  EXPECT_EQ(lastGuide()->getUserObject(), store()->goodsForAloneSeat());
  EXPECT_NE(textOf(lastGuide()).find("2.00元"), std::string::npos);
  EXPECT_NE(textOf(lastGuide()).find("3000"), std::string::npos);
}

TEST_F(PurchaseSceneTest, OrderConfirmationListsGiftsAndAsksForTheProfile) {
  struct Case {
    const char* name;
    engine::Array* gifts;
    engine::Array* desc;
    int guide;
    const char* expected;
  };
  auto gift = [](const char* name, const char* price) {
    engine::Dictionary* entry = engine::Dictionary::create();
    if (name) entry->setObject(text(name), "name");
    if (price) entry->setObject(text(price), "price");
    return entry;
  };
  const Case cases[] = {
      {"no gifts, no desc", nullptr, nullptr, 153, "购买一盒金币成功！"},
      {"three gifts",
       engine::Array::createWithObjects({gift("A", "2"), gift("B", nullptr), gift("C", "1")}),
       nullptr, 152, "购买一盒金币成功！另外送你：A、B、C。"},
      {"a gift without a name is left out",
       engine::Array::createWithObjects(
           {gift("A", nullptr), gift(nullptr, "3"), gift("C", nullptr)}),
       nullptr, 152, "A、C"},
      {"desc lines", nullptr, engine::Array::createWithObjects({text("x"), text("y")}), 153,
       "成功！\nx\ny"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bridge.calls.clear();
    engine::Dictionary* reply = dictionary({{"order_id", text("T1")},
                                            {"gid", text("84")},
                                            {"goodsName", text("一盒金币")},
                                            {"goodsPrice", text("4")},
                                            {"type", text("2")}});
    if (c.gifts) reply->setObject(c.gifts, "gifts");
    if (c.desc) reply->setObject(c.desc, "desc");
    screen->handleOrderSuccess(reply);
    ASSERT_EQ(guideTags(), std::vector<int>{c.guide});
    EXPECT_NE(textOf(lastGuide()).find(c.expected), std::string::npos) << textOf(lastGuide());
    ASSERT_NE(bridge.last("pay"), nullptr);
    EXPECT_EQ(bridge.last("pay")->arguments[1], "84_一盒金币");
    closeAllGuides();
  }
  // "A" at 2 and "C" at 1 were reported as bonuses in the gift case.
  EXPECT_EQ(store()->getChargeType(), 0);
}

// A session with the fake game server and the fake back office, each over
// loopback: the back office answers the order poll as scripted.
class PurchaseRoadTest : public PurchaseSceneTest {
 protected:
  void connect(const std::string& config) {
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
    PomeloManager* pomelo = PomeloManager::sharedManger();
    pomelo->setToken("20001.token");
    pomelo->setUid("20001");
    pomelo->setHost("127.0.0.1");
    pomelo->setPort(std::to_string(gameServer.port()));
    recorder->observe({"kDidStartServer"});
    ASSERT_TRUE(pomelo->startConnector());
    ASSERT_TRUE(MainThreadPump::stepUntil([&] { return recorder->count("kDidStartServer") > 0; }));
  }
  void startBackOffice(const std::vector<std::string>& arguments) {
    ASSERT_TRUE(backOffice.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
                                 arguments));
    engine::UserDefault::getInstance()->setStringForKey(
        "default_IP", "http://127.0.0.1:" + std::to_string(backOffice.port()));
  }
  std::size_t requestsOf(const std::string& route) {
    while (gameServer.readLine(std::chrono::milliseconds(50))) {
    }
    std::size_t found = 0;
    for (const std::string& line : gameServer.lines()) {
      if (line.find(R"("event": "request")") != std::string::npos &&
          line.find(R"("route": ")" + route + "\"") != std::string::npos) {
        ++found;
      }
    }
    return found;
  }
  // Frames of a very short length, so that waiting on a peer does not move
  // the scene's timers on.
  bool awaitPost(const char* name, int times = 1,
                 std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
    return MainThreadPump::stepUntil([&] { return recorder->count(name) >= times; }, timeout,
                                     0.00001f);
  }
  std::vector<std::string> orders() {
    std::vector<std::string> ids;
    if (engine::Array* list = store()->getOrderList()) {
      for (engine::Ref* entry : *list) {
        if (auto* id = engine::as<engine::String>(entry)) ids.push_back(id->getCString());
      }
    }
    return ids;
  }

  engine::RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  PeerProcess gameServer;
  PeerProcess backOffice;
};

constexpr const char* kProfileRoute = "user.userHandler.get_player_self_info_simple";
constexpr const char* kPlayerInfoRoute = "game.playerHandler.get_player_info";

// The profile is asked for after every confirmation; the player's own table
// record only at a table screen.
TEST_F(PurchaseRoadTest, OrderConfirmationAsksForTheProfileAndAtTablesTheTableRecord) {
  connect("{}");
  // Held: the frames stepped below drain the autorelease pool.
  engine::RefPtr<engine::Dictionary> reply =
      dictionary({{"gid", text("84")}, {"goodsName", text("一盒金币")}});
  screen->handleOrderSuccess(reply.get());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return requestsOf(kProfileRoute) >= 1; }));
  MainThreadPump::stepFor(0.3f);
  EXPECT_EQ(requestsOf(kPlayerInfoRoute), 0u);
  std::size_t profiles = requestsOf(kProfileRoute);
  screen->setMusic("seat_bg.mp3");
  screen->handleOrderSuccess(reply.get());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return requestsOf(kPlayerInfoRoute) == 1; }));
  EXPECT_GT(requestsOf(kProfileRoute), profiles);
}

// The poll starts 2 s after the entry and repeats every 5 s, always with the
// first pending order; an order the back office does not know yet goes to
// the end of the list, so the next poll asks about the next order.
TEST_F(PurchaseRoadTest, OrderPollAsksAboutTheFirstOrderAndRequeuesUnknownOnes) {
  startBackOffice({"--order", "B:9:200"});
  recorder->observe({PomeloManager::kRequestChargeNotExists, StoreDataManager::kOrderSueccss});
  store()->addOrderWithID("A", 84);
  store()->addOrderWithID("B", 9);
  driver().stepSeconds(1.8f);
  EXPECT_FALSE(
      awaitPost(PomeloManager::kRequestChargeNotExists, 1, std::chrono::milliseconds(300)));
  driver().stepSeconds(0.3f);
  ASSERT_TRUE(awaitPost(PomeloManager::kRequestChargeNotExists));
  EXPECT_EQ(orders(), (std::vector<std::string>{"B", "A"}));

  driver().stepSeconds(4.5f);
  EXPECT_FALSE(awaitPost(StoreDataManager::kOrderSueccss, 1, std::chrono::milliseconds(300)));
  driver().stepSeconds(0.5f);
  ASSERT_TRUE(awaitPost(StoreDataManager::kOrderSueccss));
  EXPECT_EQ(orders(), std::vector<std::string>{"A"});
  EXPECT_EQ(guideTags(), std::vector<int>{152});  // the back office adds gifts
}

// From the buy button through the picker and the shell's payment to the
// back office's confirmation, and the new gold from the profile.
TEST_F(PurchaseRoadTest, PurchaseRunsFromTheBuyButtonToTheNewGold) {
  connect(R"({"profile": {"gold": "55000"}})");
  startBackOffice({"--order", "T84:84:200"});
  recorder->observe({StoreDataManager::kOrderSueccss});
  logIn(5000, 0);
  screen->buyGoods(goods(84), false, false, 0);
  driver().step();
  auto* pay = child<KyPayLayer>();
  ASSERT_NE(pay, nullptr);
  ASSERT_NE(driver().findByText("购买一盒金币需要花费4.00元"), nullptr);
  KyPayTypePicker* picker = nullptr;
  for (engine::Node* node : pay->getChildren()) {
    if (auto* found = dynamic_cast<KyPayTypePicker*>(node)) picker = found;
  }
  ASSERT_NE(picker, nullptr);
  ASSERT_TRUE(driver().tapNode(picker->cellWithType(kPayTypeAlipay)->getButton()));
  ASSERT_NE(bridge.last("payByAlipay"), nullptr);
  EXPECT_EQ(child<KyPayLayer>(), nullptr);
  EXPECT_TRUE(screen->isWaitingShown());

  // The shell reports the payment; the order waits for the back office.
  store()->getOrderInfo(ORDER_FEEDBACK_CODE_SUCCESS, "T84", "", "84");
  driver().stepSeconds(5.1f);
  ASSERT_TRUE(awaitPost(StoreDataManager::kOrderSueccss));
  EXPECT_FALSE(screen->isWaitingShown());
  // The shell's report gave 154 (paid), the back office's answer 153.
  EXPECT_EQ(guideTags(), (std::vector<int>{154, 152}));
  // The back office names no goods: "东西".
  EXPECT_NE(textOf(lastGuide()).find("购买东西成功！另外送你：记牌器。"), std::string::npos)
      << textOf(lastGuide());
  EXPECT_TRUE(orders().empty());
  ASSERT_TRUE(MainThreadPump::stepUntil(
      [&] { return UserDataManager::sharedManager()->getData()->getGold() == 55000; }));
}
