// The launch screen's roads: the splash, the login against the fake back
// office and game server through the real managers, the progress
// milestones, the hand-over to the lobby by fade or slide, and the failure
// records the lobby replays.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "data/LoadingData.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/TransitionFade.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "ui/KyTransitionOpenSceneT.h"
#include "ui/LoadingScene.h"
#include "ui/SplashLayer.h"

using namespace std::chrono_literals;

namespace {

// Both fake servers get this same value: the game server in its config, the back office as an
// argument.
const char* const kSecret = "launch-test-secret";
constexpr const char* kGoodsRoute = "game.storeHandler.get_goods_config";
// Frames this short let the loopback servers answer long before the 2-s
// splash is over on the virtual clock.
constexpr float kShortFrame = 0.0005f;

// Adds the notification recorder and the two fake servers to SceneTest. The servers run only in
// tests that call startServers(); the others launch against the base fixture's settings.
class LoadingSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    recorder = NotificationRecorder::create();
    // The exact sequences that the tests compare through names() are made up of these six names,
    // in the order they were heard.
    recorder->observe({"kDidStartServer", "kDidGetProfile", "kDidGetGoodsList", "kDidQuickRegister",
                       "kConnectedFailed", "kDidDisconnectServer"});
  }

  void TearDown() override {
    // Drops this reference while the world that SceneTest built still stands.
    recorder = nullptr;
    SceneTest::TearDown();
  }

  // The game server (its goods route as the config says) and the back
  // office that hands out its address.
  void startServers(const std::string& goodsRule = "",
                    std::vector<std::string> backOfficeArguments = {}) {
    // The JSON is put together by hand. An empty goodsRule leaves the secret alone in it; {"mode":
    // "hold"} adds a "routes" object with that rule under kGoodsRoute, and the last brace closes
    // the whole.
    std::string config = std::string(R"({"secret": ")") + kSecret + R"(")";
    if (!goodsRule.empty())
      config += R"(, "routes": {")" + std::string(kGoodsRoute) + R"(": )" + goodsRule + "}";
    config += "}";
    ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                                 {"--config", config}));
    // The game server has to be up by now, because its port is passed on here. A test's own
    // arguments stay in front and the fixed ones follow.
    backOfficeArguments.insert(backOfficeArguments.end(), {"--secret", kSecret, "--connector-port",
                                                           std::to_string(gameServer.port()),
                                                           "--account", "alice:secret-1:20001"});
    ASSERT_TRUE(backOffice.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
                                 backOfficeArguments));
    // The port differs from run to run, so the address goes into the user defaults here, and the
    // tests call startServers() before launch().
    engine::UserDefault::getInstance()->setStringForKey(
        "default_IP", "http://127.0.0.1:" + std::to_string(backOffice.port()));
  }

  // Leaves an account for the launch to log in with. Without one the launch registers a quick
  // account, and kDidQuickRegister is the first name recorded.
  static void saveAccount(const char* userID, const char* password) {
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUserID(userID);
    user->setPassword(password);
    user->saveUserInfo();
  }

  // The pointer is raw and good for the launch screen only; once the lobby is up, the tests reach
  // it through driver->runningScene().
  LoadingScene* launch() {
    launching = LoadingScene::create();
    driver->run(launching);
    return launching;
  }

  // With the default dt the 2-second splash takes 4000 frames, so replies can arrive while
  // isSplashDone() is still false. Callers pass 1/60 when virtual time itself has to move on.
  bool waitFor(const std::function<bool()>& done, float dt = kShortFrame) {
    return MainThreadPump::stepUntil(done, 10s, dt);
  }

  // Gives "" when the running scene is not a KyScene, so comparing with "HallScene" also proves
  // that the transition is over.
  std::string runningName() const {
    auto* scene = engine::as<KyScene>(driver->runningScene());
    return scene ? scene->getSceneName() : "";
  }

  // The id of the held goods request once the server has seen it.
  int heldGoodsRequest() {
    // Each round listens to the game server for 5 ms, and waitFor steps the main loop between
    // rounds, since the launch needs those steps to get as far as asking for the goods.
    std::string line;
    waitFor([&] {
      if (auto seen = gameServer.waitFor(kGoodsRoute, 5ms)) line = *seen;
      return !line.empty();
    });
    // Cuts the number out of the text: a line holding "id": 7 gives 7, as stoi stops at the first
    // character that is no digit. A line without the key, or an empty one after the wait ran out,
    // gives -1, which the caller's ASSERT_GT rejects.
    const std::string key = "\"id\": ";
    std::size_t at = line.find(key);
    return at == std::string::npos ? -1 : std::stoi(line.substr(at + key.size()));
  }

  // A null string gets a text of its own, so that it differs from an empty one; the failure table
  // below has both.
  static std::string text(engine::String* value) { return value ? value->getString() : "<null>"; }

  PeerProcess gameServer;
  PeerProcess backOffice;
  engine::RefPtr<NotificationRecorder> recorder;
  LoadingScene* launching = nullptr;
};

