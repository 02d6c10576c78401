// The online table headless, without a server: the model is put into the
// table manager as an entered seat would leave it, and the scene's checks,
// guides and robot steps are driven through its buttons, handlers and the
// stepped clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/GoodsData.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "game/SettlementData.h"
#include "table/OnlineSeatScene.h"
#include "table/SeatProfileLayer.h"
#include "table/SettlementLayer.h"
#include "tests/src/ui/SceneTestSupport.h"
#include "tests/support/LaunchedManagers.h"
#include "ui/KyControlButton.h"

namespace {

// The same id is the answer of the local uid provider and the key of the own player in the seat
// record, so the model can tell its own side (A) from the opponent (B). The two must stay equal.
constexpr const char* kOwnUid = "10001";
constexpr const char* kRobotUid = "20002";

// Replaces the two scene changes by entries in a list, so a test can read where the table wanted
// to go, and in which order, while the table itself stays the running scene.
class RecordingOnlineSeatScene : public OnlineSeatScene {
 public:
  static RecordingOnlineSeatScene* create() {
    // The constructor is private, so create() is the way in; finishCreate gets the new object
    // together with the result of init().
    auto* scene = new RecordingOnlineSeatScene();
    return engine::finishCreate(scene, scene->init());
  }
  void showOnlineScene(bool) override { shown.push_back("online"); }
  void showHallScene(bool) override { shown.push_back("hall"); }
  std::vector<std::string> shown;

 private:
  RecordingOnlineSeatScene() = default;
};

// Builds a player as the server's records carry it: each value is a string, numbers and the robot
// flag included. The gold is formatted as a 64-bit number because the cases go up to 900000000000.
engine::Dictionary* playerRecord(const char* uid, bool robot, long long gold) {
  engine::Dictionary* record = engine::Dictionary::create();
  record->setObject(engine::String::create(uid), "uid");
  record->setObject(engine::String::create(robot ? "机器人" : "玩家"), "nickName");
  record->setObject(engine::String::createWithFormat("%lld", gold), "gold");
  record->setObject(engine::String::create(robot ? "1" : "0"), "robot");
  record->setObject(engine::String::create("5"), "win");
  return record;
}

class OnlineSeatSceneTest : public SceneTest {
 protected:
  // The uid provider is set before a test builds its first SeatData. The two blood guide flags are
  // static and outlive a scene, so a test that showed a guide would silence it in the next one if
  // they were not cleared here. The fixed seed makes the random waits repeat from run to run.
  void SetUp() override {
    SceneTest::SetUp();
    SeatData::setLocalUidProvider([] { return std::string(kOwnUid); });
    OnlineSeatScene::didShowBloodGuide7 = false;
    OnlineSeatScene::didShowBloodGuide8 = false;
    UserDataManager* user = UserDataManager::sharedManager();
    user->setUid(kOwnUid);
    user->setIsLogin(true);
    srand48(7);
  }

  // The driver goes first, and the running scene with it, while the managers still exist; the uid
  // provider is taken away after the managers have left.
  void TearDown() override {
    driver.reset();
    LaunchedManagers::exitAll();
    SeatData::setLocalUidProvider(nullptr);
    SceneTest::TearDown();
  }

  // A waiting table of the room (min, max) with the own player's gold and,
  // when asked, the robot opponent.
  void seat(long long gold, long long minGold, long long maxGold, bool robot) {
    // Call this before open(): the scene finds its model in the table manager. A maxGold of -1
    // means a room without an upper limit.
    engine::Dictionary* record = engine::Dictionary::create();
    // The first entry spells out std::pair because the list's type is deduced from it; the bare
    // braces after it are then converted to the same pair of C strings.
    for (auto [key, value] : {std::pair{"id", "1"},
                              {"hallId", "1"},
                              {"roomId", "1"},
                              {"point", "1"},
                              {"base", "100"},
                              {"name", "新手场"}}) {
      record->setObject(engine::String::create(value), key);
    }
    record->setObject(engine::String::createWithFormat("%lld", minGold), "min");
    record->setObject(engine::String::createWithFormat("%lld", maxGold), "max");
    engine::Dictionary* players = engine::Dictionary::create();
    players->setObject(playerRecord(kOwnUid, false, gold), kOwnUid);
    if (robot) players->setObject(playerRecord(kRobotUid, true, 100000), kRobotUid);
    record->setObject(players, "players");
    SeatDataManager* manager = SeatDataManager::sharedManager();
    manager->setType(kHallTypeOnline);
    manager->setData(SeatData::create(record));
  }

