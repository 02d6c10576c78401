// The scene base's guide popups, the commands of their button titles and
// the shared failure handlers.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/GoodsData.h"
#include "data/GuideDataManager.h"
#include "data/StoreDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/scene/SceneStack.h"
#include "engine/scene/TransitionFade.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "ui/KyAlertView.h"
#include "ui/KySystemNotifyLayer.h"

namespace {

// Puts a probe scene on screen, presses guide buttons or posts notifications at it, and checks
// what follows: popups, loading states, the next screen, the stack of scene ids and the events
// recorded by the bridge. Each test starts from the probe made in SetUp. Most button tests go
// through pressOn, while the handler tests post a name and look for a guide by its number. A scene
// change is pending until frames are stepped, so the fade is checked first and the running screen
// afterwards. Recorded calls add up over a test, so the event counts are totals across its loop.
GoodsData* goldPack() {
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::String::create("84"), "itemId");
  record->setObject(engine::String::create("金币礼包"), "title");
  record->setObject(engine::String::create("6"), "rmb");
  return GoodsData::create(record);
}

engine::Array* values(std::initializer_list<const char*> texts) {
  engine::Array* list = engine::Array::create();
  for (const char* text : texts) list->addObject(engine::String::create(text));
  return list;
}

// Adds to SceneTest a probe already on screen and helpers that press a popup's button and follow
// the scene change it causes.
class KySceneGuideTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    probe = show(ProbeScene::create());
  }

  // Shows a popup whose one button has the title, and presses it.
  KyGuideLayer* pressOn(KyScene* scene, const std::string& title, engine::Ref* object = nullptr,
                        KyGuideType type = 500) {
    KyGuideLayer* guide =
        scene->showGuide(nullptr, "消息", false, title.c_str(), nullptr, type, object, false);
    EXPECT_NE(guide, nullptr);
    // The tap takes the popup off its parent, which may drop the last reference; this one keeps it
    // alive for the getParent check below.
    engine::RefPtr<KyGuideLayer> keep(guide);
    EXPECT_TRUE(driver->tapText(title)) << title;
    EXPECT_EQ(guide->getParent(), nullptr) << "the popup closes, whatever the title";
    return guide;
  }

  // Gives "" for a null scene or one that is no KyScene, such as a running TransitionFade, so a
  // change that is not over fails the name comparison instead of crashing.
  std::string nameOf(engine::Scene* scene) {
    auto* screen = engine::as<KyScene>(scene);
    return screen ? screen->getSceneName() : "";
  }

  // The class name of the screen that runs once any change is over.
  std::string runningAfterChange() {
    // The fade lasts 1 second, so 1.1 seconds ends with the new screen running and not the
    // transition.
    driver->stepSeconds(1.1f);
    return nameOf(driver->runningScene());
  }

  // Must be asked before any frame is stepped: the next frame makes the pending scene the running
  // one.
  bool nextIsFade() {
    return engine::as<engine::TransitionFade>(engine::SceneStack::getInstance().getNextScene()) !=
           nullptr;
  }

  // Argument 0 of an "onEvent" call is the event's id and argument 1 its label. Nothing in this
  // fixture clears the calls, so the count covers the test so far.
  int events(const std::string& id) const {
    int count = 0;
    for (const auto& call : bridge.calls) {
      if (call.name == "onEvent" && call.arguments.at(0) == id) ++count;
    }
    return count;
  }

  // Once a test has shown another screen it works with the pointer show() returned and no longer
  // touches this one.
  ProbeScene* probe = nullptr;
};

// ------------------------------------------------------------ commands

TEST_F(KySceneGuideTest, OutsideTheLobbyTheLoginCommandsGoToTheLobby) {
  for (const char* title : {"重新登录", "重新连接", "登   录", "返回首页"}) {
    SCOPED_TRACE(title);
    // The previous title left the lobby running, so each title needs a new scene outside it.
    auto* scene = show(ProbeScene::create());
    pressOn(scene, title);
    EXPECT_TRUE(nextIsFade());
    EXPECT_EQ(runningAfterChange(), "HallScene");
    // 1 is the lobby's id; opening the lobby resets the stack instead of appending to it.
    EXPECT_EQ(stack(), (std::vector<int>{1}));
  }
  // Four titles were pressed and one event came, so a single one of them reports it.
  EXPECT_EQ(events("guide_tryagain"), 1);
}

