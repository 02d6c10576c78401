// The scene base's reconnect policy and its answer to the shell's network
// reports, by posted notifications and over a refused loopback connection.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "engine/base/Dictionary.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "ui/KyAlertView.h"
#include "ui/KyLoginLayer.h"

namespace {

// A loopback port nobody listens on (bound once, then let go).
int refusedPort() {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port field is still zero from the value initialisation, so the system picks a free one.
  // The socket never listens, which is why a connect to that port is refused.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  // Reads back the port that was picked. It arrives in network byte order, hence the ntohs below.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

// The status must be an engine Integer: the scene ignores the same key with a String in it, as
// AReportWithoutAnIntegerStatusIsIgnored shows.
engine::Dictionary* networkReport(int status) {
  engine::Dictionary* report = engine::Dictionary::create();
  report->setObject(engine::Integer::create(status), "status");
  return report;
}

class KySceneReconnectTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    probe = show(ProbeScene::create());
  }

  // Plays a lost connection without a socket. The count is set before the post because the scene
  // chooses its answer by it: 1 retries silently, 2 arms the guide, or shows it if it was armed
  // already.
  void lose(int countBefore) {
    PomeloManager::DisconnectCount = countBefore;
    post("kDidDisconnectServer");
  }

  int networkErrorEvents() const {
    int count = 0;
    for (const auto& call : bridge.calls) {
      // The name is compared first, so at(0) is evaluated only for onEvent calls and other bridge
      // calls may have no arguments.
      if (call.name == "onEvent" && call.arguments.at(0) == "guide_networkerror") ++count;
    }
    return count;
  }

  ProbeScene* probe = nullptr;
};

TEST_F(KySceneReconnectTest, TheFirstLossIsRetriedSilently) {
  // A layer with another text is up beforehand, so the text check below fails if the loss leaves
  // that layer as it was.
  probe->showLoading(KyScene::visibleCentre(), false, "正在进入...");
  lose(1);
  EXPECT_TRUE(probe->isLoadingShown());
  EXPECT_EQ(loadingText(probe), "正在重新连接...");
  // A modal wait: the dimming backdrop is there.
  EXPECT_GT(probe->getLoadingLayer()->getChildrenCount(), 3u);
  EXPECT_EQ(guidesOn(probe), 0);
  // The retry does not reset the count. A refusal of that retry then arrives as 2, the value the
  // next test begins with.
  EXPECT_EQ(PomeloManager::DisconnectCount, 1);
}

TEST_F(KySceneReconnectTest, AFailedRetryArmsTheGuideAndTheNextLossShowsIt) {
  // At 2 the silent retry has failed as well. This loss shows nothing yet: it sets the flag and
  // puts the count back to 0.
  lose(2);
  EXPECT_EQ(guidesOn(probe), 0);
  EXPECT_TRUE(PomeloManager::NeedShowNetworkErrorGuide);
  EXPECT_EQ(PomeloManager::DisconnectCount, 0);

  // Same count, other result: the flag armed by the first loss now brings up guide 108.
  lose(2);
  KyGuideLayer* guide = probe->getNetErrorLayer();
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide, guideOn(probe, 108));
  EXPECT_FALSE(GuideDataManager::sharedManager()->guideDataWithID(108)->getNeedCancel());
  ASSERT_EQ(networkErrorEvents(), 1);
  // The label starts with the kind of connection and ends with the scene's name. A failed connect
  // reports 短连接 in the first place instead.
  EXPECT_EQ(bridge.last("onEvent")->arguments.at(1), "长连接_WIFI_unknown_ProbeScene");

  // Another loss while the guide is up shows no second one.
  lose(2);
  EXPECT_EQ(guidesOn(probe), 1);
  EXPECT_EQ(networkErrorEvents(), 1);

  // The connection is back: the guide goes.
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  // One notification has to clear both the guide and the loading layer put up just before it.
  post("kDidStartServer");
  EXPECT_EQ(probe->getNetErrorLayer(), nullptr);
  EXPECT_EQ(guidesOn(probe), 0);
  EXPECT_FALSE(probe->isLoadingShown());
}

TEST_F(KySceneReconnectTest, ARetryTakesTheGuideDown) {
  lose(2);
  lose(2);
  ASSERT_NE(probe->getNetErrorLayer(), nullptr);
  // A count of 1 takes the retry path even with the guide up, so the guide gives way to the
  // loading layer.
  lose(1);
  EXPECT_EQ(probe->getNetErrorLayer(), nullptr);
  EXPECT_EQ(guidesOn(probe), 0);
  EXPECT_EQ(loadingText(probe), "正在重新连接...");
}