// ------------------------------------------------------------ the scene itself

TEST_F(LoadingSceneTest, TheScreenStartsOnTheSplashWithItsFirstTip) {
  bridge.answers.apnType = -1;  // nobody is asked anything
  LoadingScene* scene = launch();
  EXPECT_STREQ(scene->getSceneName(), "LoadingScene");
  EXPECT_EQ(scene->getTipText(), "正在为您登录游戏...");
  EXPECT_FLOAT_EQ(scene->getProgress(), 0.1f);
  EXPECT_FLOAT_EQ(scene->getTargetProgress(), 0.3f);
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("vamro_logo.png"),
            nullptr);
  bool splash = false;
  for (engine::Node* child : scene->getChildren())
    splash |= engine::as<SplashLayer>(child) != nullptr;
  EXPECT_TRUE(splash);
  EXPECT_FALSE(scene->isScheduled(&KyScene::requestOrderStatus));
  // The launch opens a timing event. With apnType -1 the first half of its second argument says
  // that there is no network.
  ASSERT_NE(bridge.last("onEventBegin"), nullptr);
  EXPECT_EQ(bridge.last("onEventBegin")->arguments,
            (std::vector<std::string>{"loading_time_cost", "无网络_unknown"}));
  // 1.5 seconds stay within the 2-second splash, so the launch screen is still the running one
  // when its banner is asked for.
  driver->stepSeconds(1.5f);
  EXPECT_EQ(scene->getSystemNotify(), nullptr);  // no notice banner on the launch screen
}

TEST_F(LoadingSceneTest, TheProgressCreepsTowardsItsTargetInHundredths) {
  bridge.answers.apnType = -1;
  LoadingScene* scene = launch();
  // The bar moves by one hundredth and not by the 0.02 passed in: 0.1 becomes 0.11.
  scene->setProgress(0.1f);
  scene->upadteTipProgress(0.02f);
  EXPECT_NEAR(scene->getProgress(), 0.11f, 1e-6);
  // Another hundredth would give 0.305, past the launch's first target of 0.3, so the bar stops at
  // 0.3 and the next call leaves it there.
  scene->setProgress(0.295f);
  scene->upadteTipProgress(0.02f);
  EXPECT_FLOAT_EQ(scene->getProgress(), 0.3f);
  scene->upadteTipProgress(0.02f);
  EXPECT_FLOAT_EQ(scene->getProgress(), 0.3f);
  scene->setTip("一");
  EXPECT_EQ(scene->getTipText(), "一");
}

// ------------------------------------------------------------ roads

TEST_F(LoadingSceneTest, GoodsBeforeTheSplashEndsFadeToTheLobbyWhenItEnds) {
  startServers();
  LoadingScene* scene = launch();
  ASSERT_TRUE(waitFor([&] { return scene->isLoaded(); }))
      << ::testing::PrintToString(recorder->names());
  // No account was saved, so the road begins with a registration; connection, profile and goods
  // follow in that order.
  EXPECT_EQ(recorder->names(), (std::vector<std::string>{"kDidQuickRegister", "kDidStartServer",
                                                         "kDidGetProfile", "kDidGetGoodsList"}));
  // This is the condition that picks the fade: everything is loaded while the splash is still up.
  EXPECT_FALSE(scene->isSplashDone());
  EXPECT_EQ(scene->getTipText(), "完成！");
  EXPECT_FLOAT_EQ(scene->getProgress(), 1.0f);
  // A null record means that the launch has no failure to pass on to the lobby.
  EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr);

  ASSERT_TRUE(waitFor(
      [&] {
        return engine::SceneStack::getInstance().getNextScene() != nullptr ||
               driver->runningScene() != scene;
      },
      1.0f / 60));
  EXPECT_NE(engine::as<engine::TransitionFade>(driver->runningScene()), nullptr);
  // Longer than the fade, so the lobby itself is the running scene afterwards.
  driver->stepSeconds(1.1f);
  EXPECT_EQ(runningName(), "HallScene");
  EXPECT_EQ(stack(), (std::vector<int>{1}));
  // The account was just made by a quick registration: the lobby welcomes
  // it with its first guide and nothing else.
  EXPECT_EQ(guidesOn(driver->runningScene()), 1);
  EXPECT_NE(guideOn(driver->runningScene(), 1), nullptr);
  // Closes the timing event of the same name that was begun at launch.
  ASSERT_NE(bridge.last("onEventEnd"), nullptr);
  EXPECT_EQ(bridge.last("onEventEnd")->arguments.at(0), "loading_time_cost");
}

