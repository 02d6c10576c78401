/*
 * Opens the single-player room list on a driven screen and checks its card layout, its taps and
 * what happens with an empty balance. RecordingAloneScene turns the two scene changes into entries
 * of a list, so a tap can be followed to its end while the room list stays up. The balance lives
 * in the shared AloneDataManager, so the scene tests set it before open() builds the scene that
 * reads it. Entering a seat is counted through the recorder, which starts observing in SetUp(),
 * ahead of any scene.
 */
#include <gtest/gtest.h>

#include "lobby/AloneRoomCell.h"
#include "lobby/AloneScene.h"
#include "tests/src/lobby/RoomListFixture.h"
#include "tests/support/NotificationRecorder.h"
#include "ui/KyControlButton.h"

namespace {

class RecordingAloneScene : public AloneScene {
 public:
  // The private constructor leaves this as the way to get a scene, so no test can hold one whose
  // init() has not run.
  static RecordingAloneScene* create() {
    auto* scene = new RecordingAloneScene();
    return engine::finishCreate(scene, scene->init());
  }
  void showAloneSeatScene(bool) override { shown.push_back("aloneSeat"); }
  void showHallScene(bool) override { shown.push_back("hall"); }
  std::vector<std::string> shown;

 private:
  RecordingAloneScene() = default;
};

class AloneSceneTest : public RoomListTest {
 protected:
  void SetUp() override {
    RoomListTest::SetUp();
    recorder = NotificationRecorder::create();
    recorder->observe({AloneDataManager::kDidEnterAloneSeat});
  }
  void TearDown() override {
    // Gives up the fixture's reference before the base fixture is torn down, the reverse of the
    // order in SetUp().
    recorder = nullptr;
    RoomListTest::TearDown();
  }

  // The screen is started first so that its width is settled when init() runs. The scene member is
  // a plain pointer without a reference of its own, and card() needs it set.
  RecordingAloneScene* open(float width = 854) {
    startScreen(width);
    scene = show(RecordingAloneScene::create());
    return scene;
  }

  static void setAloneGold(std::int64_t gold) { AloneDataManager::sharedManager()->setAGold(gold); }

  // A downloaded configuration without the automatic refill, so that an
  // empty balance meets the free amount and its guides.
  void withoutAutomaticRefill() {
    std::string packaged = engine::FileUtils::getInstance()->getStringFromFile(
        MAHJONG_SOURCE_DIR "/assets/config/config.json");
    // The search takes the text exactly, number and spacing included. A changed amount in the
    // packaged file therefore fails here instead of leaving the refill on unnoticed.
    const std::string key = "\"alone_auto_add\": 20000";
    const std::size_t at = packaged.find(key);
    ASSERT_NE(at, std::string::npos);
    packaged.replace(at, key.size(), "\"alone_auto_add\": 0");
    // The changed copy has to be in place before reloadConfig() runs, or the settings would be
    // read without it.
    folder.write("config_normal/config.json", packaged);
    SettingDataManager::sharedManager()->reloadConfig();
  }

  AloneRoomCell* card(unsigned index) const {
    return engine::as<AloneRoomCell>(scene->getTableView()->cellAtIndex(index));
  }

