// The way out of the lobby: the carousel's cells, its centre and the start
// button's title, the quick starts, every menu and card button with its
// network check and analytics event, the service button and the back key;
// and the lobby's own pieces: the backdrop, the carousel cells and the
// sprite sheet's life.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "tests/src/lobby/LobbyTestSupport.h"
#include "ui/KyAlertView.h"
#include "ui/KySystemMessageLayer.h"

namespace {

// The scene stack is reset to the single entry 1 before each test, so top() afterwards tells
// whether a button led to another screen or left the player in the lobby.
class HallSceneNavigationTest : public LobbyTest {
 protected:
  // The base set-up runs first, so nothing it prepares can replace the stack put in place here.
  void SetUp() override {
    LobbyTest::SetUp();
    setStack({1});
  }

  // Builds the label the analytics events are expected to carry: access point name, operator and
  // mode, joined by underscores. The first operand is made a std::string because two plain C
  // strings cannot be added.
  static std::string label(const char* mode) {
    return std::string(DataManager::APNName()) + "_" + DataManager::OperatorName() + "_" + mode;
  }

  // Reads the title of the normal state whatever state the button is in. A disabled button shows a
  // title of its own, so the test with the closed single-player mode asks for the state itself.
  static std::string startTitle(HallScene* hall) {
    return hall->getBTNMenu()->getStartBTN()->getTitleForState(engine::ControlState::kNormal);
  }

  // A tap on the carousel's centre cell (the carousel takes touches in the
  // lower part of its band).
  void tapCentreCell(HallScene* hall) {
    KyCoverFlowTableView* carousel = hall->getCoverFlow();
    // The point is given in the carousel's own coordinates and converted, because the driver taps
    // in world space. With a carousel of 804 by 365 it is (402, 100): the horizontal middle, well
    // below half height.
    driver->tap(carousel->convertToWorldSpace({carousel->getContentSize().width / 2, 100}));
  }

  // Calling back() on an empty container is undefined, so an empty stack reads as -1.
  static int top() { return stack().empty() ? -1 : stack().back(); }

  // The column needs time to unfold before its buttons can be tapped. A failed ASSERT leaves just
  // this helper, not the test that called it.
  void unfoldColumn(HallScene* hall) {
    driver->tap(kHallMorePosition);
    driver->stepSeconds(0.6f);
    ASSERT_TRUE(hall->getBTNMenu()->getIsShowMore());
  }
};

TEST_F(HallSceneNavigationTest, TheLobbyOpensOnTheOnlineMode) {
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  // The lobby and the carousel each hold a centre index, and both must start at 2: the start
  // button follows the lobby's copy, the cards on show follow the carousel's.
  EXPECT_EQ(hall->getCenterIndex(), 2);
  EXPECT_EQ(hall->getCoverFlow()->getCentreIndex(), 2);
  EXPECT_EQ(startTitle(hall), "快速联机");
  EXPECT_TRUE(hall->getBTNMenu()->getStartBTN()->isEnabled());
  EXPECT_EQ(hall->getSceneName(), std::string("HallScene"));
  EXPECT_EQ(hall->getBackgroundMusic(), std::string("hall_bg.mp3"));
  // On the 854 by 480 screen this is (427, 264), and the size below comes to 804 by 365.
  EXPECT_EQ(hall->getCoverFlow()->getPosition(), engine::Vec2(854 * 0.5f, 480 * 0.55f));
  EXPECT_EQ(hall->getCoverFlow()->getContentSize(), engine::Size(854 - 50, 480 - 115));
  EXPECT_EQ(hall->getProfileLayer()->getPosition(), engine::Vec2(10, 480));
  EXPECT_EQ(hall->getBackground()->getPosition(), engine::Vec2(427, 240));
}

// The setting that closes single player affects index 0 alone; index 2 stays open with the same
// setting. The order of the rows matters too: the last one follows the disabled row, so it also
// proves that the button is enabled again.
TEST_F(HallSceneNavigationTest, TheCentredModeNamesTheStartButton) {
  struct Case {
    unsigned index;
    bool aloneOpen;
    const char* title;
    engine::ControlState state;
    bool enabled;
  };
  const Case cases[] = {
      {0, true, "挑战单机", engine::ControlState::kNormal, true},
      {1, true, "快速参赛", engine::ControlState::kNormal, true},
      {0, false, "正在升级", engine::ControlState::kDisabled, false},
      {2, false, "快速联机", engine::ControlState::kNormal, true},
  };
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  KyControlButton* start = hall->getBTNMenu()->getStartBTN();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + (c.aloneOpen ? " open" : " closed"));
    writeConfig("config.json",
                std::string(R"({"open_alone_scene": )") + (c.aloneOpen ? "true" : "false") + "}");
    SettingDataManager::sharedManager()->reloadConfig();
    // Calls the delegate method directly, so the carousel itself does not move. The configuration
    // was reloaded just before, so the lobby has to read the setting at this moment and not once
    // when it opens.
    hall->coverFlowTableDidChangeCenterCell(hall->getCoverFlow(), c.index);
    EXPECT_EQ(hall->getCenterIndex(), static_cast<int>(c.index));
    EXPECT_EQ(start->getTitleForState(c.state), c.title);
    EXPECT_EQ(start->isEnabled(), c.enabled);
  }
}