TEST_F(LoadingSceneTest, GoodsAfterTheSplashSlideTheLobbyInAtTheEndOfTheTilesLoop) {
  // The server takes the goods request but keeps its reply back until the test sends one, which
  // lets the splash run out first.
  startServers(R"({"mode": "hold"})");
  LoadingScene* scene = launch();
  const int goodsRequest = heldGoodsRequest();
  ASSERT_GT(goodsRequest, 0);
  EXPECT_EQ(scene->getTipText(), "为您获取更多优惠...");
  // The target stays short of 1, so the bar cannot look finished while the goods are missing. It
  // lies 68 hundredths above the first target of 0.3.
  EXPECT_FLOAT_EQ(scene->getTargetProgress(), 0.98f);

  driver->stepSeconds(2.1f);  // the splash is over: the loading animation runs
  ASSERT_TRUE(scene->isSplashDone());
  ASSERT_NE(scene->getLoadingSceneLayer(), nullptr);
  ASSERT_NE(scene->getAnimateSprite(), nullptr);
  ASSERT_NE(scene->getTipLabel(), nullptr);
  EXPECT_EQ(scene->getTipLabel()->getString(), "为您获取更多优惠...");
  driver->stepSeconds(8.0f);  // the bar creeps up to its target and waits there
  EXPECT_FLOAT_EQ(scene->getProgress(), 0.98f);
  EXPECT_NEAR(scene->getProgressTimer()->getContentSize().width, LoadingScene::kBarWidth * 0.98f,
              0.01);
  EXPECT_EQ(driver->runningScene(), scene);

  // The reply has to carry the id read from the held request, so that it is matched to the goods
  // request still waiting.
  ASSERT_TRUE(gameServer.send(
      R"({"cmd": "reply", "id": )" + std::to_string(goodsRequest) +
      R"(, "body": {"code": 200, "goods_config": [{"itemId": "84", "type": "2", "seq": "1", "rmb": "4"}]}})"));
  ASSERT_TRUE(waitFor([&] { return scene->isLoaded(); }));
  EXPECT_EQ(scene->getTipLabel()->getString(), "完成！");
  // The hand-over waits for the end of the tile's current loop: 0.83 s at most.
  const double loadedAt = engine::Director::getInstance()->getTime();
  ASSERT_TRUE(waitFor([&] { return driver->runningScene() != scene; }, 1.0f / 60));
  // Two frames of grace come on top of the loop: 0.83 + 0.033 is about 0.863 s.
  EXPECT_LE(engine::Director::getInstance()->getTime() - loadedAt, 0.83 + 2.0 / 60);
  // Goods that come after the splash bring the slide instead of the fade.
  auto* curtain = engine::as<KyTransitionOpenSceneT>(driver->runningScene());
  ASSERT_NE(curtain, nullptr);
  EXPECT_FLOAT_EQ(curtain->getDuration(), 1.0f);
  driver->stepSeconds(1.1f);
  EXPECT_EQ(runningName(), "HallScene");
  // Unlike the fade, which leaves {1}, the slide leaves the scene stack empty.
  EXPECT_TRUE(stack().empty());
}