  // The steps after show() run the scene's first frames, in which it already acts on the model,
  // for example by scheduling the robot's steps. What the test wants in the model at opening has
  // to be there before this call.
  RecordingOnlineSeatScene* open() {
    table = show(RecordingOnlineSeatScene::create());
    driver->step(2);
    return table;
  }

  SeatData* model() const { return SeatDataManager::sharedManager()->getData(); }
  PlayerData* a() const { return model()->getA(); }

  // Fills the store without a connection: the manager is told that the server is connected, then
  // gets a goods answer posted on its route. With goods the shortfall guide is 217, without them
  // it is 218, so a test that expects 217 calls this before pressing ready.
  static void sellGoldPacks() {
    StoreDataManager::sharedManager()->didConnectedServer();
    engine::Array* goods = engine::Array::create();
    for (const char* id : {"84", "9", "10"}) {
      engine::Dictionary* record = engine::Dictionary::create();
      record->setObject(engine::String::create(id), "itemId");
      record->setObject(engine::String::create("2"), "type");
      record->setObject(engine::String::create("10"), "rmb");
      record->setObject(engine::String::create("100"), "discount");
      goods->addObject(record);
    }
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(goods, "goods_config");
    post(StoreDataManager::kGoodsRoute, reply);
  }

  // Lists the guides that are direct children of the table, in child order. Comparing the whole
  // list also proves that no second guide is open.
  std::vector<int> guideTags() const {
    std::vector<int> tags;
    for (engine::Node* child : table->getChildren()) {
      if (auto* guide = engine::as<KyGuideLayer>(child)) tags.push_back(guide->getTag());
    }
    return tags;
  }

  // The guides are collected first, because removing a child changes the list being walked. They
  // are removed without a tap on their buttons, so no request to leave the table comes from
  // closing them here.
  void closeGuides() {
    std::vector<engine::Node*> guides;
    for (engine::Node* child : table->getChildren()) {
      if (engine::as<KyGuideLayer>(child)) guides.push_back(child);
    }
    for (engine::Node* guide : guides) guide->removeFromParent();
  }

  // Calls the button's handler directly, so no touch has to reach the button through a guide lying
  // over it.
  void pressReady() {
    table->startOnClick(table->getStartBTN(), engine::ControlEvent::kTouchUpInside);
  }

  // There is no server to ask, so the selected mark on the own side is taken as the sign that the
  // gold check let the ready through.
  bool readySent() const {
    return table->getSelfReadyMark() && table->getSelfReadyMark()->isSelected();
  }

