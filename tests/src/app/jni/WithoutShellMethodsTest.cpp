// Runs against the stand-in without methods (MAHJONG_JNI_STANDIN=bare, which
// ctest sets for this suite): every operation finds its method missing.
#include <gtest/gtest.h>

#include "app/AndroidAppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "tests/src/app/jni/JavaVMHarness.h"

namespace {

class WithoutShellMethods : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test uses the null env.
    if (!JavaVMHarness::bareStandIn()) GTEST_SKIP() << "needs MAHJONG_JNI_STANDIN=bare";
    env = JavaVMHarness::env();
  }
  JNIEnv* env = nullptr;
  AndroidAppMiddleLayer bridge;
};

// Neutral means false, 0 or an empty text. Two operations differ: getServiceCall() falls back to
// the configured number and getBestDomain() still names a line, so their callers get something
// usable.
TEST_F(WithoutShellMethods, EveryOperationGivesItsNeutralValueAndMakesNoCall) {
  EXPECT_FALSE(bridge.hasAlipay());
  EXPECT_FALSE(bridge.hasWeChat());
  EXPECT_FALSE(bridge.shareText2WX("t", 0));
  EXPECT_FALSE(bridge.shareImage2WX("p", 0));
  EXPECT_FALSE(bridge.shareWeb2WX("u", "t", "d", "i", 0));
  EXPECT_EQ(bridge.version(), "");
  EXPECT_FALSE(bridge.checkInstall("p"));
  EXPECT_EQ(bridge.getOperator(), 0);
  EXPECT_FALSE(bridge.isBlackListed());
  EXPECT_EQ(bridge.getModel(), "");
  // Compared with the shared settings instead of a fixed text, so the test holds for whichever
  // number is configured.
  EXPECT_EQ(bridge.getServiceCall(), DeploymentSettings::shared().serviceNumber);
  EXPECT_EQ(bridge.getAPNType(), 0);
  EXPECT_FALSE(bridge.needConfirm());
  // Network type 0 (the missing method's answer) counts as Wi-Fi.
  EXPECT_EQ(bridge.getBestDomain(), "电信线路");
  EXPECT_EQ(bridge.getAnnouncement(), "");
  EXPECT_FALSE(bridge.showAd());
  EXPECT_FALSE(bridge.showCancel());
  EXPECT_FALSE(bridge.isCMGame());
  EXPECT_FALSE(bridge.isShowCharge());
  EXPECT_FALSE(bridge.isDoubleQuickCharge());
  EXPECT_EQ(bridge.getChannelID(), 0);
  EXPECT_FALSE(bridge.payByAlipay("u", "g", "t", 100, "n", 1.0f));
  EXPECT_FALSE(bridge.payBySMS("u", "g", 100));
  EXPECT_FALSE(bridge.payBySMS("u", "g", 100, 1));
  EXPECT_FALSE(bridge.payBySMS("u", "g", 100, 1, "s", "w"));
  EXPECT_FALSE(bridge.payByPrecard("p", "u", "g", 50, "n", "pw", "t"));
  EXPECT_FALSE(bridge.payByBankcard("p", "u", "g", "t", 100));
  EXPECT_FALSE(bridge.payByCreditcard("p", "u", "g", "t", 100));
  EXPECT_FALSE(bridge.save2SD("k", "v"));
  EXPECT_EQ(bridge.readFromSD("k"), "");
  // A failed JNI method lookup leaves a NoSuchMethodError pending, and most JNI calls are not
  // allowed until it is cleared. A pending exception stays until then, so one check at the end
  // covers the lookups above.
  EXPECT_FALSE(env->ExceptionCheck());
}

// These return nothing to compare. What counts is that each call comes back although its method is
// missing, overloads included, and that no Java exception is left pending for the next JNI call.
TEST_F(WithoutShellMethods, OperationsWithoutAResultDoNothing) {
  bridge.onEnter("p");
  bridge.onExit("p");
  bridge.onEvent("i");
  bridge.onEvent("i", 2);
  bridge.onEvent("i", "l");
  bridge.onEvent("i", "l", 2);
  bridge.onEventBegin("i");
  bridge.onEventBegin("i", "l");
  bridge.onEventEnd("i");
  bridge.onEventEnd("i", "l");
  bridge.pay(1, "i", 1, 1, 1);
  bridge.buy("i", 1, 1);
  bridge.absorb("i", 1, 1);
  bridge.bonus(1.0, 1);
  bridge.bonus("i", 1, 1, 1);
  bridge.vibrate(1);
  bridge.checkUpdate();
  bridge.checkUpdate("u");
  bridge.download("u", "t");
  bridge.addAlias("a");
  bridge.addTag("t");
  bridge.callService();
  bridge.showWebView("u", 0, 0, 1, 1);
  bridge.updateURL("u");
  bridge.removeWebView();
  EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