  engine::RefPtr<NotificationRecorder> recorder;
  RecordingAloneScene* scene = nullptr;
};

struct CardWidthCase {
  float screen;
  float card;
};

class AloneCardWidthTest : public ::testing::TestWithParam<CardWidthCase> {};

TEST_P(AloneCardWidthTest, TheCardIsAThirdOfTheScreenHeldBetween210And250) {
  engine::Size size = AloneRoomCell::aloneSizeFor(GetParam().screen);
  EXPECT_FLOAT_EQ(size.width, GetParam().card);
  EXPECT_FLOAT_EQ(size.height, 280);
}

// A third of 854 is 284.7 and is cut to 250; 750 and 630 give exactly the limits 250 and 210; 700
// gives 233.3 and passes unchanged; 600 gives 200 and is raised to 210.
INSTANTIATE_TEST_SUITE_P(Screens, AloneCardWidthTest,
                         ::testing::Values(CardWidthCase{854, 250}, CardWidthCase{750, 250},
                                           CardWidthCase{700, 700 / 3.0f}, CardWidthCase{630, 210},
                                           CardWidthCase{600, 210}));

TEST_F(AloneSceneTest, ThreeCardsOnAWideScreenAreCentredWithoutBounce) {
  setAloneGold(500);
  open(854);
  engine::TableView* table = scene->getTableView();
  EXPECT_EQ(scene->numberOfCellsInTableView(table), 3u);
  // Three cards of 250 take 750 of the 854 points; half of the remaining 104 puts the table at 52.
  EXPECT_FLOAT_EQ(table->getPositionX(), (854 - 750) / 2.0f);
  EXPECT_FLOAT_EQ(table->getViewSize().width, 750);
  EXPECT_FALSE(table->isBounceable());
  ASSERT_NE(card(2), nullptr);
  EXPECT_EQ(card(2)->getNameLabel()->getString(), "[b]大师场[/b]");
  EXPECT_EQ(card(2)->getDetail()->getString(), "10000禾风豆/番");
  EXPECT_FLOAT_EQ(card(0)->getContentSize().width, 250);
}

TEST_F(AloneSceneTest, FourCardsFillTheWidthAndBounce) {
  setAloneGold(500);
  open(854);
  engine::Array* hallRooms =
      engine::as<HallData>(
          HallDataManager::sharedManager()->hallsWithType(kHallTypeAlone)->objectAtIndex(0))
          ->getRooms();
  hallRooms->addObject(room("新场", 0, -1, "3", "3"));
  // The room joins the data after the table was built, so the table has to be reloaded. Four cards
  // of 250 need 1000 points, more than the screen's 854.
  scene->reloadData();
  engine::TableView* table = scene->getTableView();
  EXPECT_FLOAT_EQ(table->getPositionX(), 0);
  EXPECT_FLOAT_EQ(table->getViewSize().width, 854);
  EXPECT_TRUE(table->isBounceable());
}

TEST_F(AloneSceneTest, ATapWithCurrencyEntersTheRoomWithoutTheServer) {
  setAloneGold(500);
  open();
  driver->tapNode(card(1));
  driver->step();
  EXPECT_EQ(recorder->count(AloneDataManager::kDidEnterAloneSeat), 1);
  EXPECT_EQ(scene->shown, std::vector<std::string>{"aloneSeat"});
}

TEST_F(AloneSceneTest, ADragOverACardEntersNothingAndTheNextTapEnters) {
  setAloneGold(500);
  open();
  // Both ends of the drag lie 30 points from the centre, well inside the 250-wide card, so it is
  // the movement and not a miss that keeps the room closed.
  const engine::Vec2 centre = engine::TestDriver::centreOf(card(1));
  driver->drag(centre - engine::Vec2(30, 0), centre + engine::Vec2(30, 0));
  driver->step();
  EXPECT_EQ(recorder->count(AloneDataManager::kDidEnterAloneSeat), 0);
  driver->tap(centre);
  driver->step();
  EXPECT_EQ(recorder->count(AloneDataManager::kDidEnterAloneSeat), 1);
}

TEST_F(AloneSceneTest, EnteringWithNoCurrencyWhileTheFreeAmountIsDueGrantsItOnce) {
  withoutAutomaticRefill();
  setAloneGold(0);
  open();
  // No card is tapped here: opening the scene is enough to bring the guide and the amount.
  EXPECT_EQ(guideTags(scene), std::vector<int>{52});
  const std::int64_t granted = AloneDataManager::sharedManager()->getA()->getGold();
  EXPECT_GT(granted, 0);
  // Starting from 0, the exact amount also shows that it was granted once; a second grant would
  // have added to it.
  EXPECT_EQ(granted, 100000);
  EXPECT_EQ(scene->getProfile()->getGold()->getString(), "10万");
}

TEST_F(AloneSceneTest, ATapWhileTheFreeAmountIsHoursAwayShowsTheWaitingGuide) {
  withoutAutomaticRefill();
  setAloneGold(0);
  // Noted before open(), so that the entry finds the amount already taken and shows no guide; the
  // selection below then brings one.
  SettingDataManager::sharedManager()->didGetAloneGold();
  open();
  EXPECT_TRUE(guideTags(scene).empty());
  scene->roomCellDidSelected(card(0));
  const int expected = StoreDataManager::sharedManager()->goodsForAloneSeat() ? 203 : 204;
  EXPECT_EQ(guideTags(scene), std::vector<int>{expected});
  EXPECT_EQ(recorder->count(AloneDataManager::kDidEnterAloneSeat), 0);
}

TEST_F(AloneSceneTest, TheSingleCardIgnoresTheProfileAndItsAvatarCannotBePressed) {
  setAloneGold(700);
  // The profile's 5000 differs from the single-player 700, so a bar that read the wrong source
  // would show it.
  logIn(5000);
  open();
  RoomProfileLayer* bar = scene->getProfile();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->getIsAlone());
  EXPECT_FALSE(bar->getAvatarButton()->isEnabled());
  EXPECT_EQ(bar->getGoldBTN(), nullptr);
  EXPECT_EQ(bar->getVoucherBTN(), nullptr);
  EXPECT_EQ(bar->getGold()->getString(), "700");
  engine::NotificationCenter::getInstance()->postNotification(
      UserDataManager::kDidGetProfile, UserDataManager::sharedManager()->getData());
  EXPECT_EQ(bar->getGold()->getString(), "700");
  // The currency's plate fits the amount and the icon.
  EXPECT_FLOAT_EQ(bar->getGoldBG()->getPositionX(), RoomProfileLayer::kLineStart);
}

TEST_F(AloneSceneTest, TheQuickStartEntersTheDefaultRoom) {
  setAloneGold(500);
  open();
  driver->tapText("快速单机");
  driver->step();
  EXPECT_EQ(recorder->count(AloneDataManager::kDidEnterAloneSeat), 1);
}

}  // namespace