  // A plain pointer to the scene that open() showed. It is null before the first open() and must
  // not be used after driver.reset() until open() has run again.
  RecordingOnlineSeatScene* table = nullptr;
};

// ---------------------------------------------------------------- getting ready

struct ReadyCase {
  // Names the case in the failure messages.
  const char* what;
  long long gold;
  long long minGold;
  long long maxGold;
  int guide;  // 0: the ready goes out
};

class OnlineReadyTest : public OnlineSeatSceneTest,
                        public ::testing::WithParamInterface<ReadyCase> {};

TEST_P(OnlineReadyTest, TheGoldIsCheckedBeforeTheReadyGoesOut) {
  const ReadyCase& c = GetParam();
  // The store is filled in each case, so being below the minimum leads to the guide with goods,
  // 217, and not to 218.
  sellGoldPacks();
  seat(c.gold, c.minGold, c.maxGold, true);
  open();
  ASSERT_TRUE(table->getStartBTN()->isVisible()) << c.what;
  pressReady();
  if (c.guide == 0) {
    EXPECT_TRUE(guideTags().empty()) << c.what;
    EXPECT_TRUE(readySent()) << c.what;
    EXPECT_FALSE(table->getStartBTN()->isVisible()) << c.what;
    // With the ready button gone, the change button moves from 317 to the middle of the 854 wide
    // screen, 427.
    EXPECT_FLOAT_EQ(table->getChangeSeatBTN()->getPositionX(), 854 / 2.0f) << c.what;
  } else {
    EXPECT_EQ(guideTags(), std::vector<int>{c.guide}) << c.what;
    EXPECT_FALSE(readySent()) << c.what;
  }
}

// Both limits are inclusive: with a room of 1000 to 200000, gold of 1000 and of 200000 passes, 999
// opens guide 217 and 200001 opens guide 5. With -1 as the maximum even 900000000000 passes.
INSTANTIATE_TEST_SUITE_P(
    Limits, OnlineReadyTest,
    ::testing::Values(ReadyCase{"at the minimum", 1000, 1000, 200000, 0},
                      ReadyCase{"at the maximum", 200000, 1000, 200000, 0},
                      ReadyCase{"no maximum", 900000000000LL, 1000, -1, 0},
                      ReadyCase{"one below the minimum", 999, 1000, 200000, 217},
                      ReadyCase{"one above the maximum", 200001, 1000, 200000, 5}));

TEST_F(OnlineSeatSceneTest, OneBelowTheMinimumOffersGoodsForTheExactShortfall) {
  sellGoldPacks();
  seat(450000, 500000, -1, true);
  open();
  pressReady();
  // The shortfall is 500000 - 450000 = 50000, and the store is asked for that same amount to learn
  // which goods the guide should offer.
  GoodsData* exact = StoreDataManager::sharedManager()->goodsDataWithDelta(50000);
  ASSERT_NE(exact, nullptr);
  ASSERT_EQ(guideTags(), std::vector<int>{217});
  // Compared by address: the guide has to carry the very object the store gives for 50000.
  EXPECT_EQ(engine::as<KyGuideLayer>(table->getChildByTag(217))->getUserObject(), exact);
}

// The store is left empty on purpose: the player is 1 short, but with no goods to offer the guide
// is 218.
TEST_F(OnlineSeatSceneTest, AShortfallWithoutGoodsShowsThePlainGuide) {
  seat(999, 1000, -1, true);
  open();
  pressReady();
  EXPECT_EQ(guideTags(), std::vector<int>{218});
}

TEST_F(OnlineSeatSceneTest, WaitingShowsReadyAndChangeTableSideBySide) {
  seat(5000, 1000, -1, true);
  open();
  EXPECT_TRUE(table->getStartBTN()->isVisible());
  EXPECT_TRUE(table->getChangeSeatBTN()->isVisible());
  // The pair stands 110 to either side of the middle: 427 + 110 = 537 for ready and 427 - 110 =
  // 317 for changing the table.
  EXPECT_FLOAT_EQ(table->getStartBTN()->getPositionX(), 854 / 2.0f + 110);
  EXPECT_FLOAT_EQ(table->getChangeSeatBTN()->getPositionX(), 854 / 2.0f - 110);
  EXPECT_FLOAT_EQ(table->getChangeSeatBTN()->getContentSize().width, 200);
}

TEST_F(OnlineSeatSceneTest, BothReadyHideTheButtons) {
  seat(5000, 1000, -1, true);
  open();
  pressReady();
  // The opponent's ready arrives as a notification carrying its uid. After the own press alone the
  // change button is still shown, so it is this second ready that hides it.
  post(SeatDataManager::kDidReadyBeginPlay, engine::String::create(kRobotUid));
  EXPECT_FALSE(table->getChangeSeatBTN()->isVisible());
  EXPECT_FALSE(table->getStartBTN()->isVisible());
}

// ---------------------------------------------------------------- strips

struct DealerCase {
  const char* what;
  const char* dealer;  // null: no dealer id
  bool playing;
  bool ownMark;
  bool otherMark;
};

class OnlineDealerMarkTest : public OnlineSeatSceneTest,
                             public ::testing::WithParamInterface<DealerCase> {};

// The dealer and the playing flag are set before open(), so the marks are checked as the scene
// first draws them, not after a change.
TEST_P(OnlineDealerMarkTest, TheDealersStripShowsTheMarkWhilePlaying) {
  const DealerCase& c = GetParam();
  seat(5000, 1000, -1, true);
  model()->setDealerID(c.dealer ? engine::String::create(c.dealer) : nullptr);
  model()->setIsPlaying(c.playing);
  open();
  ASSERT_NE(table->getSelfInfo()->getDealer(), nullptr);
  EXPECT_EQ(table->getSelfInfo()->getDealer()->isVisible(), c.ownMark) << c.what;
  EXPECT_EQ(table->getOtherInfo()->getDealer()->isVisible(), c.otherMark) << c.what;
}

// While a hand is played, a dealer id other than the own one puts the mark on the opponent's
// strip, and so does a missing id. While waiting neither strip shows it, even when the own uid is
// still the dealer.
INSTANTIATE_TEST_SUITE_P(Seats, OnlineDealerMarkTest,
                         ::testing::Values(DealerCase{"own deal", kOwnUid, true, true, false},
                                           DealerCase{"opponent's deal", kRobotUid, true, false,
                                                      true},
                                           DealerCase{"no dealer id", nullptr, true, false, true},
                                           DealerCase{"waiting", kOwnUid, false, false, false}));

// Both players' records come through the same notification, and the uid inside decides the side.
// The posted object itself replaces the one in the model, which is why the checks compare
// pointers.
TEST_F(OnlineSeatSceneTest, APlayerRecordRefreshesItsStripAndTheModel) {
  seat(5000, 1000, -1, true);
  open();
  PlayerData* own = PlayerData::create(playerRecord(kOwnUid, false, 7777));
  post(UserDataManager::kDidGetPlayerInfo, own);
  EXPECT_EQ(a(), own);
  EXPECT_EQ(table->getSelfInfo()->getGold()->getString(), "7777");
  PlayerData* robot = PlayerData::create(playerRecord(kRobotUid, true, 4242));
  post(UserDataManager::kDidGetPlayerInfo, robot);
  EXPECT_EQ(model()->getB(), robot);
  EXPECT_EQ(table->getOtherInfo()->getGold()->getString(), "4242");
  // The robot's record must not have displaced the own one.
  EXPECT_EQ(a(), own);
}

// ---------------------------------------------------------------- after a hand

TEST_F(OnlineSeatSceneTest, AfterContinueWithNoGoldTheGuideOpensOnce) {
  seat(5000, 1000, -1, true);
  open();
  a()->setGold(0);
  // Continuing does not open the guide itself: it sets a flag, and the next checkUserInfo() looks
  // at the gold and opens guide 216.
  table->settlementDidSelectedContinue(nullptr);
  EXPECT_TRUE(table->getCheckGoldOnReload());
  table->checkUserInfo();
  EXPECT_EQ(guideTags(), std::vector<int>{216});
  // The first guide has to go, or the empty list below could not show that the second check opened
  // nothing. The gold is still 0 then, so it is the used-up flag that keeps the guide away.
  closeGuides();
  table->checkUserInfo();
  EXPECT_TRUE(guideTags().empty());
  const auto* again = bridge.last("onEvent");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->arguments.at(0), "2player_again");
}