TEST_F(KySceneReconnectTest, InTheLobbyTheGuideCanBeClosedAndWithoutSinglePlayItIsTheOtherOne) {
  // The setting has to be on disk before reloadConfig reads it. With single play off the guide is
  // 109 instead of 108.
  folder.write("config_normal/config.json", R"({"open_alone_scene": false})");
  SettingDataManager::sharedManager()->reloadConfig();
  auto* hall = show(ProbeScene::create("HallScene"));
  PomeloManager::NeedShowNetworkErrorGuide = true;
  // With the flag set by hand, a count of 0 is enough: the guide comes without a retry before it.
  lose(0);
  ASSERT_NE(hall->getNetErrorLayer(), nullptr);
  EXPECT_EQ(hall->getNetErrorLayer()->getTag(), 109);
  EXPECT_TRUE(GuideDataManager::sharedManager()->guideDataWithID(109)->getNeedCancel());
}

TEST_F(KySceneReconnectTest, TheSinglePlayerTableOnlyHidesItsLoadingLayer) {
  auto* table = show(ProbeScene::create("AloneSeatScene"));
  PomeloManager::NeedShowNetworkErrorGuide = true;
  for (const char* name : {"kDidDisconnectServer", "kConnectedFailed"}) {
    table->showLoading(KyScene::visibleCentre(), true, "x");
    // In another scene a loss at count 1 would start a retry and the armed flag would allow the
    // guide. Here neither may happen, so the loading layer must be gone and the count still 1.
    PomeloManager::DisconnectCount = 1;
    post(name);
    EXPECT_FALSE(table->isLoadingShown()) << name;
    EXPECT_EQ(guidesOn(table), 0) << name;
    EXPECT_EQ(PomeloManager::DisconnectCount, 1) << name;
  }
}

TEST_F(KySceneReconnectTest, AFailedConnectShowsTheGuideAtOnceAndLeavesTheCountAlone) {
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  // Unlike a loss, a failed connect neither reads this 1 as a reason to retry nor changes it, and
  // it shows the guide without arming the flag.
  PomeloManager::DisconnectCount = 1;
  post("kConnectedFailed");
  EXPECT_FALSE(probe->isLoadingShown());
  ASSERT_NE(probe->getNetErrorLayer(), nullptr);
  EXPECT_EQ(bridge.last("onEvent")->arguments.at(1), "短连接_WIFI_unknown_ProbeScene");
  EXPECT_EQ(PomeloManager::DisconnectCount, 1);
  EXPECT_FALSE(PomeloManager::NeedShowNetworkErrorGuide);
  // A second failure finds the guide up and adds no other.
  post("kConnectedFailed");
  EXPECT_EQ(guidesOn(probe), 1);
}

TEST_F(KySceneReconnectTest, ClosingTheGuideForgetsIt) {
  post("kConnectedFailed");
  KyGuideLayer* guide = probe->getNetErrorLayer();
  ASSERT_NE(guide, nullptr);
  // Called on the scene directly instead of by a tap, so the scene's own handling is checked: the
  // guide leaves the children and the pointer returns to null.
  probe->guideCancelOnClick(guide);
  EXPECT_EQ(probe->getNetErrorLayer(), nullptr);
  EXPECT_EQ(guidesOn(probe), 0);
}

TEST_F(KySceneReconnectTest, TheConnectionBackTakesTheLoginDialogDownToo) {
  probe->showLoginLayer();
  KyLoginLayer* dialog = probe->getLoginLayer();
  ASSERT_NE(dialog, nullptr);
  // Asking again while the dialog is up keeps the same object.
  probe->showLoginLayer();
  EXPECT_EQ(probe->getLoginLayer(), dialog);
  post("kDidStartServer");
  EXPECT_EQ(probe->getLoginLayer(), nullptr);
  EXPECT_EQ(dialog->getParent(), nullptr);
}

// ------------------------------------------------------------ network reports

