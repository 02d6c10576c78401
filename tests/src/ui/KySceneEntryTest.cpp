// The scene base's entry and exit, the back and menu keys, the loading and
// waiting layers, the launch-record replay and the exit and service alerts.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/DeploymentSettings.h"
#include "data/LoadingData.h"
#include "data/MessageDataManager.h"
#include "data/PlayerData.h"
#include "data/TaskDataManager.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/ControlButton.h"
#include "net/PomeloManager.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/NotificationRecorder.h"
#include "tests/support/PeerProcess.h"
#include "ui/KyAlertView.h"
#include "ui/KySystemMessageLayer.h"

namespace {

// Shows a fresh ProbeScene before each test, so the entry has already run when the test body
// starts: its page report is made, its observers are registered and the start time is noted. Tests
// about entry itself either check those traces or show a further scene.
class KySceneEntryTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    probe = show(ProbeScene::create());
  }

  // Presses back, lets the window open, then steps `frames` frames.
  void pressBackAndStep(int frames) {
    driver->pressBack();
    driver->step(frames);
  }

  // Replaces the shared player record. The uid matches the one the share test looks for in the
  // server's report, and the gold feeds the exit alert's sum.
  static void givePlayer(std::int64_t gold) {
    PlayerData* player = PlayerData::create();
    player->setGold(gold);
    player->setUid(engine::String::create("10001"));
    UserDataManager::sharedManager()->setData(player);
  }

  // The alerts among the scene's children, newest last.
  std::vector<KyAlertView*> alerts() const {
    // Looks at the children of probe and not at whatever scene is running, so a test that shows
    // another scene must point probe at it before calling this.
    std::vector<KyAlertView*> found;
    for (engine::Node* child : probe->getChildren()) {
      if (auto* alert = engine::as<KyAlertView>(child)) found.push_back(alert);
    }
    return found;
  }

  // Leaves a record for the next screen, which replays it on entry; it must therefore be called
  // before that screen is shown. A null argument leaves its field unset.
  static void leaveRecord(const char* key, const char* title, const char* message) {
    LoadingData* record = LoadingData::create();
    if (key) record->setErrorKey(engine::String::create(key));
    if (title) record->setTipsTitle(engine::String::create(title));
    if (message) record->setTipsMsg(engine::String::create(message));
    LoadingDataManager::sharedManager()->setData(record);
  }

  // The scene that the helpers act on. Tests that show a second screen may point it there.
  ProbeScene* probe = nullptr;
};

// ------------------------------------------------------------ back key

TEST_F(KySceneEntryTest, OnePressGoesBackOnTheFirstFrameAfterATenthOfASecond) {
  // A press is counted on the frame after it, hence the single step before backCount is read.
  pressBackAndStep(1);
  EXPECT_EQ(probe->backCount, 1);
  // Frames are a sixtieth of a second: five make 0.083 s, still inside the window, and the sixth
  // reaches 0.1 s, where the pending press becomes a back click.
  driver->step(5);  // 0.083 s into the window
  EXPECT_EQ(probe->backClicks, 0);
  driver->step(1);  // 0.1 s: the first frame past it
  EXPECT_EQ(probe->backClicks, 1);
  EXPECT_EQ(probe->backCount, 0);
  // Waiting far beyond the window shows that the press is used up: no second back click follows.
  driver->stepSeconds(0.5f);
  EXPECT_EQ(probe->backClicks, 1);
  EXPECT_EQ(probe->getExitAlert(), nullptr);
}

// The first press must not go back as well: the second one, counted at about 0.083 s, resets
// backCount to 0 and opens the exit alert, so nothing is pending when the window runs out.
TEST_F(KySceneEntryTest, ASecondPressWithinTheWindowAsksWhetherToLeave) {
  pressBackAndStep(1);
  driver->step(4);  // 0.067 s
  // Drops earlier sounds so that clicks() counts the one made by opening the alert.
  clearSounds();
  pressBackAndStep(1);
  EXPECT_NE(probe->getExitAlert(), nullptr);
  EXPECT_EQ(probe->backCount, 0);
  EXPECT_EQ(clicks(), 1);
  driver->stepSeconds(0.5f);
  EXPECT_EQ(probe->backClicks, 0);
}

