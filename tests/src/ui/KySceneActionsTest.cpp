/*
 * Sends numeric action types with small string dictionaries to the scene's actionWithType and
 * checks what comes out: screen names in screen->shown, guide layers and their tags, the loading
 * layer, and the calls recorded by bridge. act() wipes those results before it dispatches, so an
 * expectation after it sees that action alone. Login, bridge.answers and the reloaded
 * configuration are not wiped and carry over inside a test, which makes the order of statements
 * matter. The trusted hosts are shared settings, installed in SetUp and replaced by defaults in
 * TearDown.
 */
#include "app/DeploymentSettings.h"
#include "data/AloneDataManager.h"
#include "data/MessageData.h"
#include "data/SettingDataManager.h"
#include "data/TaskActionType.h"
#include "tests/src/ui/PurchaseSceneFixture.h"
#include "ui/KySystemMessageCell.h"
#include "ui/KySystemMessageLayer.h"
#include "ui/SimpleLoadingLayer.h"

namespace {

// Wraps values as engine strings, numbers included: a tab is passed as "3", the way it would stand
// in a text record.
engine::Dictionary* data(std::initializer_list<std::pair<const char*, const char*>> items) {
  engine::Dictionary* result = engine::Dictionary::create();
  for (const auto& [key, value] : items) result->setObject(engine::String::create(value), key);
  return result;
}

}  // namespace

class SceneActionsTest : public PurchaseSceneTest {
 protected:
  void SetUp() override {
    PurchaseSceneTest::SetUp();
    DeploymentSettings settings;
    settings.trustedHosts = {"apps.example.org"};
    settings.documentHost = "doc.example.org";
    DeploymentSettings::setShared(settings);
  }
  void TearDown() override {
    // The settings are shared across tests, so a default-constructed object takes the place of the
    // example hosts before the next test starts.
    DeploymentSettings::setShared(DeploymentSettings());
    PurchaseSceneTest::TearDown();
  }

  // Runs one action from a clean slate. Without the clearing, a screen, shell call, loading layer
  // or guide left by the previous action would satisfy or spoil the next expectation. Null values
  // stand for an action that comes without a record.
  void act(TaskActionType type, engine::Dictionary* values = nullptr) {
    screen->shown.clear();
    bridge.calls.clear();
    screen->hideLoading();
    closeAllGuides();
    screen->actionWithType(type, values);
  }
  std::vector<std::string> shown() const { return screen->shown; }
};

// Actions that only go to a screen, or start nothing.
TEST_F(SceneActionsTest, NavigationActionsShowTheirScreens) {
  // An empty list means that no screen is shown. The number after "store:" is the tab asked for;
  // the same screen can be reached by several types, such as 6 and 10.
  const std::pair<TaskActionType, std::vector<std::string>> cases[] = {
      {2, {"hall"}},
      {3, {"online"}},
      {4, {"race"}},
      {5, {}},
      {6, {"store:2"}},
      {7, {"userInfo"}},
      {8, {"setting"}},
      {10, {"store:2"}},
      {11, {"store:8"}},
      {12, {"task"}},
      {15, {"voucherRace"}},
      {27, {"achievement"}},
      {28, {"activity"}},
      {29, {"messages"}},
      {1, {}},
      {32, {}},
      {0, {}},
  };
  for (const auto& [type, expected] : cases) {
    SCOPED_TRACE(type);
    // The tabId of 3 goes to all rows on purpose: 6 must still give store:2 and 11 store:8, which
    // shows that these types keep their fixed tab.
    act(type, data({{"tabId", "3"}}));
    EXPECT_EQ(shown(), expected);
    EXPECT_TRUE(guides().empty());
  }
  // 21 does take its tab from the data, and shows no store at all when tabId is absent instead of
  // falling back to a default tab.
  act(21, data({{"tabId", "3"}}));
  EXPECT_EQ(shown(), std::vector<std::string>{"store:3"});
  act(21, data({}));
  EXPECT_TRUE(shown().empty());
}