// ---------------------------------------------------------------- blood milestones

TEST_F(OnlineSeatSceneTest, TheFullBarGuideShowsOnceAndIsRemembered) {
  seat(5000, 1000, -1, true);
  open();
  // The blood guides compare the last blood seen with the present one: 49 before and 50 now means
  // the bar has just become full.
  table->setTmpBlood(49);
  a()->setRedBlood(50);
  table->checkUserInfo();
  EXPECT_EQ(guideTags(), std::vector<int>{6});
  EXPECT_FALSE(table->getIsShowBloodFull());
  // The default passed is true, so false can come only from a value that was really stored.
  EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("kIsShowBloodFullGuide", true));
}

TEST_F(OnlineSeatSceneTest, TheMilestonesWaitForTheFullBarGuideAndShowOncePerRun) {
  seat(5000, 1000, -1, true);
  open();
  // While the full-bar guide is still due, 20 to 30 shows nothing.
  table->setTmpBlood(20);
  a()->setRedBlood(30);
  table->checkUserInfo();
  EXPECT_TRUE(guideTags().empty());
  // The seen value moves on even when no guide was shown. The climb is therefore spent, and the
  // test has to set 20 again below to repeat it.
  EXPECT_EQ(table->getTmpBlood(), 30);

  table->setIsShowBloodFull(false);
  table->setTmpBlood(20);
  table->checkUserInfo();
  EXPECT_EQ(guideTags(), std::vector<int>{7});
  EXPECT_TRUE(OnlineSeatScene::didShowBloodGuide7);
  closeGuides();

  // Once a run: after the next ready press the same climb shows nothing.
  pressReady();
  table->setTmpBlood(20);
  table->checkUserInfo();
  EXPECT_TRUE(guideTags().empty());

  // 44 to 45: the second milestone.
  table->setTmpBlood(44);
  a()->setRedBlood(45);
  table->checkUserInfo();
  EXPECT_EQ(guideTags(), std::vector<int>{8});
}