TEST_F(KySceneGuideTest, InTheLobbyTheLoginCommandsLogInAgainThere) {
  struct Case {
    const char* title;
    const char* waiting;
  };
  for (Case c : {Case{"重新登录", "正在重新登录..."}, Case{"重新连接", "正在重新连接..."},
                 Case{"登   录", "正在登录..."}}) {
    SCOPED_TRACE(c.title);
    // The scene takes its name from the argument, and that name is what makes the commands treat
    // this probe as the lobby.
    auto* hall = show(ProbeScene::create("HallScene"));
    // A second popup is registered as the network error guide. The button pressed below belongs to
    // another popup, so a cleared pointer is the work of the command and not of the press closing
    // its own guide.
    hall->setNetErrorLayer(
        hall->showGuide(nullptr, "网络", false, "稍后", nullptr, 109, nullptr, false));
    pressOn(hall, c.title);
    EXPECT_EQ(loadingText(hall), c.waiting);
    // Logging in again leaves the network error guide registered; the other two titles forget it.
    const bool dropsGuide = std::string(c.title) != "重新登录";
    EXPECT_EQ(hall->getNetErrorLayer() == nullptr, dropsGuide);
    EXPECT_EQ(runningAfterChange(), "HallScene");
    // The name alone would also match a newly opened lobby; comparing pointers shows that no scene
    // change took place.
    EXPECT_EQ(driver->runningScene(), hall);
  }
  EXPECT_EQ(events("guide_tryagain"), 1);
}

TEST_F(KySceneGuideTest, TheNetworkErrorGuidesOwnButtonForgetsIt) {
  auto* hall = show(ProbeScene::create("HallScene"));
  post("kConnectedFailed");
  // The guide has to be there before the tap, or the checks for its absence below would pass
  // without proving anything.
  ASSERT_NE(guideOn(hall, 108), nullptr);
  ASSERT_TRUE(driver->tapText("挑战单机"));
  EXPECT_EQ(hall->getNetErrorLayer(), nullptr);
  EXPECT_EQ(guidesOn(hall), 0);
  EXPECT_EQ(events("guide_quickgame"), 1);
  EXPECT_EQ(bridge.last("onEvent")->arguments.at(1), "WIFI_unknown");
}

// Near misses of the real titles: an outer blank left out or added, or the inner blanks missing.
// They are pressed with goods attached, so a title wrongly taken for a command would show up as a
// cancel event, a wait, another guide or a scene change.
TEST_F(KySceneGuideTest, TitlesAreComparedExactlyBlanksIncluded) {
  for (const char* title :
       {"取   消", " 取   消", "确   认", "充值", "购买", " 返回首页", "Close"}) {
    SCOPED_TRACE(title);
    pressOn(probe, title, goldPack(), 201);
    EXPECT_EQ(guidesOn(probe), 0);
    EXPECT_EQ(runningAfterChange(), "ProbeScene");
  }
  EXPECT_EQ(events("quickcharge_cancel"), 0);
  EXPECT_FALSE(probe->isWaitingShown());
}

TEST_F(KySceneGuideTest, TheCancelTitleWithItsOuterBlanksReportsTheDeclinedOffer) {
  pressOn(probe, " 取   消 ", goldPack(), 201);
  ASSERT_EQ(events("quickcharge_cancel"), 1);
  // The label joins a fixed prefix, the goods' title and the price with two decimals: "6" from
  // goldPack becomes ¥6.00.
  EXPECT_EQ(bridge.last("onEvent")->arguments.at(1), "快速充值_金币礼包_¥6.00");
}

TEST_F(KySceneGuideTest, ABuyButtonWithoutGoodsOrWithAPaymentThatDoesNotStartSaysSo) {
  for (const char* title : {"购   买", " 确   认 ", "充   值"}) {
    SCOPED_TRACE(title);
    pressOn(probe, title);
    // Without goods no payment can start, so each of the buy titles is answered with guide 107.
    KyGuideLayer* failed = guideOn(probe, 107);
    ASSERT_NE(failed, nullptr);
    // A guide left here would satisfy the lookup for the next title, and the one at the end of the
    // test, without a new popup.
    failed->removeFromParent();
  }
  bridge.answers.operatorType = 1;  // the store may pay by SMS
  bridge.answers.payAccepted = false;
  pressOn(probe, "充   值", goldPack(), 201);
  // A refused payment must not leave the player behind the waiting layer, since no result will
  // come to end it.
  EXPECT_FALSE(probe->isWaitingShown());
  EXPECT_NE(guideOn(probe, 107), nullptr);
}