// The lower bound of the double press: a second press counted at 0.033 s is taken as neither a
// leave request nor another back, while one at 0.083 s in the test above is accepted.
TEST_F(KySceneEntryTest, ASecondPressTooSoonIsDroppedAndTheFirstGoesBack) {
  pressBackAndStep(1);
  driver->step(1);  // 0.017 s; the press below counts at 0.033 s
  pressBackAndStep(1);
  driver->stepSeconds(0.3f);
  EXPECT_EQ(probe->backClicks, 1);
  EXPECT_EQ(probe->getExitAlert(), nullptr);
}

TEST_F(KySceneEntryTest, TheKeysAreIgnoredWhileTheWaitingLayerOrTheExitAlertIsUp) {
  probe->showWaitingLayer();
  pressBackAndStep(1);
  driver->pressMenu();
  driver->stepSeconds(0.3f);
  EXPECT_EQ(probe->backClicks, 0);
  EXPECT_EQ(probe->menuShows, 0);
  // The waiting layer has to go first, so that the second half tests the effect of the exit alert
  // alone.
  probe->hideWaitingLayer();
  EXPECT_EQ(probe->getWaitingLayer(), nullptr);

  probe->showExitAlertView();
  pressBackAndStep(1);
  driver->stepSeconds(0.3f);
  EXPECT_EQ(probe->backClicks, 0);
  // The alert holds off the back key but not the menu key, which still gets through once.
  driver->pressMenu();
  EXPECT_EQ(probe->menuShows, 1);
}

// ------------------------------------------------------------ loading layer

TEST_F(KySceneEntryTest, ALoadingLayerUpPastThirtySecondsDropsTheConnectionAtTheThirtyThirdSecond) {
  probe->showLoading(KyScene::visibleCentre(), true, "正在进入...");
  EXPECT_EQ(loadingText(probe), "正在进入...");
  // The clock moves in steps and not with each frame: at 32.9 s it still reads 30, which is not
  // past the limit. The next step brings it to 33, and the layer goes.
  driver->stepSeconds(32.9f);
  EXPECT_TRUE(probe->isLoadingShown());
  EXPECT_FLOAT_EQ(probe->getLoadingTime(), 30.0f);
  driver->stepSeconds(0.2f);
  EXPECT_FALSE(probe->isLoadingShown());
  EXPECT_EQ(probe->getLoadingLayer(), nullptr);
  // The drop lets the network-error guide show at once.
  EXPECT_NE(guideOn(probe, 108), nullptr);
  // The scene keeps hold of the same guide that it added as a child, so the two lookups must
  // agree.
  EXPECT_EQ(probe->getNetErrorLayer(), guideOn(probe, 108));
  EXPECT_EQ(PomeloManager::DisconnectCount, 0);
}

TEST_F(KySceneEntryTest, ShowingTheLoadingLayerAgainChangesItsTextAndRestartsTheClock) {
  probe->showLoading(KyScene::visibleCentre(), true, "第一");
  SimpleLoadingLayer* first = probe->getLoadingLayer();
  // The clock reads 21 after 21.1 s. If showing the layer again did not reset it, the limit would
  // be passed about 12 s later; the layer must instead survive another full 30 s.
  driver->stepSeconds(21.1f);
  EXPECT_FLOAT_EQ(probe->getLoadingTime(), 21.0f);
  probe->showLoading(KyScene::visibleCentre(), false, "第二");
  // The existing layer is reused with the new text, so a second one is never stacked over it here.
  EXPECT_EQ(probe->getLoadingLayer(), first);
  EXPECT_EQ(loadingText(probe), "第二");
  EXPECT_EQ(probe->getLoadingTime(), 0.0f);
  driver->stepSeconds(30.0f);
  EXPECT_TRUE(probe->isLoadingShown());
  driver->stepSeconds(3.0f);
  EXPECT_FALSE(probe->isLoadingShown());
}

// 40 s is well past the point where a visible layer would be dropped. The clock must not add up
// time without a layer, or an idle screen would lose its connection and show a guide.
TEST_F(KySceneEntryTest, WithoutALoadingLayerTheClockStands) {
  driver->stepSeconds(40.0f);
  EXPECT_EQ(probe->getLoadingTime(), 0.0f);
  EXPECT_EQ(guidesOn(probe), 0);
}

// ------------------------------------------------------------ entry and exit