// Two climbs without a ready press between them: 20 to 30 opens guide 7, then 30 to 46 passes the
// second milestone at 45 but opens nothing.
TEST_F(OnlineSeatSceneTest, OneMilestoneGuideAtMostUntilTheNextReadyPress) {
  seat(5000, 1000, -1, true);
  open();
  table->setIsShowBloodFull(false);
  table->setTmpBlood(20);
  a()->setRedBlood(30);
  table->checkUserInfo();
  ASSERT_EQ(guideTags(), std::vector<int>{7});
  a()->setRedBlood(46);
  table->checkUserInfo();
  EXPECT_EQ(guideTags(), std::vector<int>{7});
  EXPECT_EQ(table->getTmpBlood(), 46);
  // The suppressed guide does not count as shown, so its static flag is still free for a later
  // climb.
  EXPECT_FALSE(OnlineSeatScene::didShowBloodGuide8);
}

TEST_F(OnlineSeatSceneTest, NoMilestoneBeforeTheFirstBloodWasSeen) {
  seat(5000, 1000, -1, true);
  open();
  table->setIsShowBloodFull(false);
  // -1 means that no blood has been seen yet. Without that rule the step from -1 to 30 would look
  // like a climb past the first milestone; instead 30 is just taken as the starting value.
  table->setTmpBlood(-1);
  a()->setRedBlood(30);
  table->checkUserInfo();
  EXPECT_TRUE(guideTags().empty());
  EXPECT_EQ(table->getTmpBlood(), 30);
}

// ---------------------------------------------------------------- the robot opponent

TEST_F(OnlineSeatSceneTest, ANewAccountAsksForARobotAtOnce) {
  // Set before open(), because the scene reads it in its first frames and clears it again, so that
  // the account is treated as new only once.
  UserDataManager::sharedManager()->setIsFirstPlayer(true);
  seat(5000, 1000, -1, false);
  open();
  // Asked for on the first frame, before any wait.
  EXPECT_EQ(table->getRobotRequestCount(), 1);
  EXPECT_EQ(guideTags(), std::vector<int>{9});
  EXPECT_FALSE(UserDataManager::sharedManager()->getIsFirstPlayer());
}

TEST_F(OnlineSeatSceneTest, OthersAskForARobotOneToThreeSecondsLater) {
  for (long seed : {1L, 2L, 3L, 4L, 5L, 6L}) {
    // Seeded before open(), which schedules the request; the six seeds try different waits.
    srand48(seed);
    seat(5000, 1000, -1, false);
    open();
    EXPECT_TRUE(table->isNeedRobotScheduled());
    // 0.9 s is just under the shortest wait of 1 s. The 2.2 s that follow bring the total to 3.1
    // s, just over the longest wait of 3 s, so the request must fall between the two checks.
    driver->stepSeconds(0.9f);
    EXPECT_EQ(table->getRobotRequestCount(), 0) << "seed " << seed;
    driver->stepSeconds(2.2f);
    EXPECT_EQ(table->getRobotRequestCount(), 1) << "seed " << seed;
    EXPECT_FALSE(table->isNeedRobotScheduled());
    // The old driver is ended before the new one is built; a plain assignment would build the new
    // one while the old one still lived.
    driver.reset();
    driver = std::make_unique<engine::TestDriver>();
  }
}