// Only offers come with goods; no button of a shipped guide shown as the
// code shows it (offers with their goods, every other guide without) may
// lead to the popup of a payment that did not start, which would answer a
// plain notice's button with a popup of its own, without end.
TEST_F(KySceneGuideTest, NoShippedGuideAnswersItsButtonWithTheFailedPaymentGuide) {
  // The paths have to be set before the reload, which then reads the catalogue from the project's
  // own assets.
  engine::FileUtils::getInstance()->setSearchPaths(
      {MAHJONG_SOURCE_DIR "/assets/config/", MAHJONG_BINARY_DIR "/assets/"});
  GuideDataManager::sharedManager()->reloadAllGuideData();
  // A guide missing from the catalogue shows nothing, so without record 107 the check in the loop
  // would pass for every button.
  ASSERT_NE(GuideDataManager::sharedManager()->guideDataWithID(107), nullptr);
  for (KyGuideType type = 1; type < 300; ++type) {
    GuideData* record = GuideDataManager::sharedManager()->guideDataWithID(type);
    // Numbers need not be contiguous; those without a record are skipped.
    if (!record) continue;
    bool offer = StoreDataManager::IsQuickChargeWithTag(type) || type == 125;
    // A press closes the popup, so each button gets its own scene and its own popup.
    for (int button : {1, 2}) {
      engine::String* title = button == 1 ? record->getBTN1() : record->getBTN2();
      if (!title) continue;
      SCOPED_TRACE("guide " + std::to_string(type) + " button " + title->getString());
      auto* scene = show(ProbeScene::create());
      engine::RefPtr<GoodsData> goods(offer ? goldPack() : nullptr);
      KyGuideLayer* guide = scene->showGuide(type, nullptr, goods.get());
      ASSERT_NE(guide, nullptr);
      ASSERT_TRUE(driver->tapText(title->getString()));
      EXPECT_EQ(guideOn(scene, 107), nullptr);
    }
  }
}

TEST_F(KySceneGuideTest, TheOtherCommandsOpenTheirScreensAndDialogs) {
  pressOn(probe, "切换账户");
  EXPECT_NE(probe->getLoginLayer(), nullptr);

  // The login layer is still open on the probe, so the next command is tried on a new scene.
  auto* scene = show(ProbeScene::create());
  pressOn(scene, "进入比赛");
  EXPECT_FALSE(nextIsFade());
  EXPECT_EQ(runningAfterChange(), "RaceWaitScene");
  // 10 is the id of the tournament waiting room, appended to a stack that was empty.
  EXPECT_EQ(stack(), (std::vector<int>{10}));
}

TEST_F(KySceneGuideTest, TheServiceLineAsksAboutCallingAndClosesThePopup) {
  KyGuideLayer* guide = probe->showGuide(107, nullptr, nullptr);
  ASSERT_NE(guide, nullptr);
  // The handler closes the popup, so a reference is held for reading its parent afterwards.
  engine::RefPtr<KyGuideLayer> keep(guide);
  // The handler is called directly instead of through a tap on the service line.
  probe->guideServiceOnClicked(guide);
  EXPECT_EQ(guide->getParent(), nullptr);
  bool asked = false;
  for (engine::Node* child : probe->getChildren()) {
    auto* alert = engine::as<KyAlertView>(child);
    if (alert && alert->getTitle()->getString() == "[b]联系客服[/b]") asked = true;
  }
  EXPECT_TRUE(asked);
}

// ------------------------------------------------------------ showGuide