TEST_F(KySceneReconnectTest, TheFirstNetworkReportIsOnlyNoted) {
  post("network_status", networkReport(-1));
  EXPECT_EQ(KyScene::lastNetworkStatus, -1);
  EXPECT_TRUE(KyScene::networkReported);
  EXPECT_FALSE(probe->isLoadingShown());

  // Every later one, changed or not, logs in again on a network.
  post("network_status", networkReport(2));
  EXPECT_EQ(loadingText(probe), "正在切换网络...");
  probe->hideLoading();
  // The status is the same 2, and hideLoading has removed the earlier layer, so the text can only
  // come from this report.
  post("network_status", networkReport(2));
  EXPECT_EQ(loadingText(probe), "正在切换网络...");
  EXPECT_EQ(KyScene::lastNetworkStatus, 2);
}

TEST_F(KySceneReconnectTest, NoNetworkIsSaidAndNotRetried) {
  // Uses up the first report, which is only noted, so that the 0 below is handled as a later one.
  post("network_status", networkReport(1));
  post("kConnectedFailed");
  ASSERT_NE(probe->getNetErrorLayer(), nullptr);
  // Status 0 starts no login and leaves the guide standing; the player gets an alert instead.
  post("network_status", networkReport(0));
  EXPECT_FALSE(probe->isLoadingShown());
  EXPECT_NE(probe->getNetErrorLayer(), nullptr);
  bool said = false;
  for (engine::Node* child : probe->getChildren()) {
    // The alert is looked for by type and text among the children; the cast gives null for the
    // other nodes.
    auto* alert = engine::as<KyAlertView>(child);
    if (alert && alert->getDetail()->getString() == "无网络") said = true;
  }
  EXPECT_TRUE(said);
  EXPECT_EQ(KyScene::lastNetworkStatus, 0);
}

TEST_F(KySceneReconnectTest, AReportWithoutAnIntegerStatusIsIgnored) {
  engine::Dictionary* text = engine::Dictionary::create();
  text->setObject(engine::String::create("1"), "status");
  // Three malformed reports: no object, a dictionary whose status is a String, and a bare Integer
  // without a dictionary. The casts give the braced list one element type.
  for (engine::Ref* object : {static_cast<engine::Ref*>(nullptr), static_cast<engine::Ref*>(text),
                              static_cast<engine::Ref*>(engine::Integer::create(1))}) {
    post("network_status", object);
  }
  // Still false, so the next well-formed report would count as the first.
  EXPECT_FALSE(KyScene::networkReported);
  EXPECT_FALSE(probe->isLoadingShown());
}

// ------------------------------------------------------------ a refused connection

// The connector refuses: every attempt fails at once, "kDidDisconnectServer"
// arrives with the count grown, and the policy retries once, then arms the
// guide, then retries once more and shows it.
TEST_F(KySceneReconnectTest, ARefusedConnectionIsRetriedOnceThenGuided) {
  // The account and connector fields are filled in before loginAgain, which then tries the refused
  // port on loopback.
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUid("20001");
  user->setUserID("alice");
  user->setPassword("secret-1");
  user->setToken("20001.token");
  user->setTokenTimeVal(0);
  user->setTokenStartTime(0);
  user->setConnectorHost("127.0.0.1");
  user->setConnectorPort(std::to_string(refusedPort()));
  user->saveUserInfo();

  int losses = 0;
  // The node serves only as the observer's key. The lambda holds losses by reference, so the
  // observer is removed before the test returns.
  engine::RefPtr<engine::Node> listener(engine::Node::create());
  engine::NotificationCenter::getInstance()->addObserver(
      listener.get(), [&](engine::Ref*) { ++losses; }, "kDidDisconnectServer");

  user->loginAgain();
  // The refusal, then the silent retry and its refusal.
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return losses >= 2; }));
  // Waiting a little longer gives a surplus third attempt time to show up; the count must still be
  // exactly 2.
  MainThreadPump::stepFor(0.2f);
  EXPECT_EQ(losses, 2);
  EXPECT_EQ(guidesOn(probe), 0);
  EXPECT_TRUE(PomeloManager::NeedShowNetworkErrorGuide);
  EXPECT_EQ(PomeloManager::DisconnectCount, 0);
  EXPECT_FALSE(probe->isLoadingShown());

  // The first round went 1, 2, then back to 0 with the flag armed. This one goes 1 (silent retry),
  // then 2, and now the guide appears.
  user->loginAgain();
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return losses >= 4; }));
  MainThreadPump::stepFor(0.2f);
  EXPECT_EQ(losses, 4);
  EXPECT_NE(probe->getNetErrorLayer(), nullptr);
  EXPECT_EQ(guidesOn(probe), 1);
  engine::NotificationCenter::getInstance()->removeAllObservers(listener.get());
}

}  // namespace