// One scheduled wait makes one request, and a refresh of the player schedules the next. After five
// requests the sixth wait asks no more: it sets the count to -1 and opens guide 10.
TEST_F(OnlineSeatSceneTest, FiveRequestsWithoutARobotThenGuideTen) {
  seat(5000, 1000, -1, false);
  open();
  for (int request = 1; request <= 5; ++request) {
    driver->stepSeconds(3.1f);
    EXPECT_EQ(table->getRobotRequestCount(), request);
    table->checkUserInfo();  // the next refresh of the player schedules again
  }
  driver->stepSeconds(3.1f);
  EXPECT_EQ(table->getRobotRequestCount(), -1);
  EXPECT_EQ(guideTags(), std::vector<int>{10});
  // -1 is an end state: a further refresh and a full wait neither ask again nor open a second
  // guide.
  table->checkUserInfo();
  driver->stepSeconds(3.1f);
  EXPECT_EQ(table->getRobotRequestCount(), -1);
  EXPECT_EQ(guideTags(), std::vector<int>{10});
}

// The own player never presses ready, so no hand can start. The robot's ready step is done within
// 3.1 s, its leaving is still pending then, and after 3.1 + 11 = 14.1 s that step has run too.
TEST_F(OnlineSeatSceneTest, ASeatedRobotGetsReadyAndLeavesWhenNoHandStarts) {
  seat(5000, 1000, -1, true);
  open();
  EXPECT_TRUE(table->isReadyRobotScheduled());
  EXPECT_TRUE(table->isLeaveRobotScheduled());
  driver->stepSeconds(3.1f);
  EXPECT_FALSE(table->isReadyRobotScheduled());
  EXPECT_TRUE(table->isLeaveRobotScheduled());
  driver->stepSeconds(11.0f);
  EXPECT_FALSE(table->isLeaveRobotScheduled());
}

TEST_F(OnlineSeatSceneTest, ChangingTableCancelsTheThreeStepsAndSeeksAnotherSeat) {
  seat(5000, 1000, -1, true);
  open();
  ASSERT_TRUE(table->isReadyRobotScheduled());
  ASSERT_TRUE(table->isLeaveRobotScheduled());
  driver->tapNode(table->getChangeSeatBTN());
  EXPECT_FALSE(table->isReadyRobotScheduled());
  EXPECT_FALSE(table->isLeaveRobotScheduled());
  EXPECT_FALSE(table->isNeedRobotScheduled());
  // The table's own flags and the engine's timers are checked separately: a cleared flag with a
  // timer still running would let a robot step fire during the change.
  EXPECT_FALSE(table->isScheduled(&OnlineSeatScene::scheduleReadyRobot));
  EXPECT_FALSE(table->isScheduled(&OnlineSeatScene::scheduleLeaveRobot));
  EXPECT_FALSE(table->isScheduled(&OnlineSeatScene::scheduleNeedRobot));
  EXPECT_EQ(table->getRobotRequestCount(), 0);
  EXPECT_EQ(loadingText(table), "正在快速换桌...");
  const auto* reported = bridge.last("onEvent");
  ASSERT_NE(reported, nullptr);
  EXPECT_EQ(reported->arguments.at(0), "2player_changetable");
  // The event carries the room's name, as seat() wrote it into the record.
  EXPECT_EQ(reported->arguments.at(1), "新手场");
}

// ---------------------------------------------------------------- the guides' buttons