TEST_F(HallSceneNavigationTest, ASwipeMovesTheCentreAndTheLobbyFollows) {
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  KyCoverFlowTableView* carousel = hall->getCoverFlow();
  const engine::Vec2 from =
      carousel->convertToWorldSpace({carousel->getContentSize().width / 2, 100});
  driver->drag(from, from + engine::Vec2(-120, 0));
  driver->stepSeconds(0.3f);
  // Where the swipe comes to rest is left open. The checks ask that the centre left 2, that the
  // lobby agrees with the carousel, and that the title fits whichever mode was reached.
  EXPECT_NE(carousel->getCentreIndex(), 2);
  EXPECT_EQ(hall->getCenterIndex(), carousel->getCentreIndex());
  EXPECT_EQ(startTitle(hall), carousel->getCentreIndex() == 1 ? "快速参赛" : "挑战单机");
}

TEST_F(HallSceneNavigationTest, TheStartButtonQuickStartsTheCentredMode) {
  struct Case {
    int centre;
    const char* start;
    const char* mode;
  };
  const Case cases[] = {{2, "online 正在快速进入联机...", "快速联机"},
                        {1, "race 正在快速报名比赛...", "快速比赛"},
                        {0, "alone", "快速单机"}};
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    hall->coverFlowTableDidChangeCenterCell(hall->getCoverFlow(), c.centre);
    // Emptied per round, so that comparing with a one-element list proves the tap caused exactly
    // one start.
    hall->starts.clear();
    ASSERT_TRUE(driver->tapNode(hall->getBTNMenu()->getStartBTN()));
    EXPECT_EQ(hall->starts, (std::vector<std::string>{c.start}));
    // Events add up over the rounds, so the newest one is compared. Its label is not always the
    // button's title: the tournament button reads 快速参赛 but reports 快速比赛.
    EXPECT_EQ(eventLabels("hall_quickstart").back(), label(c.mode));
    EXPECT_EQ(guidesOn(hall), 0) << "no network check of the lobby's own";
  }
}