TEST_F(KySceneGuideTest, AGuideComesFromTheCatalogueWithItsNumberAndObject) {
  GoodsData* goods = goldPack();
  KyGuideLayer* guide = probe->showGuide(201, values({"6.00", "金币礼包", "6万金币"}), goods);
  ASSERT_NE(guide, nullptr);
  EXPECT_EQ(guide->getTag(), 201);
  // The popup carries the very object it was given, which is how a button's command gets at the
  // goods.
  EXPECT_EQ(guide->getUserObject(), goods);
  EXPECT_EQ(guide->getParent(), probe);
  EXPECT_EQ(guide->getZOrder(), KyScene::kPopupZOrder);
  EXPECT_NE(driver->findButtonByTitle("充   值"), nullptr);
  // The offer is reported when it is shown, before any button is pressed.
  ASSERT_EQ(events("quickcharge_click"), 1);
  EXPECT_EQ(bridge.last("onEvent")->arguments.at(1), "快速充值_金币礼包_¥6.00");

  // An object of another type is accepted, and the label then names an unknown item without a
  // price.
  probe->showGuide(201, nullptr, engine::String::create("not goods"));
  EXPECT_EQ(bridge.last("onEvent")->arguments.at(1), "快速充值_未知物品");
  probe->showGuide(110, nullptr, goods);
  // Still two: guide 110 reports nothing although it carries goods, so the number decides and not
  // the object.
  EXPECT_EQ(events("quickcharge_click"), 2);
}

TEST_F(KySceneGuideTest, AGuideMissingFromTheCatalogueShowsNothingButTheWaitStillEnds) {
  EXPECT_EQ(probe->showGuide(9999, nullptr, nullptr), nullptr);
  // The cast picks the overload that takes a record; a bare nullptr would not say which one is
  // meant.
  EXPECT_EQ(probe->showGuide(static_cast<GuideData*>(nullptr), nullptr, nullptr), nullptr);
  EXPECT_EQ(guidesOn(probe), 0);
  ASSERT_EQ(GuideDataManager::sharedManager()->guideDataWithID(9999), nullptr);
  // The loading layer is put up first, so that its absence afterwards is the effect of the post.
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  post("kRequestTaskNotExists");
  EXPECT_FALSE(probe->isLoadingShown());
}

TEST_F(KySceneGuideTest, ButtonsGivenOnceStayWithTheGuideForLaterPopups) {
  // The titles and the close flag are written into the catalogue's record, not just into this
  // popup, so they are in force for whoever shows guide 201 next.
  probe->showGuide(201, false, " 取   消 ", "充   值", values({"6.00", "金币礼包", "x"}),
                   goldPack());
  GuideData* record = GuideDataManager::sharedManager()->guideDataWithID(201);
  EXPECT_EQ(record->getBTN1()->getString(), " 取   消 ");
  EXPECT_EQ(record->getBTN2()->getString(), "充   值");
  EXPECT_FALSE(record->getNeedCancel());
  // Iterates over a copy, because removeFromParent changes the list of children. The old popup has
  // to go, or its buttons would satisfy the title lookups below.
  for (engine::Node* child : std::vector<engine::Node*>(probe->getChildren())) {
    if (engine::as<KyGuideLayer>(child)) child->removeFromParent();
  }

  // This call gives no titles, so both buttons found below come from the record written by the
  // first call.
  probe->showGuide(201, values({"6.00", "金币礼包", "x"}), goldPack());
  EXPECT_NE(driver->findButtonByTitle(" 取   消 "), nullptr);
  EXPECT_NE(driver->findButtonByTitle("充   值"), nullptr);

  // Without titles only the close flag is written.
  probe->showGuide(201, true, nullptr, nullptr, nullptr, nullptr);
  EXPECT_EQ(record->getBTN1()->getString(), " 取   消 ");
  EXPECT_TRUE(record->getNeedCancel());
}

// ------------------------------------------------------------ handlers