TEST_F(OnlineSeatSceneTest, NoRobotFoundOffersComingBackOrLeaving) {
  for (const char* button : {"我来了", " 取   消 "}) {
    seat(5000, 1000, -1, false);
    open();
    // Six waits, as five requests go out first and the sixth one gives up with guide 10. The
    // refresh after the last wait changes nothing more.
    for (int request = 1; request <= 6; ++request) {
      driver->stepSeconds(3.1f);
      table->checkUserInfo();
    }
    ASSERT_EQ(guideTags(), std::vector<int>{10}) << button;
    ASSERT_EQ(table->getRobotRequestCount(), -1) << button;
    ASSERT_TRUE(driver->tapText(button)) << button;
    EXPECT_TRUE(guideTags().empty()) << button;
    if (std::string(button) == "我来了") {
      // Coming back sets the count from -1 to 0, which ends the given-up state; leaving keeps it
      // at -1, so no robot is sought while the request to leave is under way.
      EXPECT_EQ(table->getRobotRequestCount(), 0);
      EXPECT_EQ(loadingText(table), "正在回到牌桌...");
    } else {
      EXPECT_EQ(table->getRobotRequestCount(), -1);
      EXPECT_EQ(loadingText(table), "正在请求离开牌桌...");
    }
    driver.reset();
    driver = std::make_unique<engine::TestDriver>();
  }
}

struct CloseCase {
  const char* what;
  long long gold;
  long long maxGold;
  int guide;
};

class OnlineGuideCloseTest : public OnlineSeatSceneTest,
                             public ::testing::WithParamInterface<CloseCase> {};

TEST_P(OnlineGuideCloseTest, ClosingAGoldGuideLeavesTheTableOrGoesToTheHallWithoutOne) {
  const CloseCase& c = GetParam();
  // Filled once for both rounds: the rounds replace the driver, while the managers stay until
  // TearDown().
  sellGoldPacks();
  for (bool withModel : {true, false}) {
    seat(c.gold, 1000, c.maxGold, true);
    open();
    pressReady();
    ASSERT_EQ(guideTags(), std::vector<int>{c.guide}) << c.what;
    auto* guide = engine::as<KyGuideLayer>(table->getChildByTag(c.guide));
    ASSERT_NE(guide->getCloseButton(), nullptr) << c.what;
    // The model is dropped after the guide has opened, since the gold check needs it, and before
    // the close button is tapped, which is the moment under test.
    if (!withModel) SeatDataManager::sharedManager()->setData(nullptr);
    ASSERT_TRUE(driver->tapNode(guide->getCloseButton())) << c.what;
    if (withModel) {
      EXPECT_EQ(loadingText(table), "正在请求离开牌桌...") << c.what;
      // With a model, closing only asks to leave; the table changes the scene when the exit is
      // answered. Without one there is no seat to give up, and it goes straight to the hall.
      EXPECT_TRUE(table->shown.empty()) << c.what;
      EXPECT_TRUE(guideTags().empty()) << c.what;
    } else {
      EXPECT_EQ(loadingText(table), "") << c.what;
      EXPECT_EQ(table->shown, std::vector<std::string>{"hall"}) << c.what;
    }
    driver.reset();
    driver = std::make_unique<engine::TestDriver>();
  }
}

// Both gold guides close the same way. The minimum is 1000 in both cases: 999 falls short of it,
// and 200001 is over the maximum of 200000.
INSTANTIATE_TEST_SUITE_P(GoldGuides, OnlineGuideCloseTest,
                         ::testing::Values(CloseCase{"below the minimum", 999, -1, 217},
                                           CloseCase{"above the maximum", 200001, 200000, 5}));

// ---------------------------------------------------------------- winnings

TEST_F(OnlineSeatSceneTest, TheWinningsAnswerRefreshesThePlayerAndItsBloodGuide) {
  seat(5000, 1000, -1, true);
  a()->setRedBlood(49);
  open();
  // Clears what the scene may have seen while opening, so the 49 expected below can come only from
  // the handling of the winnings answer.
  table->setTmpBlood(-1);
  post(SeatDataManager::kDidSettlementGame);
  EXPECT_EQ(table->getTmpBlood(), 49);
  // The refreshed record: the bar went full with the winnings.
  PlayerData* refreshed = PlayerData::create(playerRecord(kOwnUid, false, 5000));
  // playerRecord() carries no blood, so it is set by hand. Against the 49 just remembered, the 50
  // counts as the bar becoming full.
  refreshed->setRedBlood(50);
  post(UserDataManager::kDidGetPlayerInfo, refreshed);
  EXPECT_EQ(guideTags(), std::vector<int>{6});
}