// The online and tournament rooms need a login and otherwise show guide 101. Single player opens
// without one, but shows guide 51 when the setting closes it. A guide of 0 in the table means that
// none is looked for.
TEST_F(HallSceneNavigationTest, TappingTheCentredModeOpensItsRoomList) {
  struct Case {
    const char* name;
    unsigned centre;
    bool loggedIn;
    bool aloneOpen;
    int top;
    KyGuideType guide;
    const char* mode;
  };
  const Case cases[] = {
      {"online", 2, true, true, kSceneIDOnline, 0, "联机场"},
      {"tournament", 1, true, true, kSceneIDRace, 0, "比赛场"},
      {"single player", 0, true, true, kSceneIDAlone, 0, "单机场"},
      {"single player closed", 0, true, false, kSceneIDHall, 51, "单机场"},
      {"online logged out", 2, false, true, kSceneIDHall, 101, "联机场"},
      {"tournament logged out", 1, false, true, kSceneIDHall, 101, "比赛场"},
      {"single player logged out", 0, false, true, kSceneIDAlone, 0, "单机场"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setStack({1});
    writeConfig("config.json",
                std::string(R"({"open_alone_scene": )") + (c.aloneOpen ? "true" : "false") + "}");
    SettingDataManager::sharedManager()->reloadConfig();
    signIn();
    attendanceKnown(0, true);
    RecordingHall* hall = openLobby();
    // Opening a room list leaves the lobby, and the checks below still read from it, so a
    // reference keeps it alive until the round ends.
    engine::RefPtr<RecordingHall> keep(hall);
    // The login lost while the lobby is up (an entry without one waits
    // behind its modal re-login instead).
    UserDataManager::sharedManager()->setIsLogin(c.loggedIn);
    hall->getCoverFlow()->setKyDelegate(hall);
    // The lobby opens centred on 2, so the other modes are first brought to the middle by a click
    // on their cell and given time to arrive. The tap under test would otherwise hit the wrong
    // card.
    if (c.centre != 2) {
      hall->getCoverFlow()->clickWithPosition(
          hall->getCoverFlow()->cellPositionWithIndex(c.centre));
      driver->stepSeconds(0.2f);
      ASSERT_EQ(hall->getCenterIndex(), static_cast<int>(c.centre));
    }
    // Clears what was heard while the lobby was opened and the carousel moved, so that the count
    // of 1 belongs to the tap on the centre cell.
    clearSounds();
    tapCentreCell(hall);
    EXPECT_EQ(top(), c.top);
    EXPECT_EQ(clicks(), 1) << "the button sound";
    if (c.guide) {
      EXPECT_NE(guideOn(hall, c.guide), nullptr);
    }
    EXPECT_EQ(eventLabels("hall_room").back(), label(c.mode)) << "sent whatever happened";
    // Lets whatever the tap started run out before the next case builds its lobby.
    driver->stepSeconds(1.1f);
  }
}

// Runs nine buttons twice, logged in and logged out. Store, exchange and vouchers all end in the
// store scene, so just the event name tells those three apart here.
TEST_F(HallSceneNavigationTest, MenuAndCardButtonsLeadToTheirScreens) {
  struct Case {
    const char* name;
    std::function<void(RecordingHall*)> press;
    bool needsNetwork;
    int top;
    const char* event;
  };
  auto bar = [this](const char* caption) {
    return [this, caption](RecordingHall*) { ASSERT_TRUE(driver->tapText(caption)) << caption; };
  };
  // Takes a pointer to the getter and not the button itself, because every round opens a new lobby
  // and the button has to be looked up in that one. The column must be unfolded before the tap.
  auto column = [this](KyControlButton* (HallMenuLayer::*button)() const) {
    return [this, button](RecordingHall* hall) {
      unfoldColumn(hall);
      ASSERT_TRUE(driver->tapNode((hall->getBTNMenu()->*button)()));
    };
  };
  auto card = [this](engine::ControlButton* (HallProfileLayer::*button)() const) {
    return [this, button](RecordingHall* hall) {
      ASSERT_TRUE(driver->tapNode((hall->getProfileLayer()->*button)()));
    };
  };
  const Case cases[] = {
      {"store", bar("商 城"), true, kSceneIDStore, "hall_store"},
      {"exchange", bar("兑 换"), true, kSceneIDStore, "hall_exchange"},
      {"achievements", bar("成 就"), true, kSceneIDAchievement, "hall_achievement"},
      {"tasks", bar("任 务"), true, kSceneIDTask, "hall_task"},
      {"rankings", column(&HallMenuLayer::getRankingBTN), true, kSceneIDRanking, "hall_rank"},
      {"settings", column(&HallMenuLayer::getSettingBTN), false, kSceneIDSetting, "hall_setting"},
      {"help", column(&HallMenuLayer::getHelpBTN), false, kSceneIDHelp, "hall_help"},
      {"activities",
       [this](RecordingHall* hall) {
         ASSERT_TRUE(driver->tapNode(hall->getBTNMenu()->getActivityBTN()));
       },
       true, kSceneIDActivity, "hall_action"},
      {"vouchers", card(&HallProfileLayer::getVoucherBTN), true, kSceneIDStore,
       "hall_info_exchange"},
  };
  for (bool loggedIn : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (loggedIn ? "" : " logged out"));
      setStack({1});
      signIn();
      attendanceKnown(0, true);
      RecordingHall* hall = openLobby();
      engine::RefPtr<RecordingHall> keep(hall);
      // The login is taken away after the lobby is open; arriving without one would start a new
      // login instead of leaving the buttons free to press.
      UserDataManager::sharedManager()->setIsLogin(loggedIn);
      // Events stay recorded from round to round, so the check is for one more than before and not
      // for a total.
      const std::size_t events = eventLabels(c.event).size();
      c.press(hall);
      // Settings logged out gives false || !false, so the screen opens. Store logged out gives
      // false || !true, so the lobby stays on top and guide 101 appears. The event is expected
      // either way.
      const bool goes = loggedIn || !c.needsNetwork;
      EXPECT_EQ(top(), goes ? c.top : kSceneIDHall);
      if (!goes) {
        EXPECT_NE(guideOn(hall, 101), nullptr);
      }
      EXPECT_EQ(eventLabels(c.event).size(), events + 1);
      driver->stepSeconds(1.1f);
    }
  }
}