TEST_F(KySceneGuideTest, FailuresEndTheWaitAndShowTheirGuide) {
  struct Case {
    const char* name;
    KyGuideType guide;
  };
  // Several failures share a guide: both ways of already being in a tournament give 112, and the
  // five login failures give 116.
  const Case cases[] = {
      {"kRequestFailed", 110},
      {"kRequestHasOnlinePosition", 111},
      {"kRequestHasRacePosition", 112},
      {"kRequestCompetitionInvalid", 113},
      {"kRequestCompetitionNoAllow", 114},
      {"kRequestCompetitionExists", 112},
      {"kRequestCompetitionVoucherNoEnough", 115},
      {"kRequestPasswordError", 116},
      {"kRequestUserInvalid", 116},
      {"kRequestUserNull", 116},
      {"kRequestPasswordNull", 116},
      {"kLoginFailed", 116},
      {"kRequestGoodsIDInvalid", 118},
      {"kRequestGoodsNotExists", 119},
      {"kRequestPayTypeError", 120},
      {"kRequestHasBeenAttendance", 121},
      {"kRequestTaskUndone", 122},
      {"kRequestAchievementNotEnoughCondition", 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene for each case keeps the count of one guide exact.
    auto* scene = show(ProbeScene::create());
    scene->showLoading(KyScene::visibleCentre(), true, "x");
    post(c.name);
    EXPECT_FALSE(scene->isLoadingShown());
    EXPECT_NE(guideOn(scene, c.guide), nullptr);
    EXPECT_EQ(guidesOn(scene), 1);
  }
}

TEST_F(KySceneGuideTest, AClosedStoreIsOnlyToldInTheStore) {
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  post("kRequestStoreInvalid");
  EXPECT_FALSE(probe->isLoadingShown());
  // Outside the store the wait ends without a word.
  EXPECT_EQ(guidesOn(probe), 0);
  // The screen's name is what counts as being in the store.
  auto* store = show(ProbeScene::create("StoreScene"));
  post("kRequestStoreInvalid");
  EXPECT_NE(guideOn(store, 117), nullptr);
}

TEST_F(KySceneGuideTest, ARefusedTokenLogsInAgainAndAnErrorWithDetailsShowsTheNotices) {
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  post("kRequestTokenInvalid");
  EXPECT_FALSE(probe->isLoadingShown());
  // A refused token is not shown to the player as a guide.
  EXPECT_EQ(guidesOn(probe), 0);
  post("kRequestError");
  EXPECT_EQ(probe->getSystemNotify(), nullptr);
  // An empty dictionary is enough: the presence of an object decides, not what is in it.
  post("kRequestError", engine::Dictionary::create());
  EXPECT_NE(probe->getSystemNotify(), nullptr);
  EXPECT_EQ(probe->getSystemNotify()->getZOrder(), KyScene::kAlertZOrder);
}

TEST_F(KySceneGuideTest, SeatsAndSignUpsOpenTheirScreens) {
  struct Case {
    const char* name;
    bool fade;
    const char* shown;
  };
  // Entering a table or the waiting room cuts straight over, except for the single-player table;
  // an invalid seat or room fades back to the online list.
  const Case cases[] = {
      {"kDidEnterSeat", false, "OnlineSeatScene"},    {"kDidSignUpRace", false, "RaceWaitScene"},
      {"kDidEnterAloneSeat", true, "AloneSeatScene"}, {"kRequestSeatInvalid", true, "OnlineScene"},
      {"kRequestRoomInvalid", true, "OnlineScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    show(ProbeScene::create());
    post(c.name);
    EXPECT_EQ(nextIsFade(), c.fade);
    EXPECT_EQ(runningAfterChange(), c.shown);
  }
}

TEST_F(KySceneGuideTest, NothingReachesTheScreenInTheTenthOfASecondBeforeTheTournamentTable) {
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  post("kDidEnterRaceSeat");
  EXPECT_FALSE(probe->isLoadingShown());
  // Sent while the table's opening is pending: the first would show guide 110, the second would
  // open the online table.
  post("kRequestFailed");
  post("kDidEnterSeat");
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_EQ(engine::SceneStack::getInstance().getNextScene(), nullptr);
  driver->step(5);  // 0.083 s
  EXPECT_EQ(driver->runningScene(), probe);
  // 5 + 2 = 7 frames come to about 0.117 s, just past the tenth of a second.
  driver->step(2);
  EXPECT_EQ(runningAfterChange(), "RaceSeatScene");
  // Only the tournament table's id is there, so the online seat was dropped and not merely put
  // off.
  EXPECT_EQ(stack(), (std::vector<int>{8}));
}

TEST_F(KySceneGuideTest, ALeaveRefusedByTheTournamentIsAnAlert) {
  // The handler needs no object. Its answer is an alert and not a guide, so it is looked up by its
  // text among the children.
  probe->handleCompetitionLeaveInvalid(nullptr);
  bool shown = false;
  for (engine::Node* child : probe->getChildren()) {
    auto* alert = engine::as<KyAlertView>(child);
    if (alert && alert->getDetail()->getString() == "比赛不允许退出") shown = true;
  }
  EXPECT_TRUE(shown);
}

}  // namespace