TEST_F(KySceneEntryTest, EveryScreenHearsTheSharedNamesThroughItsOwnHandlers) {
  post("kDidChangedNetworkStatus");
  post("kRequestFailed");
  // The names appear in the order of posting, one entry for each post, so a name registered twice
  // would show up here as well.
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"kDidChangedNetworkStatus", "kRequestFailed"}));
  EXPECT_NE(guideOn(probe, 110), nullptr);
  // The other names are checked by registration alone; posting them would run their handlers and
  // change the scene.
  auto* center = engine::NotificationCenter::getInstance();
  for (const char* name :
       {"kDidStartServer", "network_status", "kDidOnSystemNofity", "kDidGetSystemMessage",
        "kRequestHasBeenAttendance", "kOrderStatusFail", "kFailedRestore"}) {
    EXPECT_TRUE(center->hasObserver(probe, name)) << name;
  }
}

TEST_F(KySceneEntryTest, AReplacedScreenHearsNothingOnceItsExitStarts) {
  // A loading layer is up on purpose: the loading timer has to be unscheduled on exit even while
  // it still has something to time.
  probe->showLoading(KyScene::visibleCentre(), true, "x");
  // The leaderboards keep the shared observers (the help screen drops them).
  probe->showRankingScene(true);
  driver->step();  // the fade has started: the leaderboards have entered
  // During the fade the old and the new screen exist together. Observers must go when the exit
  // starts, not when the fade ends, or one notification would be handled by both screens.
  post("kRequestFailed");
  post("kDidChangedNetworkStatus");
  EXPECT_TRUE(probe->heard.empty());
  EXPECT_FALSE(engine::NotificationCenter::getInstance()->hasObserver(probe, "kRequestFailed"));
  EXPECT_FALSE(engine::KeypadDispatcher::getInstance().hasDelegate(probe));
  EXPECT_FALSE(probe->isScheduled(&KyScene::updateLoadingTimer));
  EXPECT_FALSE(probe->isScheduled(&KyScene::updateBackOnClick));
  // One observer is left, and probe is not it: the incoming leaderboards have registered their
  // own.
  EXPECT_EQ(engine::NotificationCenter::getInstance()->observerCount("kRequestFailed"), 1u);
}

TEST_F(KySceneEntryTest, TheEntryPlaysTheScreensMusicAndReportsThePages) {
  // This report comes from the entry in SetUp; the count of 1 shows that entering reports the page
  // once.
  EXPECT_EQ(bridge.count("onEnter"), 1);
  EXPECT_EQ(bridge.last("onEnter")->arguments.at(0), "ProbeScene");
  audio->clearCalls();
  probe->showAloneSeatScene(false);
  driver->step();
  EXPECT_EQ(bridge.last("onExit")->arguments.at(0), "ProbeScene");
  EXPECT_EQ(bridge.last("onEnter")->arguments.at(0), "AloneSeatScene");
  EXPECT_TRUE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
  EXPECT_TRUE(
      engine::AudioEngine::getInstance()->getBackgroundMusicPath().ends_with("seat_bg.mp3"));
  // Goes through the running scene because probe has been replaced by now. The help screen must
  // silence the seat music rather than let it play on.
  engine::as<KyScene>(driver->runningScene())->showHelpScene(false);
  driver->step();
  EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
}

// s_startTime and s_gold are static, so they outlive the screens. Time is noted at the first
// entry, gold at the first entry that finds a player; -1 marks gold as not yet noted.
TEST_F(KySceneEntryTest, TheFirstEntryNotesTheClockAndTheGoldOnce) {
  EXPECT_GT(KyScene::s_startTime, 0);
  EXPECT_EQ(KyScene::s_gold, -1);  // no player yet
  const std::int64_t started = KyScene::s_startTime;
  givePlayer(5000);
  driver->run(ProbeScene::create());
  EXPECT_EQ(KyScene::s_gold, 5000);
  // A later screen sees 7000 but must keep 5000, otherwise the exit alert would count winnings
  // from the latest screen and not from the start of play.
  givePlayer(7000);
  driver->run(ProbeScene::create());
  EXPECT_EQ(KyScene::s_gold, 5000);
  EXPECT_EQ(KyScene::s_startTime, started);
}

// ------------------------------------------------------------ launch record

