/*
 * Checks the bridge between the game and the shell around it at three levels. The plain base class
 * is called directly to pin the answer it gives when no shell overrides it. A small subclass then
 * overrides one analytics overload to show that the shorter ones end up there. Last, a recording
 * double is put in the global pointer the game calls through, and its log and canned answers are
 * read back. That pointer is shared by the whole process, so it has to be null before the double
 * is installed and again after its scope.
 */
#include <gtest/gtest.h>

#include "app/AppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameApplication.h"
#include "tests/support/RecordingAppMiddleLayer.h"

namespace {

TEST(AppMiddleLayerTest, DefaultsLetTheSystemRunWithoutAShell) {
  AppMiddleLayer base;
  base.onEnter("HallScene");
  base.onEvent("id");
  base.onEvent("id", 2);
  base.onEvent("id", "label");
  base.pay(6.0, "gold", 1, 6.0, 1);
  EXPECT_FALSE(base.hasAlipay());
  EXPECT_FALSE(base.hasWeChat());
  EXPECT_FALSE(base.shareText2WX("t", 0));
  EXPECT_FALSE(base.shareImage2WX("p", 1));
  EXPECT_FALSE(base.shareWeb2WX("u", "t", "d", "i", 0));
  EXPECT_EQ(base.version(), "1.0");
  EXPECT_FALSE(base.checkInstall("pkg"));
  EXPECT_EQ(base.getOperator(), 0);
  EXPECT_FALSE(base.isBlackListed());
  EXPECT_EQ(base.getModel(), "");
  // The one default here taken from the deployment settings, so it is compared with the shared
  // instance rather than a literal that a settings change would break.
  EXPECT_EQ(base.getServiceCall(), DeploymentSettings::shared().serviceNumber);
  EXPECT_EQ(base.getAPNType(), 0);
  EXPECT_TRUE(base.needConfirm());
  EXPECT_EQ(base.getBestDomain(), "");
  EXPECT_EQ(base.getAnnouncement(), "");
  EXPECT_TRUE(base.showAd());
  EXPECT_FALSE(base.showCancel());
  EXPECT_FALSE(base.isCMGame());
  EXPECT_FALSE(base.isShowCharge());
  EXPECT_TRUE(base.isDoubleQuickCharge());
  EXPECT_EQ(base.getChannelID(), 0);
  EXPECT_FALSE(base.payByAlipay("u", "g", "t", 600, "n", 0.9f));
  EXPECT_FALSE(base.payBySMS("u", "g", 600));
  EXPECT_FALSE(base.payBySMS("u", "g", 600, 1));
  EXPECT_FALSE(base.payBySMS("u", "g", 600, 1, "s", "w"));
  EXPECT_FALSE(base.payByPrecard("p", "u", "g", 10, "n", "pw", "t"));
  EXPECT_FALSE(base.payByBankcard("p", "u", "g", "t", 600));
  EXPECT_FALSE(base.payByCreditcard("p", "u", "g", "t", 600));
  EXPECT_FALSE(base.payByPurchase("product"));
  // The base reports a successful save yet keeps nothing: reading the same key back gives an empty
  // string.
  EXPECT_TRUE(base.save2SD("kUserIDKey", "player"));
  EXPECT_EQ(base.readFromSD("kUserIDKey"), "");
}

// A shell that reports only the fullest analytics call.
class FullestEventOnly : public AppMiddleLayer {
 public:
  using AppMiddleLayer::onEvent;
  // A null label is written as <null>, so a call without a label can be told from one with an
  // empty label.
  void onEvent(const char* id, const char* label, int count) override {
    seen.push_back(std::string(id) + "|" + (label ? label : "<null>") + "|" +
                   std::to_string(count));
  }
  std::vector<std::string> seen;
};

TEST(AppMiddleLayerTest, ShorterEventsForwardToTheFullest) {
  FullestEventOnly shell;
  // Calls go through a base reference, as the game makes them, so the forwarding overloads of the
  // base run and reach the override by virtual dispatch. A missing count arrives as 1 and a
  // missing label as null.
  AppMiddleLayer& bridge = shell;
  bridge.onEvent("login");
  bridge.onEvent("login", 3);
  bridge.onEvent("login", "WIFI");
  bridge.onEvent("login", "WIFI", 4);
  EXPECT_EQ(shell.seen, (std::vector<std::string>{"login|<null>|1", "login|<null>|3",
                                                  "login|WIFI|1", "login|WIFI|4"}));
}

TEST(AppMiddleLayerTest, RecordingDoubleInstallsItselfForItsLifetime) {
  ASSERT_EQ(GameApplication::appMiddleLayer, nullptr);
  {
    RecordingAppMiddleLayer recording;
    recording.install();
    ASSERT_EQ(GameApplication::appMiddleLayer, &recording);
    GameApplication::appMiddleLayer->onEvent("store_item", "金币");
    // Set after installing: the double reads its answers at the time of the call, so a test can
    // change them midway.
    recording.answers.apnType = -1;
    EXPECT_EQ(GameApplication::appMiddleLayer->getAPNType(), -1);
    EXPECT_TRUE(GameApplication::appMiddleLayer->save2SD("k", "v"));
    EXPECT_EQ(GameApplication::appMiddleLayer->readFromSD("k"), "v");
    ASSERT_NE(recording.last("onEvent"), nullptr);
    // The call gave two arguments, but three are recorded, because the missing count was filled in
    // as 1 on the way.
    EXPECT_EQ(recording.last("onEvent")->arguments,
              (std::vector<std::string>{"store_item", "金币", "1"}));
    EXPECT_EQ(recording.count("getAPNType"), 1);
    EXPECT_EQ(recording.names(),
              (std::vector<std::string>{"onEvent", "getAPNType", "save2SD", "readFromSD"}));
  }
  // Leaving the block destroyed the double, which must take its own pointer out; otherwise later
  // tests would call a dead object.
  EXPECT_EQ(GameApplication::appMiddleLayer, nullptr);
}

}  // namespace