TEST_F(HallSceneNavigationTest, TheStoreOpensOnTheGoldTabAndTheExchangeOnItsOwn) {
  signIn();
  attendanceKnown(0, true);
  for (const char* caption : {"商 城", "兑 换"}) {
    setStack({1});
    openLobby();
    ASSERT_TRUE(driver->tapText(caption));
    // Both captions open the same scene, and the entrance type decides what it shows. The caption
    // is wrapped in a std::string because comparing two C strings with == would compare addresses.
    EXPECT_EQ(StoreDataManager::sharedManager()->getEntranceType(),
              std::string(caption) == "商 城" ? kItemTypeGold : kItemTypeExchange);
    driver->stepSeconds(1.1f);
  }
}

TEST_F(HallSceneNavigationTest, TheCardsAvatarAndGoldButtons) {
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  // The gold button comes first because it leaves the lobby in place, whereas the avatar leads
  // away to the user information screen.
  ASSERT_TRUE(driver->tapNode(hall->getProfileLayer()->getGoldBTN()));
  EXPECT_EQ(hall->charges, (std::vector<KyGuideType>{201}));
  EXPECT_EQ(eventLabels("hall_info_charge").size(), 1u);
  ASSERT_NE(hall->getProfileLayer()->getIconLayer(), nullptr);
  ASSERT_TRUE(driver->tapNode(hall->getProfileLayer()->getIconLayer()));
  EXPECT_EQ(top(), kSceneIDUserInfo);
  EXPECT_EQ(eventLabels("hall_head").size(), 1u);
}

TEST_F(HallSceneNavigationTest, TheMessageButtonFoldsTheColumnAndOpensTheMessageCentre) {
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  // The message button belongs to the folding column, so it has to be unfolded first. The message
  // centre opens inside the lobby, which is why the top of the stack stays the same.
  unfoldColumn(hall);
  ASSERT_TRUE(driver->tapNode(hall->getBTNMenu()->getMessageBTN()));
  EXPECT_FALSE(hall->getBTNMenu()->getIsShowMore());
  EXPECT_NE(hall->getMessageLayer(), nullptr);
  EXPECT_EQ(eventLabels("hall_msg").size(), 1u);
  EXPECT_EQ(top(), kSceneIDHall);
}

TEST_F(HallSceneNavigationTest, TheServiceButtonAndTheBackKey) {
  signIn();
  attendanceKnown(0, true);
  bridge.answers.serviceCall = "400-000-0000";
  RecordingHall* hall = openLobby();
  // Taps a fixed point, (50, 336), instead of a node, so moving the service button on the screen
  // breaks this test.
  driver->tap({50, 480 * 0.7f});
  driver->step();
  int alerts = 0;
  for (engine::Node* child : hall->getChildren()) alerts += engine::as<KyAlertView>(child) ? 1 : 0;
  EXPECT_EQ(alerts, 1) << "the service alert";
  // Walks a copy of the children, since removing one changes the list being iterated. The alert
  // has to go before the back key is pressed, so that the key brings up the exit alert.
  for (engine::Node* child : std::vector<engine::Node*>(hall->getChildren())) {
    if (engine::as<KyAlertView>(child)) child->removeFromParent();
  }
  driver->stepSeconds(0.2f);
  driver->pressBack();
  driver->stepSeconds(0.2f);
  EXPECT_NE(hall->getExitAlert(), nullptr);
}