TEST_F(OnlineSeatSceneTest, WinningsTakenAsBloodNeverRaiseTheBarAbove50) {
  seat(5000, 1000, -1, true);
  a()->setRedBlood(30);
  open();
  SeatProfileLayer* own = table->getSelfInfo();
  ASSERT_EQ(own->getBloodInt(), 30);
  SettlementData* result = SettlementData::create();
  result->setWinPlayerID(engine::String::create(kOwnUid));
  result->setSelfID(engine::String::create(kOwnUid));
  result->setCurSeatType(kHallTypeOnline);
  result->setAllPoint(10);
  result->setPerPoint(100);
  result->setPerBlood(2);
  result->setDoubleTimes(2);
  result->setMissionReward(1);
  result->setBloodAddition(0);
  result->setGoldAddition(0);
  // 10 points at 2 blood each, doubled by 2, make 40. The check guards the setup: with 20 or less,
  // the bar at 30 would not pass 50 and the cap would go untested.
  ASSERT_EQ(result->allBlood(), 40);
  SettlementLayer* screen = SettlementLayer::create(result);
  ASSERT_NE(screen, nullptr);
  table->addChild(screen, 5);
  // The table is called as the result screen's button would call it. 30 + 40 would be 70, so the
  // bar stops at 50, and the amount reported as absorbed is the 20 that fitted, not the 40 won.
  table->settlementDidSelectedGetBlood(screen);
  EXPECT_EQ(own->getBloodInt(), 50);
  const auto* absorbed = bridge.last("absorb");
  ASSERT_NE(absorbed, nullptr);
  EXPECT_EQ(absorbed->arguments.at(0), "blood");
  EXPECT_EQ(absorbed->arguments.at(1), "20");
}

// ---------------------------------------------------------------- tasks, delay, leaving

TEST_F(OnlineSeatSceneTest, TheTaskStampFliesToItsPlaceAndStays) {
  seat(5000, 1000, -1, true);
  open();
  // The uid in the notification picks the side: the own stamp flies, the opponent's stays hidden.
  post(SeatDataManager::kDidAchieveTask, engine::String::create(kOwnUid));
  engine::Sprite* stamp = table->getSelfAchieveTask();
  // 0.3 s is enough for the flight to end, so the exact resting place can be compared.
  driver->stepSeconds(0.3f);
  EXPECT_TRUE(stamp->isVisible());
  EXPECT_FLOAT_EQ(stamp->getPositionX(), 130);
  EXPECT_FLOAT_EQ(stamp->getPositionY(), 240);
  EXPECT_FALSE(table->getOtherAchieveTask()->isVisible());
}

TEST_F(OnlineSeatSceneTest, ANetworkDelayShowsTheBannerAndGuide129) {
  seat(5000, 1000, -1, true);
  open();
  EXPECT_FALSE(table->getDelayLabel()->isVisible());
  post("kNetworkDelay");
  EXPECT_TRUE(table->getDelayLabel()->isVisible());
  EXPECT_TRUE(table->getDelayBG()->isVisible());
  // The background is at least 322 wide and grows with the text: a label of up to 162 fits the
  // minimum, while one of 200 needs 200 + 160 = 360.
  EXPECT_FLOAT_EQ(table->getDelayBG()->getContentSize().width,
                  std::max(322.0f, table->getDelayLabel()->getContentSize().width + 160));
  EXPECT_EQ(guideTags(), std::vector<int>{129});
}

TEST_F(OnlineSeatSceneTest, LeavingTheTableReturnsToTheOnlineRoomList) {
  seat(5000, 1000, -1, true);
  open();
  // This is the answer that a request to leave waits for. Carrying the own uid, it takes the
  // player to the online room list, not to the hall.
  post(SeatDataManager::kDidExitSeat, engine::String::create(kOwnUid));
  EXPECT_EQ(table->shown, std::vector<std::string>{"online"});
}

}  // namespace
