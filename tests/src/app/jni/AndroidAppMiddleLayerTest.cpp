#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/AndroidAppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "tests/src/app/jni/JavaVMHarness.h"

namespace {

using Calls = std::vector<StandIn::Call>;
// Stands in a recorded call for an argument that was null, so that null and an empty text compare
// as different.
const std::string N = StandIn::kNull;
// The two emoji lie outside the Basic Multilingual Plane: four bytes each in UTF-8, a surrogate
// pair in Java. JNI's own modified UTF-8 encodes such characters differently, so a bridge that
// used NewStringUTF on this text directly would not bring it across intact.
const std::string kChinese = "大厅·对局 🀄😀";

class AndroidBridge : public testing::Test {
 protected:
  // The VM has to run before the reset, because the reset is itself a Java call.
  void SetUp() override {
    JavaVMHarness::env();
    StandIn::reset();
  }
  // An exception left pending makes most further JNI calls invalid, so no operation may leave one
  // behind, whatever the test itself looked at.
  void TearDown() override { EXPECT_FALSE(JavaVMHarness::env()->ExceptionCheck()); }

  AndroidAppMiddleLayer bridge;
};

// One operation without a result. It runs through the AppMiddleLayer interface, so overloads and
// default arguments are picked as the game's callers get them. The expected calls are a list
// because an operation may make several Java calls or none.
struct VoidCase {
  const char* what;
  std::function<void(AppMiddleLayer&)> run;
  Calls expected;
};

TEST_F(AndroidBridge, EveryOperationWithoutAResultCallsItsMethodWithItsArguments) {
  // The shorter onEvent forms all reach one Java method, with a null label and a count of 1 filled
  // in, while onEventBegin and onEventEnd without a label pass just the id. showWebView cuts its
  // floats to whole numbers, so 10.7 arrives as 10 and 300.9 as 300, and it sets the address by a
  // second call on a newly fetched instance. An empty list means the operation must not reach
  // Java.
  const std::vector<VoidCase> cases = {
      {"onEnter", [](AppMiddleLayer& b) { b.onEnter("大厅"); }, {{"onEnter", "大厅"}}},
      {"onExit", [](AppMiddleLayer& b) { b.onExit("hall"); }, {{"onExit", "hall"}}},
      {"onEvent(id)",
       [](AppMiddleLayer& b) { b.onEvent("login"); },
       {{"onEvent", "login", N, "1"}}},
      {"onEvent(id, count)",
       [](AppMiddleLayer& b) { b.onEvent("login", 3); },
       {{"onEvent", "login", N, "3"}}},
      {"onEvent(id, label)",
       [](AppMiddleLayer& b) { b.onEvent("login", "qq"); },
       {{"onEvent", "login", "qq", "1"}}},
      {"onEvent(id, label, count)",
       [](AppMiddleLayer& b) { b.onEvent("task", "每日", 7); },
       {{"onEvent", "task", "每日", "7"}}},
      {"onEventBegin(id)",
       [](AppMiddleLayer& b) { b.onEventBegin("load"); },
       {{"onEventBegin", "load"}}},
      {"onEventBegin(id, label)",
       [](AppMiddleLayer& b) { b.onEventBegin("load", "hall"); },
       {{"onEventBegin", "load", "hall"}}},
      {"onEventEnd(id)", [](AppMiddleLayer& b) { b.onEventEnd("load"); }, {{"onEventEnd", "load"}}},
      {"onEventEnd(id, label)",
       [](AppMiddleLayer& b) { b.onEventEnd("load", "hall"); },
       {{"onEventEnd", "load", "hall"}}},
      {"pay",
       [](AppMiddleLayer& b) { b.pay(6.5, "金币", 2, 3.25, 21); },
       {{"onPay", "6.5", "金币", "2", "3.25", "21"}}},
      {"buy", [](AppMiddleLayer& b) { b.buy("prop", 3, 1.5); }, {{"onBuy", "prop", "3", "1.5"}}},
      {"absorb",
       [](AppMiddleLayer& b) { b.absorb("prop", 1, 2.0); },
       {{"onAbsorb", "prop", "1", "2.0"}}},
      {"bonus(amount, source)",
       [](AppMiddleLayer& b) { b.bonus(100.0, 2); },
       {{"onBonus", "100.0", "2"}}},
      {"bonus(item, ...)",
       [](AppMiddleLayer& b) { b.bonus("box", 1, 2.5, 3); },
       {{"onBonus", "box", "1", "2.5", "3"}}},
      {"vibrate", [](AppMiddleLayer& b) { b.vibrate(200); }, {{"vibrate", "200"}}},
      {"screenBrightness", [](AppMiddleLayer& b) { b.screenBrightness(80); }, {}},
      {"checkUpdate()", [](AppMiddleLayer& b) { b.checkUpdate(); }, {{"forceUpdate"}}},
      {"checkUpdate(url)",
       [](AppMiddleLayer& b) { b.checkUpdate("http://u/1.apk"); },
       {{"checkUpdate", "http://u/1.apk"}}},
      {"download",
       [](AppMiddleLayer& b) { b.download("http://d/p.zip", "方言包"); },
       {{"download", "http://d/p.zip", "方言包"}}},
      {"addAlias", [](AppMiddleLayer& b) { b.addAlias("10086"); }, {{"addAlias", "10086"}}},
      {"addTag", [](AppMiddleLayer& b) { b.addTag("vip"); }, {{"addTag", "vip"}}},
      {"callService", [](AppMiddleLayer& b) { b.callService(); }, {{"callService"}}},
      {"showWebView",
       [](AppMiddleLayer& b) { b.showWebView("http://w/", 10.7f, 20.2f, 300.9f, 200.5f); },
       {{"getInstance"},
        {"displayWebView", "10", "20", "300", "200", "false"},
        {"getInstance"},
        {"updateURL", "http://w/"}}},
      {"updateURL",
       [](AppMiddleLayer& b) { b.updateURL("http://w/2"); },
       {{"getInstance"}, {"updateURL", "http://w/2"}}},
      {"removeWebView",
       [](AppMiddleLayer& b) { b.removeWebView(); },
       {{"getInstance"}, {"removeWebView"}}},
      {"requestAllProduct", [](AppMiddleLayer& b) { b.requestAllProduct(nullptr); }, {}},
      {"initAllGoods", [](AppMiddleLayer& b) { b.initAllGoods(nullptr); }, {}},
  };
  for (const VoidCase& c : cases) {
    c.run(bridge);
    // A call too many fails here as well as a missing one, since the whole list is compared.
    EXPECT_EQ(StandIn::takeCalls(), c.expected) << c.what;
  }
}

// One operation with a flag as its result. It makes exactly one Java call, whose first text is
// also the method name for which the test sets the answer.
struct BoolCase {
  const char* what;
  std::function<bool(AppMiddleLayer&)> run;
  StandIn::Call expected;
};

TEST_F(AndroidBridge, EveryOperationWithAFlagAnswersTheShellsFlagExactly) {
  // payBySMS shows the values filled in for arguments left out: a count of 1 and two null texts.
  // The Alipay price is the amount times the discount, cut to a whole number: 999 at 0.5 is 499.5
  // and arrives as 499.
  const std::vector<BoolCase> cases = {
      {"hasAlipay", [](AppMiddleLayer& b) { return b.hasAlipay(); }, {"hasAlipay"}},
      {"hasWeChat", [](AppMiddleLayer& b) { return b.hasWeChat(); }, {"hasWeChat"}},
      {"shareText2WX",
       [](AppMiddleLayer& b) { return b.shareText2WX("好牌", 1); },
       {"shareText2WX", "好牌", "1"}},
      {"shareImage2WX",
       [](AppMiddleLayer& b) { return b.shareImage2WX("/w/screen001.png", 0); },
       {"shareImage2WX", "/w/screen001.png", "0"}},
      {"shareWeb2WX",
       [](AppMiddleLayer& b) { return b.shareWeb2WX("http://s/", "标题", "描述", "/i.png", 1); },
       {"shareWeb2WX", "http://s/", "标题", "描述", "/i.png", "1"}},
      {"checkInstall",
       [](AppMiddleLayer& b) { return b.checkInstall("com.x.y"); },
       {"checkInstall", "com.x.y"}},
      {"isBlackListed", [](AppMiddleLayer& b) { return b.isBlackListed(); }, {"isBlackListed"}},
      {"needConfirm", [](AppMiddleLayer& b) { return b.needConfirm(); }, {"needConfirm"}},
      {"showAd", [](AppMiddleLayer& b) { return b.showAd(); }, {"showAd"}},
      {"showCancel", [](AppMiddleLayer& b) { return b.showCancel(); }, {"showCancel"}},
      {"isCMGame", [](AppMiddleLayer& b) { return b.isCMGame(); }, {"isCMGame"}},
      {"isShowCharge", [](AppMiddleLayer& b) { return b.isShowCharge(); }, {"isShowCharge"}},
      {"isDoubleQuickCharge",
       [](AppMiddleLayer& b) { return b.isDoubleQuickCharge(); },
       {"isDoubleQuickCharge"}},
      {"payByAlipay 1000 at 0.95",
       [](AppMiddleLayer& b) {
         // This price depends on float arithmetic. 0.95f is slightly less than 0.95, and the float
         // product with 1000 rounds to exactly 950. Computed in double it would be 949.99998 and
         // be cut to 949.
         return b.payByAlipay("u1", "g1", "金币", 1000, "http://n/", 0.95f);
       },
       {"payByAlipay", "u1", "g1", "金币", "950", "http://n/"}},
      {"payByAlipay 999 at 0.5",
       [](AppMiddleLayer& b) { return b.payByAlipay("u1", "g1", "t", 999, "http://n/", 0.5f); },
       {"payByAlipay", "u1", "g1", "t", "499", "http://n/"}},
      {"payBySMS(3)",
       [](AppMiddleLayer& b) { return b.payBySMS("u1", "g2", 600); },
       {"payBySMS", "u1", "g2", "600", "1", N, N}},
      {"payBySMS(4)",
       [](AppMiddleLayer& b) { return b.payBySMS("u1", "g2", 600, 2); },
       {"payBySMS", "u1", "g2", "600", "2", N, N}},
      {"payBySMS(6)",
       [](AppMiddleLayer& b) { return b.payBySMS("u1", "g2", 600, 2, "s", "w"); },
       {"payBySMS", "u1", "g2", "600", "2", "s", "w"}},
      {"payByPrecard",
       [](AppMiddleLayer& b) {
         return b.payByPrecard("http://p/", "u1", "g3", 50, "1234", "卡密", "移动");
       },
       {"payByPrecard", "http://p/", "u1", "g3", "50", "1234", "卡密", "移动"}},
      {"payByBankcard",
       [](AppMiddleLayer& b) { return b.payByBankcard("http://b/", "u1", "g4", "礼包", 3000); },
       {"payByBankcard", "http://b/", "u1", "g4", "礼包", "3000"}},
      {"payByCreditcard",
       [](AppMiddleLayer& b) { return b.payByCreditcard("http://c/", "u1", "g5", "礼包", 800); },
       {"payByCreditcard", "http://c/", "u1", "g5", "礼包", "800"}},
      {"save2SD",
       [](AppMiddleLayer& b) { return b.save2SD("kUserIDKey", "玩家😀"); },
       {"save2SD", "kUserIDKey", "玩家😀"}},
  };
  for (const BoolCase& c : cases) {
    const std::string& method = c.expected.front();
    // Both answers are tried, because an operation that ignored Java and returned a constant would
    // pass with one of them.
    StandIn::answerBoolean(method.c_str(), true);
    EXPECT_EQ(c.run(bridge), true) << c.what;
    StandIn::answerBoolean(method.c_str(), false);
    EXPECT_EQ(c.run(bridge), false) << c.what;
    // The two runs must have made the same call, so the answer has no influence on the arguments.
    EXPECT_EQ(StandIn::takeCalls(), Calls({c.expected, c.expected})) << c.what;
  }
}

TEST_F(AndroidBridge, InAppPurchaseKeepsTheInterfacesAnswerAndCallsNothing) {
  // The false must come without any Java call, which the empty record on the next line proves.
  EXPECT_FALSE(bridge.payByPurchase("gold_6"));
  EXPECT_TRUE(StandIn::takeCalls().empty());
}

TEST_F(AndroidBridge, NumbersComeBackAsTheyAre) {
  // The first text of each pair is the Java method as well as the name shown on failure.
  const std::vector<std::pair<const char*, std::function<int(AppMiddleLayer&)>>> cases = {
      {"getOperator", [](AppMiddleLayer& b) { return b.getOperator(); }},
      {"getAPNType", [](AppMiddleLayer& b) { return b.getAPNType(); }},
      {"getChannelID", [](AppMiddleLayer& b) { return b.getChannelID(); }},
  };
  for (const auto& [method, run] : cases) {
    EXPECT_EQ(run(bridge), 0) << method;
    // -1 and the largest int show that nothing is clamped, narrowed or taken for an error on the
    // way back.
    for (int value : {-1, 3, 2147483647}) {
      StandIn::answerInt(method, value);
      EXPECT_EQ(run(bridge), value) << method;
    }
    // One call before an answer was set and one for each of the three values.
    EXPECT_EQ(StandIn::takeCalls().size(), 4u) << method;
  }
}

TEST_F(AndroidBridge, TextsComeBackAsUtf8AndNullOrEmptyAsEmpty) {
  // The whole call is kept here, not just the name, because readFromSD also has to pass its key,
  // emoji included.
  const std::vector<std::pair<StandIn::Call, std::function<std::string(AppMiddleLayer&)>>> cases = {
      {{"version"}, [](AppMiddleLayer& b) { return b.version(); }},
      {{"getModel"}, [](AppMiddleLayer& b) { return b.getModel(); }},
      {{"getAnnouncement"}, [](AppMiddleLayer& b) { return b.getAnnouncement(); }},
      {{"readFromSD", "kTokenKey😀"}, [](AppMiddleLayer& b) { return b.readFromSD("kTokenKey😀"); }},
  };
  for (const auto& [call, run] : cases) {
    const char* method = call.front().c_str();
    // Three rounds: no answer set, an empty text, then real text. The first two must look the same
    // to the caller.
    EXPECT_EQ(run(bridge), "") << method;
    StandIn::answerText(method, "");
    EXPECT_EQ(run(bridge), "") << method;
    StandIn::answerText(method, kChinese);
    EXPECT_EQ(run(bridge), kChinese) << method;
    EXPECT_EQ(StandIn::takeCalls(), Calls({call, call, call})) << method;
  }
}

TEST_F(AndroidBridge, ServiceNumberFallsBackToTheDeploymentsWhenTheShellHasNone) {
  // Without an answer from Java the number comes from DeploymentSettings. Java is still asked
  // first, as the recorded calls below show.
  EXPECT_EQ(bridge.getServiceCall(), DeploymentSettings::shared().serviceNumber);
  StandIn::answerText("getServiceCall", "400-123-4567");
  // The new answer shows up at once, so the fallback of the first call was not kept.
  EXPECT_EQ(bridge.getServiceCall(), "400-123-4567");
  EXPECT_EQ(StandIn::takeCalls(), Calls({{"getServiceCall"}, {"getServiceCall"}}));
}

TEST_F(AndroidBridge, ChineseTextAndEmojiReachTheShellUnchanged) {
  bridge.onEvent(kChinese.c_str(), kChinese.c_str(), 1);
  bridge.updateURL("http://w/?q=麻将😀");
  EXPECT_EQ(StandIn::takeCalls(), Calls({{"onEvent", kChinese, kChinese, "1"},
                                         {"getInstance"},
                                         {"updateURL", "http://w/?q=麻将😀"}}));
}

TEST_F(AndroidBridge, NullTextsReachTheShellAsNull) {
  // A null pointer must arrive as a Java null, not as an empty string.
  bridge.onEnter(nullptr);
  bridge.download(nullptr, "x");
  EXPECT_EQ(StandIn::takeCalls(), Calls({{"onEnter", N}, {"download", N, "x"}}));
}

TEST_F(AndroidBridge, BestDomainFollowsTheNetworkAndTheOperator) {
  // Networks 0 and 1 give the same line whatever the operator, and -1 gives an empty text. Only
  // networks 2 and 3 ask for the operator: 2 and 3 have their own lines, and the other values
  // tried, 0 and 1, share one. So network 3 with operator 3 makes two calls, while network 0 with
  // operator 2 makes one.
  struct Case {
    int network;
    int carrier;
    const char* domain;
    Calls calls;
  } cases[] = {
      {-1, 2, "", {{"getAPNType"}}},
      {0, 2, "电信线路", {{"getAPNType"}}},
      {1, 1, "电信线路", {{"getAPNType"}}},
      {2, 2, "联通线路", {{"getAPNType"}, {"getOperator"}}},
      {3, 3, "电信线路", {{"getAPNType"}, {"getOperator"}}},
      {2, 1, "移动线路", {{"getAPNType"}, {"getOperator"}}},
      {3, 0, "移动线路", {{"getAPNType"}, {"getOperator"}}},
  };
  for (const Case& c : cases) {
    StandIn::answerInt("getAPNType", c.network);
    // The operator is answered in every case, even where it must not be asked. The recorded calls
    // then tell whether it was.
    StandIn::answerInt("getOperator", c.carrier);
    EXPECT_EQ(bridge.getBestDomain(), c.domain) << c.network << " " << c.carrier;
    EXPECT_EQ(StandIn::takeCalls(), c.calls) << c.network << " " << c.carrier;
  }
}

TEST_F(AndroidBridge, AMethodThatThrowsGivesTheNeutralValueAndLeavesNothingPending) {
  for (const char* method : {"hasAlipay", "getChannelID", "readFromSD", "onEnter", "updateURL"}) {
    StandIn::throwFrom(method);
  }
  // These answers differ from the neutral values, so false, 0 and the empty text below can come
  // only from the handling of the exception.
  StandIn::answerBoolean("hasAlipay", true);
  StandIn::answerInt("getChannelID", 7);
  StandIn::answerText("readFromSD", "value");
  EXPECT_FALSE(bridge.hasAlipay());
  EXPECT_EQ(bridge.getChannelID(), 0);
  EXPECT_EQ(bridge.readFromSD("k"), "");
  bridge.onEnter("hall");
  bridge.updateURL("http://w/");
  EXPECT_FALSE(JavaVMHarness::env()->ExceptionCheck());
  // The bridge goes on working after each.
  StandIn::answerBoolean("hasWeChat", true);
  EXPECT_TRUE(bridge.hasWeChat());
  // The five operations that throw are recorded too, updateURL with getInstance before it, which
  // makes six; hasWeChat is the seventh.
  EXPECT_EQ(StandIn::takeCalls().size(), 7u);
}

TEST_F(AndroidBridge, WithoutTheShellsObjectTheWebViewDoesNothing) {
  StandIn::dropInstance();
  bridge.showWebView("http://w/", 0, 0, 100, 100);
  bridge.updateURL("http://w/");
  bridge.removeWebView();
  // showWebView asks for the instance twice, once to display and once for the address, and the
  // other two once each. With no instance, none of the calls on it may follow.
  EXPECT_EQ(StandIn::takeCalls(),
            Calls({{"getInstance"}, {"getInstance"}, {"getInstance"}, {"getInstance"}}));
}

}  // namespace