TEST_F(LoadingSceneTest, AnUnknownAccountGetsANewQuickOneAndTheLaunchGoesOn) {
  // The back office answers the login with code 102, and the launch reacts by registering a quick
  // account instead of writing a failure record.
  startServers("", {"--force-code", "login:102"});
  saveAccount("bob", "secret-2");
  LoadingScene* scene = launch();
  ASSERT_TRUE(waitFor([&] { return scene->isLoaded(); }));
  EXPECT_EQ(recorder->count("kDidQuickRegister"), 1);
  EXPECT_EQ(recorder->count("kDidGetGoodsList"), 1);
  EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr);
}

TEST_F(LoadingSceneTest, AnExpiredTokenIsReplacedByASilentLogin) {
  startServers();
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUid("20001");
  user->setToken("20001.expired");
  // The token lives for 3600 s and began 7200 s ago, so it ran out an hour before the launch.
  user->setTokenTimeVal(3600);
  user->setTokenStartTime(std::time(nullptr) - 7200);
  user->setConnectorHost("127.0.0.1");
  user->setConnectorPort(std::to_string(gameServer.port()));
  saveAccount("alice", "secret-1");
  LoadingScene* scene = launch();
  ASSERT_TRUE(waitFor([&] { return scene->isLoaded(); }));
  // There is no kDidQuickRegister here: the saved account is logged in again, not replaced by a
  // new one.
  EXPECT_EQ(recorder->names(),
            (std::vector<std::string>{"kDidStartServer", "kDidGetProfile", "kDidGetGoodsList"}));
  EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr);
  EXPECT_NE(user->getToken(), "20001.expired");
}

TEST_F(LoadingSceneTest, AWrongPasswordIsLeftForTheLobbyWhichShowsItsGuide) {
  // Code 101 stands for a wrong password. Unlike 102 it does not lead to a new account, but to a
  // record for the lobby.
  startServers("", {"--force-code", "login:101"});
  saveAccount("alice", "wrong-one");
  LoadingScene* scene = launch();
  ASSERT_TRUE(waitFor([&] { return scene->isLoaded(); }));
  // The record is read before the lobby comes up, because the lobby uses it up: getData() is null
  // again once guide 116 is shown.
  LoadingData* record = LoadingDataManager::sharedManager()->getData();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(text(record->getErrorKey()), "kRequestPasswordError");
  EXPECT_EQ(text(record->getTipsTitle()), "密码错误");
  EXPECT_EQ(text(record->getTipsMsg()), "主人～请输入正确的密码！");
  EXPECT_EQ(guidesOn(scene), 0);  // the launch screen shows no failure itself

  driver->stepSeconds(3.2f);  // the splash, then the fade
  ASSERT_EQ(runningName(), "HallScene");
  EXPECT_NE(guideOn(driver->runningScene(), 116), nullptr);
  EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr);
}

TEST_F(LoadingSceneTest, WithoutANetworkNoLoginIsTriedAndTheLobbyShowsTheNetworkErrorGuide) {
  bridge.answers.apnType = -1;
  LoadingScene* scene = launch();
  // True straight after launch() without a wait, since there is no login whose answer could be
  // awaited.
  EXPECT_TRUE(scene->isLoaded());
  EXPECT_EQ(recorder->count("kConnectedFailed"), 0);
  ASSERT_NE(LoadingDataManager::sharedManager()->getData(), nullptr);
  // The record names the lost connection, not kConnectedFailed, because no connection was tried.
  EXPECT_EQ(text(LoadingDataManager::sharedManager()->getData()->getErrorKey()),
            "kDidDisconnectServer");
  driver->stepSeconds(3.2f);
  ASSERT_EQ(runningName(), "HallScene");
  auto* hall = engine::as<KyScene>(driver->runningScene());
  ASSERT_NE(hall->getNetErrorLayer(), nullptr);
  EXPECT_EQ(hall->getNetErrorLayer()->getTag(), 108);
  EXPECT_EQ(recorder->count("kConnectedFailed"), 0);
}

TEST_F(LoadingSceneTest, NoBackOfficeEndsTheLaunchWithTheConnectFailureForTheLobby) {
  LoadingScene* scene = launch();  // the fixture's back office refuses
  // Here a network is reported, so the login is tried and its refusal comes in later; hence the
  // wait that the launch without a network does not need.
  ASSERT_TRUE(waitFor([&] { return scene->isLoaded(); }));
  ASSERT_NE(LoadingDataManager::sharedManager()->getData(), nullptr);
  EXPECT_EQ(text(LoadingDataManager::sharedManager()->getData()->getErrorKey()),
            "kConnectedFailed");
  driver->stepSeconds(3.2f);
  ASSERT_EQ(runningName(), "HallScene");
  EXPECT_NE(engine::as<KyScene>(driver->runningScene())->getNetErrorLayer(), nullptr);
}