TEST_F(SceneActionsTest, QuickStartActionsUseTheirRoom) {
  // A network type other than the -1 that the next test uses for "no network"; otherwise the quick
  // start would stop at a guide.
  bridge.answers.apnType = 2;
  logIn(1000, 0);
  // 9 ignores the data; 22 enters the room it names.
  act(9, data({{"hallId", "1"}, {"roomId", "1"}}));
  ASSERT_TRUE(screen->isLoadingShown());
  EXPECT_NE(driver().findByText("正在快速进入联机..."), nullptr);
  act(22, data({{"hallId", "1"}, {"roomId", "1"}}));
  ASSERT_TRUE(screen->isLoadingShown());
  // A room whose minimum equals the player's gold is entered without an offer.
  EXPECT_NE(driver().findByText("正在进入新手场..."), nullptr);
  EXPECT_TRUE(guides().empty());

  // One gold below the minimum of 1000: the shortfall is 1000 - 999 = 1, so guide 213 carries the
  // goods picked for a delta of 1 and the room is not entered.
  logIn(999, 0);
  act(22, data({{"hallId", "1"}, {"roomId", "1"}}));
  EXPECT_FALSE(screen->isLoadingShown());
  ASSERT_EQ(guideTags(), std::vector<int>{213});
  EXPECT_EQ(lastGuide()->getUserObject(), store()->goodsDataWithDelta(1));

  // A room that does not exist: the quick start without a room.
  act(22, data({{"hallId", "1"}, {"roomId", "77"}}));
  EXPECT_NE(driver().findByText("正在快速进入联机..."), nullptr);

  act(14);
  EXPECT_NE(driver().findByText("正在快速报名比赛..."), nullptr);
}

TEST_F(SceneActionsTest, QuickStartsCheckNetworkAndLogin) {
  bridge.answers.apnType = -1;
  act(9);
  EXPECT_EQ(guideTags(), std::vector<int>{102});
  EXPECT_FALSE(screen->isLoadingShown());
  // The network is restored before the login is taken away, so guide 101 can come from the login
  // check alone and not from the network check that gave 102.
  bridge.answers.apnType = 2;
  UserDataManager::sharedManager()->setIsLogin(false);
  act(23, data({{"hallId", "2"}, {"roomId", "1"}}));
  EXPECT_EQ(guideTags(), std::vector<int>{101});
  EXPECT_FALSE(screen->isLoadingShown());
}

TEST_F(SceneActionsTest, QuickStartAloneNeedsSinglePlayerGold) {
  engine::RefPtr<NotificationRecorder> recorder = NotificationRecorder::create();
  // Observing has to come before the action, because a notification posted earlier would not be
  // counted.
  recorder->observe({"kDidEnterAloneSeat"});
  AloneDataManager::sharedManager()->setAGold(500);
  act(30);
  EXPECT_EQ(recorder->count("kDidEnterAloneSeat"), 1);
}

TEST_F(SceneActionsTest, OffersOfGoodsAndOfTheQuickVIP) {
  // 17 with "msg": that text, the goods named by "gid" attached.
  act(17, data({{"gid", "9"}, {"msg", "限时特价"}}));
  ASSERT_EQ(guides().size(), 1u);
  EXPECT_EQ(textOf(lastGuide()), "限时特价");
  EXPECT_EQ(lastGuide()->getUserObject(), goods(9));
  EXPECT_EQ(titleOf(lastGuide()->getButton1()), " 确   认 ");
  // Without "msg": guide 201 with the goods.
  act(17, data({{"gid", "9"}}));
  EXPECT_EQ(guideTags(), std::vector<int>{201});
  EXPECT_EQ(lastGuide()->getUserObject(), goods(9));
  // A gid naming no goods: the general quick charge for a shortfall of 0.
  act(17, data({{"gid", "4242"}}));
  EXPECT_EQ(guideTags(), std::vector<int>{201});
  EXPECT_EQ(lastGuide()->getUserObject(), store()->goodsDataWithDelta(0));

  // 13 without quick-VIP goods: the VIP tab; with them, guide 202.
  folder.write("config_normal/config.json", R"({"quick_vip_id": 4242})");
  // The file must be written before the reload, which is what makes the new quick_vip_id take
  // effect. 4242 matches no goods, 61 does.
  SettingDataManager::sharedManager()->reloadConfig();
  act(13);
  EXPECT_EQ(shown(), std::vector<std::string>{"store:1"});
  folder.write("config_normal/config.json", R"({"quick_vip_id": 61})");
  SettingDataManager::sharedManager()->reloadConfig();
  bridge.answers.isShowCharge = true;
  act(13);
  ASSERT_EQ(guideTags(), std::vector<int>{202});
  EXPECT_EQ(titleOf(lastGuide()->getButton2()), "购   买");
}