TEST_F(KySceneEntryTest, ALostConnectionLeftForTheNextScreenShowsTheGuideWhenItMay) {
  leaveRecord("kDidDisconnectServer", "断开连接", "…");
  PomeloManager::NeedShowNetworkErrorGuide = true;
  auto* next = show(ProbeScene::create());
  EXPECT_NE(next->getNetErrorLayer(), nullptr);
  EXPECT_EQ(PomeloManager::DisconnectCount, 0);
  // The record is consumed by the screen that replays it, so the following screen does not show
  // the same guide again.
  EXPECT_EQ(LoadingDataManager::sharedManager()->getData(), nullptr);

  leaveRecord("kDidDisconnectServer", nullptr, nullptr);
  // The flag holds back one guide: the next screen stays quiet and sets it to true again, so a
  // later lost connection can show the guide.
  PomeloManager::NeedShowNetworkErrorGuide = false;
  auto* quiet = show(ProbeScene::create());
  EXPECT_EQ(quiet->getNetErrorLayer(), nullptr);
  EXPECT_EQ(guidesOn(quiet), 0);
  EXPECT_TRUE(PomeloManager::NeedShowNetworkErrorGuide);
}

TEST_F(KySceneEntryTest, AnyOtherKeyLeftForTheNextScreenIsPostedToIt) {
  // The key is posted as a notification, which works only if the new screen has registered its
  // observers before it replays the record. Guide 116 and the entry in heard are the proof.
  leaveRecord("kRequestPasswordError", "密码错误", "主人～请输入正确的密码！");
  auto* next = show(ProbeScene::create());
  EXPECT_NE(guideOn(next, 116), nullptr);
  leaveRecord("kRequestFailed", "网络错误", nullptr);
  auto* other = show(ProbeScene::create());
  EXPECT_EQ(other->heard, (std::vector<std::string>{"kRequestFailed"}));
}

TEST_F(KySceneEntryTest, ANoticeWithoutAKeyIsShownAsAnAlert) {
  leaveRecord(nullptr, "提   示", "比赛已经结束！");
  // probe moves to the new screen because alerts() searches its children, and the alert belongs to
  // the screen that replayed the record.
  probe = show(ProbeScene::create());
  ASSERT_EQ(alerts().size(), 1u);
  EXPECT_EQ(alerts()[0]->getTitle()->getString(), "[b]提   示[/b]");
  EXPECT_EQ(alerts()[0]->getDetail()->getString(), "比赛已经结束！");
  EXPECT_NE(alerts()[0]->getCancelBTN(), nullptr);

  leaveRecord("", nullptr, nullptr);
  probe = show(ProbeScene::create());
  ASSERT_EQ(alerts().size(), 1u);
  // A title that was never set is shown as a single space inside the bold tags.
  EXPECT_EQ(alerts()[0]->getTitle()->getString(), "[b] [/b]");
}

// ------------------------------------------------------------ exit alert