TEST_F(HallSceneNavigationTest, TheCarouselHoldsTheThreeModeCards) {
  RecordingHall* hall = openLobby();
  EXPECT_EQ(hall->numberOfCellsInCoverFlowTableView(nullptr), 3u);
  EXPECT_EQ(hall->coverFlowTableCellSize(nullptr), engine::Size(474, 365));
  auto* frames = engine::SpriteFrameCache::getInstance();
  const char* expected[] = {"danji_icon_01.png", "bisai_icon_21.png", "liansai_icon_01.png",
                            "liansai_icon_01.png"};
  // Goes one past the three cells on purpose: index 3 is expected to give the same card as index
  // 2.
  for (unsigned i = 0; i < 4; ++i) {
    engine::RefPtr<engine::Node> cell(hall->coverFlowTableCellAtIndex(nullptr, i));
    ASSERT_EQ(cell->getChildrenCount(), 1u) << i;
    auto* card = engine::as<engine::Sprite>(cell->getChildren().front());
    ASSERT_NE(card, nullptr);
    // Compares frame pointers, so the card must use the very frame object held in the cache.
    EXPECT_EQ(card->getSpriteFrame(), frames->getSpriteFrameByName(expected[i])) << i;
  }
}

TEST_F(HallSceneNavigationTest, TheBackdropLaysFloorCurtainsAndDeskAroundTheCentre) {
  RecordingHall* hall = openLobby();
  HallBackgroundLayer* backdrop = hall->getBackground();
  // The backdrop stands at (427, 240), so its parts are placed relative to the middle of the
  // screen: (-427, 240) is the upper left corner, (427, 240) the upper right, and (0, -240) the
  // middle of the lower edge. The parts are told apart by their place in the child list, so a new
  // part or another order breaks the indices.
  ASSERT_EQ(backdrop->getChildrenCount(), 4u);
  const auto& parts = backdrop->getChildren();
  EXPECT_EQ(parts[0]->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(parts[1]->getPosition(), engine::Vec2(-427, 240));
  EXPECT_EQ(parts[1]->getAnchorPoint(), engine::Vec2(0, 1));
  EXPECT_EQ(parts[2]->getPosition(), engine::Vec2(427, 240));
  EXPECT_FLOAT_EQ(parts[2]->getScaleX(), -1) << "the right curtain is mirrored";
  EXPECT_EQ(parts[3]->getPosition(), engine::Vec2(0, -240));
  EXPECT_EQ(parts[3]->getAnchorPoint(), engine::Vec2(0.5f, 0));
}

TEST_F(HallSceneNavigationTest, LeavingTheLobbyDropsItsSheet) {
  signIn();
  attendanceKnown(0, true);
  openLobby();
  auto* frames = engine::SpriteFrameCache::getInstance();
  EXPECT_NE(frames->getSpriteFrameByName("liansai_icon_01.png"), nullptr);
  driver->run(ProbeScene::create());
  driver->stepSeconds(0.1f);
  // Objects waiting in the autorelease pool would keep the old lobby alive, and its sheet with it.
  // For the same reason the test holds no reference to the lobby it opened.
  engine::AutoreleasePool::shared().drain();
  EXPECT_EQ(frames->getSpriteFrameByName("liansai_icon_01.png"), nullptr);
}

// The old lobby goes away after the new one has been built, so its clean-up must not drop the
// frames the new one is using.
TEST_F(HallSceneNavigationTest, ALobbyRebuiltFromTheLobbyKeepsTheSheet) {
  signIn();
  attendanceKnown(0, true);
  RecordingHall* hall = openLobby();
  hall->showHallScene(true);  // the new lobby is made while this one lives
  driver->stepSeconds(1.2f);
  engine::AutoreleasePool::shared().drain();
  auto* lobby = engine::as<HallScene>(driver->runningScene());
  ASSERT_NE(lobby, nullptr);
  EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("liwu.png"), nullptr);
}

}  // namespace