// A refused claim must leave no loading layer behind, or the player would look at an indicator for
// a request that was never made. The popup offers its one button and no close button.
TEST_F(SceneActionsTest, ClaimsThatCannotBeSentShowTheFailurePopup) {
  const std::pair<TaskActionType, const char*> cases[] = {
      {19, "主人，您领取活动奖励失败了！"},
      {20, "主人，您领取消息奖励失败了！"},
      {25, "主人，您领取成就奖励失败了！"},
      {26, "主人，您领取任务奖励失败了！"},
  };
  for (const auto& [type, text] : cases) {
    SCOPED_TRACE(type);
    act(type);  // no "id": nothing is sent
    EXPECT_FALSE(screen->isLoadingShown());
    ASSERT_EQ(guides().size(), 1u);
    EXPECT_EQ(textOf(lastGuide()), text);
    EXPECT_EQ(titleOf(lastGuide()->getButton1()), "确   定");
    EXPECT_EQ(lastGuide()->getCloseButton(), nullptr);
  }
  // The counterpart: 16 needs no "id", so its request goes ahead and the loading layer stays up.
  act(16);
  EXPECT_TRUE(screen->isLoadingShown());
}

TEST_F(SceneActionsTest, AMessageRowsButtonStartsItsActionAndIsReported) {
  // The qualified call skips virtual dispatch and runs the base method itself, so a real message
  // layer exists to work on; through act, type 29 merely records "messages".
  screen->KyScene::showMessages(true);
  KySystemMessageLayer* centre = screen->getMessageLayer();
  ASSERT_NE(centre, nullptr);
  auto* row = KySystemMessageCell::create(500, 100);
  row->setData(
      MessageData::create(data({{"id", "42"}, {"btnName", "去商城"}, {"actionType", "6"}})));
  // act() is not used for this click, so calls made while opening the centre are dropped by hand;
  // the last onEvent is then the one from the button.
  bridge.calls.clear();
  screen->systemMessageLayerDidClickCellBTN(centre, row);
  EXPECT_EQ(shown(), std::vector<std::string>{"store:2"});
  ASSERT_NE(bridge.last("onEvent"), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments[0], "msg_click");
  // The second argument joins the message's id and its button name with an underscore: "42" and
  // "去商城" give "42_去商城".
  EXPECT_EQ(bridge.last("onEvent")->arguments[1], "42_去商城");

  // A claim that cannot be sent turns the centre's own indicator off again.
  act(20);
  EXPECT_EQ(centre->getLoading(), nullptr);
  EXPECT_EQ(textOf(lastGuide()), "主人，您领取消息奖励失败了！");
}

// Addresses from records reach the shell only on the deployment's trusted
// hosts: downloads and update checks over https, web pages over http(s).
TEST_F(SceneActionsTest, AddressesReachTheShellOnlyOnTrustedHosts) {
  act(31, data({{"url", "https://apps.example.org/a.apk"}, {"pid", "org.example.app"}}));
  ASSERT_NE(bridge.last("download"), nullptr);
  EXPECT_EQ(bridge.last("download")->arguments,
            (std::vector<std::string>{"https://apps.example.org/a.apk", "org.example.app"}));
  // The accepted record with one thing wrong at a time: plain http, a foreign host, a semicolon in
  // the pid, a trusted name that is merely the user part before "@" while the host is evil.net,
  // and no url.
  for (auto* refused :
       {data({{"url", "http://apps.example.org/a.apk"}, {"pid", "org.example.app"}}),
        data({{"url", "https://evil.example.net/a.apk"}, {"pid", "org.example.app"}}),
        data({{"url", "https://apps.example.org/a.apk"}, {"pid", "org.example;rm"}}),
        data({{"url", "https://apps.example.org@evil.net/a"}, {"pid", "a.b"}}),
        data({{"pid", "org.example.app"}})}) {
    act(31, refused);
    EXPECT_EQ(bridge.count("download"), 0);
  }

  act(24, data({{"url", "https://apps.example.org/version.json"}}));
  EXPECT_EQ(bridge.count("checkUpdate"), 1);
  act(24, data({{"url", "file:///sdcard/x"}}));
  EXPECT_EQ(bridge.count("checkUpdate"), 0);

  // Web pages are accepted from the document host as well as from the trusted hosts, and here
  // plain http is enough.
  act(18, data({{"title", "隐私"}, {"url", "http://doc.example.org/doc/privacy.html"}}));
  EXPECT_EQ(shown(), std::vector<std::string>{"page:隐私@http://doc.example.org/doc/privacy.html"});
  act(18, data({{"title", "x"}, {"url", "https://apps.example.org/news"}}));
  EXPECT_EQ(shown().size(), 1u);
  // Three separate reasons for refusal: a scheme that names no host, a good scheme on a foreign
  // host, and a known host under a scheme other than http(s).
  for (const char* url :
       {"javascript:alert(1)", "https://evil.example.net/", "ftp://doc.example.org/x"}) {
    act(18, data({{"title", "x"}, {"url", url}}));
    EXPECT_TRUE(shown().empty()) << url;
  }
}