TEST_F(KySceneEntryTest, TheExitAlertTellsThePlayTimeAndTheGoldWonSinceTheFirstScreen) {
  // One row of the table: time played, gold noted at the first screen, gold now, and the two texts
  // expected in the alert. Started minutes count in full, so the result is the whole minutes plus
  // one: 125,000 ms is 2 + 1 = 3 and exactly 60,000 ms is 1 + 1 = 2. The change is the gold now
  // minus the first gold, with a plus sign only above zero.
  struct Case {
    const char* name;
    std::int64_t playedMs;
    std::int64_t firstGold;
    std::int64_t gold;
    const char* minutes;
    const char* change;
  };
  // With a first gold of -1 the change is 0 and not 1001, since -1 is a marker and not an amount.
  // Thirty days are 2,592,000,000 ms, more than a signed 32-bit integer holds, and come to 43,200
  // + 1 minutes.
  const Case cases[] = {
      {"gold won", 125'000, 800, 1000, "3", "+200"},
      {"gold lost", 59'000, 1000, 400, "1", "-600"},
      {"no change has no plus sign", 60'000, 1000, 1000, "2", "0"},
      {"before any screen noted the gold", 0, -1, 1000, "1", "0"},
      {"thirty days of play", 30LL * 24 * 3600 * 1000, 10, 20, "43201", "+10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    givePlayer(c.gold);
    KyScene::s_gold = c.firstGold;
    // Moves the start back by the scene's own clock. The few milliseconds until the alert opens do
    // no harm: the 59,000 ms row has a second to spare before it would read 2.
    KyScene::s_startTime = KyScene::wallClockMilliseconds() - c.playedMs;
    // Both steps are needed. Removing the alert takes it off the screen; clearing the scene's
    // pointer lets showExitAlertView open a new one, which it does not do while it still holds
    // one.
    if (KyAlertView* old = probe->getExitAlert()) {
      old->removeFromParent();
      probe->setExitAlert(nullptr);
    }
    probe->showExitAlertView();
    ASSERT_NE(probe->getExitAlert(), nullptr);
    const std::string expected =
        std::string("您本次玩耍了[color=ffffee00]") + c.minutes +
        "[/color]分钟\n金币变化：[color=ffffee00]" + c.change +
        "[/color]金币\n\n[color=ffaaee00]明日登录即可获得[/color][color=ffff6600]1000金币[/color]";
    EXPECT_EQ(probe->getExitAlert()->getDetail()->getString(), expected);
  }
}

// The sign-in day is today's, the one the calendar marks; the alert promises
// the day after it (500, 800, 1000, ... 5000 in the packaged table).
TEST_F(KySceneEntryTest, TheExitAlertPromisesTomorrowsSignInGold) {
  givePlayer(1000);
  KyScene::s_gold = 1000;
  const int savedDay = TaskDataManager::DailyAttendanceDay;
  // Today's day and the gold promised for the next: day 1 promises day 2's 800, and day 6 promises
  // day 7's 5000. Day 7 has no following day in the table and day 0 is no day of it; both promise
  // 1000.
  const std::pair<int, const char*> cases[] = {
      {1, "800"}, {2, "1000"}, {6, "5000"}, {7, "1000"}, {0, "1000"}};
  for (const auto& [today, gold] : cases) {
    TaskDataManager::DailyAttendanceDay = today;
    if (KyAlertView* old = probe->getExitAlert()) {
      old->removeFromParent();
      probe->setExitAlert(nullptr);
    }
    probe->showExitAlertView();
    ASSERT_NE(probe->getExitAlert(), nullptr);
    // Compares just the end of the text, so the play time and the gold change in front of it do
    // not matter.
    EXPECT_TRUE(probe->getExitAlert()->getDetail()->getString().ends_with(
        std::string("[color=ffff6600]") + gold + "金币[/color]"))
        << "today is day " << today;
  }
  // The day is static and would leak into other tests; the play-time test, for one, expects a
  // promise of 1000 without setting a day.
  TaskDataManager::DailyAttendanceDay = savedDay;
}

TEST_F(KySceneEntryTest, TheExitAlertAsksPlainlyWithoutAPlayerAndLeavesOnItsFirstButton) {
  probe->showExitAlertView();
  KyAlertView* alert = probe->getExitAlert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getTitle()->getString(), "[b]主人要走了吗？[/b]");
  EXPECT_EQ(alert->getDetail()->getString(), "您确定退出游戏吗？");
  EXPECT_EQ(alert->getCancelBTN(), nullptr);
  probe->showExitAlertView();  // a second is never stacked on the first
  EXPECT_EQ(alerts().size(), 1u);

  driver->stepSeconds(0.3f);  // the pop-in
  ASSERT_TRUE(driver->tapText("再玩会"));
  // Staying must clear the scene's pointer too, or the second showExitAlertView below would open
  // nothing.
  EXPECT_EQ(probe->getExitAlert(), nullptr);
  EXPECT_TRUE(alerts().empty());
  EXPECT_FALSE(engine::Director::getInstance()->isEnding());

  probe->showExitAlertView();
  driver->stepSeconds(0.3f);
  ASSERT_TRUE(driver->tapText("要走了"));
  EXPECT_TRUE(engine::Director::getInstance()->isEnding());
}

TEST_F(KySceneEntryTest, TheServiceAlertNamesTheAccountAndCallsOnlyOnItsButton) {
  bridge.answers.version = "2.3.1";
  bridge.answers.serviceCall = "400-123-4567";
  probe->showCallServiceAlert();
  ASSERT_EQ(alerts().size(), 1u);
  KyAlertView* alert = alerts()[0];
  EXPECT_EQ(
      alert->getDetail()->getString(),
      "          您的账号：未登录\n          当前版本：2.3.1\n\n是否拨打客服电话:400-123-4567");
  // This alert is not kept as the exit alert, so the two kinds do not block each other.
  EXPECT_EQ(probe->getExitAlert(), nullptr);
  driver->stepSeconds(0.3f);
  ASSERT_TRUE(driver->tapText("拨打电话"));
  EXPECT_EQ(bridge.count("callService"), 1);
  // The alert stays up after the call, but its call button is disabled, so one alert places at
  // most one call. The cancel button is what takes it away.
  EXPECT_EQ(alerts().size(), 1u);
  EXPECT_FALSE(
      engine::as<engine::ControlButton>(driver->findButtonByTitle("拨打电话"))->isEnabled());
  ASSERT_TRUE(driver->tapText("取   消"));
  EXPECT_TRUE(alerts().empty());

  // With a user ID set, the account line shows it in place of 未登录.
  UserDataManager::sharedManager()->setUserID("alice");
  bridge.answers.serviceCall = "";
  probe->showCallServiceAlert();
  EXPECT_EQ(alerts()[0]->getDetail()->getString(),
            "          您的账号：alice\n          当前版本：2.3.1\n\n是否拨打客服电话:" +
                DeploymentSettings::shared().serviceNumber);
}

// ------------------------------------------------------------ share

// The shell shares the picture of the screen; the server hears of the share.
TEST_F(KySceneEntryTest, ASuccessfulShareSavesTheScreenAndReportsItToTheServer) {
  // A real connection to a fake server in its own process; the client is pointed at whatever port
  // that process reports.
  PeerProcess gameServer;
  ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                               {"--config", "{}"}));
  PomeloManager* pomelo = PomeloManager::sharedManger();
  pomelo->setToken("10001.token");
  pomelo->setUid("10001");
  pomelo->setHost("127.0.0.1");
  pomelo->setPort(std::to_string(gameServer.port()));
  // The recorder must be observing before the connector starts, or the start notice could pass
  // unseen and the wait below would run out.
  engine::RefPtr<NotificationRecorder> started = NotificationRecorder::create();
  started->observe({PomeloManager::kDidStartServer});
  ASSERT_TRUE(pomelo->startConnector());
  ASSERT_TRUE(MainThreadPump::stepUntil([&] { return started->count("kDidStartServer") > 0; }));
  givePlayer(100);
  bridge.answers.share = true;

  probe->shareSceneImage();
  EXPECT_EQ(guidesOn(probe), 0);
  ASSERT_NE(bridge.last("shareImage2WX"), nullptr);
  EXPECT_EQ(bridge.last("shareImage2WX")->arguments,
            (std::vector<std::string>{"screen001.png", "1"}));
  // A PNG of the window's size (854 x 480 here).
  std::ifstream picture(folder.path() + "screen001.png", std::ios::binary);
  ASSERT_TRUE(picture.good());
  // The first 24 bytes are enough: an 8-byte signature, the length and type of the header chunk (4
  // bytes each), then width at offset 16 and height at 20.
  std::vector<unsigned char> head(24);
  picture.read(reinterpret_cast<char*>(head.data()), 24);
  ASSERT_EQ(picture.gcount(), 24);
  // Byte 0 of the signature is not a letter, so the name is read from bytes 1 to 3.
  EXPECT_EQ(std::vector<unsigned char>(head.begin() + 1, head.begin() + 4),
            (std::vector<unsigned char>{'P', 'N', 'G'}));
  // PNG stores its integers with the highest byte first. A width of 854 is the bytes 0, 0, 3, 86:
  // 3 * 256 + 86.
  auto bigEndian = [&](int at) {
    return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
  };
  EXPECT_EQ(bigEndian(16), 854);
  EXPECT_EQ(bigEndian(20), 480);

  std::string report;
  ASSERT_TRUE(MainThreadPump::stepUntil([&] {
    // Asks the server in slices of 5 ms so that the main thread keeps being pumped in between; one
    // long wait would hold up the client's own work.
    if (auto line =
            gameServer.waitFor("user.commonHandler.notify_share", std::chrono::milliseconds(5))) {
      report = *line;
    }
    return !report.empty();
  }));
  EXPECT_NE(report.find("10001"), std::string::npos) << report;
}

// Each manager reports its missing file as it reloads, so the warning lines
// give the order of the reloads.
TEST_F(KySceneEntryTest, LoadingTheConfigurationReloadsTheManagersInTheirOrder) {
  // With no search paths the configuration files cannot be found, which makes the managers print
  // the warnings that this test reads.
  engine::FileUtils::getInstance()->setSearchPaths({});
  testing::internal::CaptureStderr();
  probe->loadConfig();
  const std::string lines = testing::internal::GetCapturedStderr();
  const std::vector<std::string> order = {
      "SettingDataManager",  "ItemDataManager",  "RankingDataManager",     "RoomDataManager",
      "HallDataManager",     "StoreDataManager", "AchievementDataManager", "TaskDataManager",
      "TreatureDataManager", "GuideDataManager"};
  // Pairs the offset of a manager's first warning with its name; sorting by offset then gives the
  // order in which they reloaded.
  std::vector<std::pair<std::size_t, std::string>> seen;
  for (const std::string& manager : order) {
    std::size_t at = lines.find("Warning: " + manager + "::");
    // A missing warning has to stop the test here, since npos would otherwise be sorted in as if
    // it were the last position.
    ASSERT_NE(at, std::string::npos) << manager << " did not reload:\n" << lines;
    seen.emplace_back(at, manager);
  }
  std::sort(seen.begin(), seen.end());
  std::vector<std::string> reloaded;
  for (const auto& [at, manager] : seen) reloaded.push_back(manager);
  EXPECT_EQ(reloaded, order) << lines;
}

TEST_F(KySceneEntryTest, AShareTheShellRefusesShowsItsGuide) {
  bridge.answers.share = false;
  probe->shareSceneImage();
  ASSERT_NE(bridge.last("shareImage2WX"), nullptr);
  EXPECT_EQ(bridge.last("shareImage2WX")->arguments,
            (std::vector<std::string>{"screen001.png", "1"}));
  // The shell is asked first and the guide comes from its refusal: the call is recorded even
  // though the share failed.
  EXPECT_NE(guideOn(probe, 11), nullptr);

  bridge.answers.share = true;
  givePlayer(100);
  probe->shareSceneImage();
  EXPECT_EQ(bridge.count("shareImage2WX"), 2);
  // The one guide is still the one from the refusal; the successful share adds none.
  EXPECT_EQ(guidesOn(probe), 1);
}

// ------------------------------------------------------------ waiting layer

TEST_F(KySceneEntryTest, TheWaitingLayerIsOneFormAtThePopupsDrawingOrder) {
  probe->showWaitingLayer();
  KyGuideLayer* form = probe->getWaitingLayer();
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->getParent(), probe);
  EXPECT_EQ(form->getZOrder(), KyScene::kPopupZOrder);
  // Showing it again must keep the same form, because a single hide has to be enough to bring the
  // keys back.
  probe->showWaitingLayer();
  EXPECT_EQ(probe->getWaitingLayer(), form);
  EXPECT_TRUE(probe->isWaitingShown());
  // A failed purchase ends the wait by notification alone, without a call to hideWaitingLayer
  // here.
  post("kFailedPurchase");
  EXPECT_FALSE(probe->isWaitingShown());
  EXPECT_EQ(form->getParent(), nullptr);
}