TEST_F(LoadingSceneTest, AlreadyLoggedInTheLaunchEndsWithTheSplash) {
  // Set before launch(), so the screen finds nothing left to load and only the splash holds it
  // back.
  UserDataManager::sharedManager()->setIsLogin(true);
  LoadingScene* scene = launch();
  EXPECT_TRUE(scene->isLoaded());
  driver->stepSeconds(1.9f);
  EXPECT_EQ(driver->runningScene(), scene);
  // 1.9 s ended just short of the 2-second splash; 3.2 s in all cover the rest of it and the fade.
  driver->stepSeconds(1.3f);
  EXPECT_EQ(runningName(), "HallScene");
  EXPECT_EQ(stack(), (std::vector<int>{1}));
}

// Each failure of the login road is written for the lobby and ends the launch.
TEST_F(LoadingSceneTest, EveryFailureWritesItsRecordAndEndsTheLaunch) {
  // A null title or message means that the record must hold null there, while "" means an empty
  // string. kRequestSeatInvalid, for one, sets only the error key.
  struct Case {
    const char* name;
    const char* title;
    const char* message;
  };
  const Case cases[] = {
      {"kDidDisconnectServer", "断开连接", "请确认您的网络链接正常后，再确认重新链接。"},
      {"kRequestFailed", "网络错误", nullptr},
      {"kRequestSeatInvalid", nullptr, nullptr},
      {"kRequestRoomInvalid", nullptr, nullptr},
      {"kRequestPositionInvalid", nullptr, nullptr},
      {"kRequestHasOnlinePosition", "已有联机牌局", "请进入联机场继续打牌"},
      {"kRequestCompetitionInvalid", nullptr, nullptr},
      {"kRequestCompetitionNoAllow", "比赛不允许进入", ""},
      {"kRequestCompetitionExists", nullptr, nullptr},
      {"kRequestPasswordError", "密码错误", "主人～请输入正确的密码！"},
      {"kRequestUserNull", "用户名为空", "主人～请输入正确的账户！"},
      {"kRequestPasswordNull", "用户密码为空", "主人～请输入正确的密码！"},
      {"kLoginFailed", "登录失败", "请求重试"},
      {"kConnectedFailed", "连接失败", "请确认您的网络链接正常后，再确认重新链接。"},
  };
  UserDataManager::sharedManager()->setIsLogin(true);  // no login of its own
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared for each case, so that the record of the case before cannot pass for this one's.
    LoadingDataManager::sharedManager()->setData(nullptr);
    LoadingScene* scene = launch();
    // The record is checked right after this call with no step between, so the handler has to run
    // within the post itself.
    post(c.name);
    EXPECT_TRUE(scene->isLoaded());
    LoadingData* record = LoadingDataManager::sharedManager()->getData();
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(text(record->getErrorKey()), c.name);
    // Null is turned into the same "<null>" that text() gives.
    EXPECT_EQ(text(record->getTipsTitle()), c.title ? c.title : "<null>");
    EXPECT_EQ(text(record->getTipsMsg()), c.message ? c.message : "<null>");
    EXPECT_EQ(guidesOn(scene), 0);
  }
}

TEST_F(LoadingSceneTest, ARefusedOrExpiredTokenLogsInAgainWithoutARecord) {
  bridge.answers.apnType = -1;
  LoadingScene* scene = launch();
  // The launch without a network has just written its own record, which would make the null checks
  // below fail.
  LoadingDataManager::sharedManager()->setData(nullptr);
  for (const char* name : {"kRequestTokenInvalid", "kRequestTokenTimeout", "kRequestUserInvalid"}) {
    post(name);
    // Checked before any step: the new login fails only later, and that failure, kConnectedFailed,
    // does write a record.
    EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr) << name;
  }
  // Each retry went to the (refusing) back office.
  ASSERT_TRUE(waitFor([&] { return recorder->count("kConnectedFailed") >= 3; }));
  EXPECT_EQ(guidesOn(scene), 0);
}

}  // namespace