TEST_F(KySceneEntryTest, TheMessageCentreIsOneDialogThatCloseMarksReadAndTakesAway) {
  probe->showMessages(true);
  KySystemMessageLayer* centre = probe->getMessageLayer();
  ASSERT_NE(centre, nullptr);
  EXPECT_EQ(centre->getParent(), probe);
  EXPECT_EQ(centre->getZOrder(), KyScene::kPopupZOrder);
  // The scene is the centre's delegate, which is how a tap on its close button gets to the handler
  // called below.
  EXPECT_EQ(centre->getDelegate(), probe);
  // A second request while the centre is open must return the same dialog and not cover it with
  // another.
  probe->showMessages(true);
  EXPECT_EQ(probe->getMessageLayer(), centre);

  // Keeps the layer alive after the scene lets go of it, so that its parent can still be read.
  engine::RefPtr<KySystemMessageLayer> held(centre);
  // Calls the delegate method directly, in place of a tap. Closing clears the scene's pointer,
  // detaches the layer and brings the unread count to zero.
  probe->systemMessageLayerDidClickClose(centre);
  EXPECT_EQ(probe->getMessageLayer(), nullptr);
  EXPECT_EQ(held->getParent(), nullptr);
  EXPECT_EQ(MessageDataManager::sharedManager()->getUnreadCount(), 0);
}

}  // namespace
