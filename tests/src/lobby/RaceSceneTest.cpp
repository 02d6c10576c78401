/*
 * Runs the race list headless: the tabs for its halls, the cards with their sign-up buttons, the
 * details popup, and the way from a sign-up to the waiting room. The chosen hall is kept in the
 * static RaceScene::SelectedIndex, where -1 stands for no choice; a test may preset it before
 * opening the scene, and opening settles it on a hall that exists. Sign-ups compare a room's
 * conditions with the signed-in player and end in a guide or in a selected room, and the move to
 * the waiting room follows a notification. Rooms and halls are changed through the shared data
 * managers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/HelpDataManager.h"
#include "data/RaceDataManager.h"
#include "data/RoomDataManager.h"
#include "engine/testing/NodeFinder.h"
#include "lobby/RaceRoomCell.h"
#include "lobby/RaceRoomInfoLayer.h"
#include "lobby/RaceScene.h"
#include "lobby/RoomProfileLayer.h"
#include "tests/src/lobby/RoomListFixture.h"

namespace {

// Moves to other screens and quick charges are only recorded, so the scene stays put and one test
// can tap several buttons in a row. Guides are recorded and then shown for real.
class RecordingRaceScene : public RaceScene {
 public:
  static RecordingRaceScene* create() {
    auto* scene = new RecordingRaceScene();
    return engine::finishCreate(scene, scene->init());
  }
  void showHallScene(bool) override { shown.push_back("hall"); }
  void showHelpScene(bool) override { shown.push_back("help"); }
  void showRaceWaitScene(bool) override { shown.push_back("raceWait"); }
  void showStoreScene(KyItemType tab, bool) override {
    shown.push_back("store " + std::to_string(int(tab)));
  }
  // Written as "charge", the gold and the guide type, so a charge without a set sum from guide 201
  // reads "charge 0 201".
  void quickCharge(std::int64_t gold, KyGuideType type) override {
    shown.push_back("charge " + std::to_string(gold) + " " + std::to_string(type));
  }
  // Both overloads are overridden, since a guide raised through one left out would reach the base
  // class without being recorded.
  KyGuideLayer* showGuide(KyGuideType type, engine::Array* values, engine::Ref* object) override {
    guides.push_back(type);
    return RaceScene::showGuide(type, values, object);
  }
  KyGuideLayer* showGuide(KyGuideType type, bool close, const char* first, const char* second,
                          engine::Array* values, engine::Ref* object) override {
    guides.push_back(type);
    return RaceScene::showGuide(type, close, first, second, values, object);
  }
  std::vector<std::string> shown;
  std::vector<int> guides;

 private:
  RecordingRaceScene() = default;
};

class RaceSceneTest : public RoomListTest {
 protected:
  // The selected hall is static and outlives the scene. Left at 1, it would make the next test
  // open on the second tab.
  void TearDown() override {
    RaceScene::SelectedIndex = -1;
    RoomListTest::TearDown();
  }

  RecordingRaceScene* open(float width = 854) {
    startScreen(width);
    scene = show(RecordingRaceScene::create());
    return scene;
  }

  // A condition of -1 means the room cannot be entered that way, 0 means it is free, and a higher
  // number is the price. raceRoom(5000, -1) costs gold only.
  static RoomData* raceRoom(std::int64_t gold, int vouchers) {
    RoomData* data = room("快速赛", 0, -1, "2", "2");
    data->setGoldCondision(gold);
    data->setVoucherCondision(vouchers);
    data->setHeadCount(2);
    return data;
  }

  RecordingRaceScene* scene = nullptr;
};

TEST_F(RaceSceneTest, TwoHallsShowTabsAndAPresetSecondTabListsItsRooms) {
  logIn(5000);
  // Set before opening, because the scene takes its first tab from it while it is being built.
  RaceScene::SelectedIndex = 1;
  open();
  ASSERT_NE(scene->getItems(), nullptr);
  ASSERT_EQ(scene->getItems()->count(), 2u);
  EXPECT_FALSE(scene->getSingle()->isVisible());
  EXPECT_TRUE(scene->getMult()->isVisible());
  auto* second = static_cast<engine::MenuItem*>(scene->getItems()->objectAtIndex(1));
  auto* first = static_cast<engine::MenuItem*>(scene->getItems()->objectAtIndex(0));
  EXPECT_TRUE(second->isSelected());
  EXPECT_FALSE(first->isSelected());
  auto* listed = engine::as<RoomData>(scene->getDataSource()->objectAtIndex(0));
  EXPECT_EQ(listed->getName()->getString(), "话费赛");
}

// With two halls the valid indexes are 0 and 1, so 2 is the first one out of range and 7 lies well
// past it. The static itself must be corrected too, not just the list shown.
TEST_F(RaceSceneTest, ASelectedIndexBeyondTheHallsSelectsTheFirst) {
  logIn(5000);
  for (int preset : {2, 7}) {
    RaceScene::SelectedIndex = preset;
    open();
    EXPECT_EQ(RaceScene::SelectedIndex, 0) << preset;
    auto* listed = engine::as<RoomData>(scene->getDataSource()->objectAtIndex(0));
    EXPECT_EQ(listed->getName()->getString(), "每日金币赛") << preset;
    EXPECT_TRUE(static_cast<engine::MenuItem*>(scene->getItems()->objectAtIndex(0))->isSelected());
  }
}

TEST_F(RaceSceneTest, TappingTheOtherTabSwitchesAndTheSameTabChangesNothing) {
  logIn(5000);
  open();
  // No tab was preset, so opening has turned the -1 into 0.
  EXPECT_EQ(RaceScene::SelectedIndex, 0);
  engine::Array* before = scene->getDataSource();
  scene->itemOnClick(scene->getItems()->objectAtIndex(0));
  // The list is compared by identity: a tap on the current tab must leave the same array in place,
  // not build an equal one.
  EXPECT_EQ(scene->getDataSource(), before);
  scene->itemOnClick(scene->getItems()->objectAtIndex(1));
  EXPECT_EQ(RaceScene::SelectedIndex, 1);
  EXPECT_NE(scene->getDataSource(), before);
  EXPECT_FALSE(static_cast<engine::MenuItem*>(scene->getItems()->objectAtIndex(0))->isSelected());
}

TEST_F(RaceSceneTest, OneHallShowsTheTitleAndQuickSignUpWithoutTabs) {
  logIn(5000);
  // The hall has to go before the scene opens, as the choice between title and tabs is made then.
  // With one hall no tab menu is created at all.
  HallDataManager::sharedManager()->hallsWithType(kHallTypeRace)->removeObjectAtIndex(1);
  open();
  EXPECT_EQ(scene->getMenu(), nullptr);
  EXPECT_TRUE(scene->getSingle()->isVisible());
  EXPECT_FALSE(scene->getMult()->isVisible());
  EXPECT_EQ(RaceScene::SelectedIndex, 0);
  EXPECT_NE(engine::NodeFinder::findByText(scene->getSingle(), "[b]比赛场[/b]"), nullptr);
  EXPECT_NE(engine::NodeFinder::findButtonByTitle(scene->getSingle(), "快速参赛"), nullptr);
}

// Three cards of 220 points make 660, and (800 - 660) / 2 leaves 70 on the left. The hall is
// changed after opening, so reloadData must fetch its rooms again.
TEST_F(RaceSceneTest, ThreeRoomsOn800PointsAreCentredWithoutBounce) {
  logIn(5000);
  open(800);
  engine::Array* three = engine::Array::create();
  for (int i = 0; i < 3; ++i) three->addObject(raceRoom(0, -1));
  HallDataManager::sharedManager()->hallsWithType(kHallTypeRace)->removeObjectAtIndex(1);
  auto* hall = engine::as<HallData>(
      HallDataManager::sharedManager()->hallsWithType(kHallTypeRace)->objectAtIndex(0));
  hall->setRooms(three);
  scene->reloadData();
  EXPECT_FLOAT_EQ(scene->getTableView()->getViewSize().width, 660);
  EXPECT_FLOAT_EQ(scene->getTableView()->getPositionX(), 70);
}

// Leaving by the back button forgets the tab, so the next visit starts on the first hall again.
TEST_F(RaceSceneTest, BackClearsTheSelectedHall) {
  logIn(5000);
  RaceScene::SelectedIndex = 1;
  open();
  scene->backOnClick();
  EXPECT_EQ(RaceScene::SelectedIndex, -1);
  EXPECT_EQ(scene->shown, std::vector<std::string>{"hall"});
}

// The room's two conditions, the player's own amounts, and what the card's buttons should show for
// them. The heights are only checked for a button that has a title, so the 0 beside a null title
// is never read.
struct CardCase {
  std::int64_t gold;
  int vouchers;
  std::int64_t ownGold;
  int ownVouchers;
  const char* goldTitle;     // null: hidden
  const char* voucherTitle;  // null: hidden
  float goldY;
  float voucherY;
};

TEST_F(RaceSceneTest, TheCardButtonsFollowTheConditions) {
  // A gold button on its own stands at 90 and moves up to 100 when the voucher button, at 50
  // either way, joins it. In the fourth case the buttons are judged separately: 100 gold against
  // 5000 asks for a top-up, while 9 vouchers against 2 allow the sign-up. The last room takes
  // neither, so both buttons are hidden.
  for (CardCase c : {
           CardCase{0, -1, 0, 0, "免   费", nullptr, 90, 0},
           {-1, 5, 0, 3, nullptr, "话费券不足", 0, 50},
           {-1, 0, 0, 0, nullptr, "免   费", 0, 50},
           {5000, 2, 100, 9, "补足金币", "2元话费券\n报名参赛", 100, 50},
           {5000, -1, 9000, 0, "5000金币\n报名参赛", nullptr, 90, 0},
           {-1, -1, 0, 0, nullptr, nullptr, 0, 0},
       }) {
    // The player has to be in place before the card is filled: the card is handed only the room
    // and takes the amounts to compare from the signed-in user. The vouchers are set after logIn,
    // on the player it leaves signed in.
    logIn(c.ownGold);
    UserDataManager::sharedManager()->getData()->setVoucher(c.ownVouchers);
    RaceRoomCell* card = RaceRoomCell::create();
    card->resetData(raceRoom(c.gold, c.vouchers));
    EXPECT_EQ(card->getGoldBTN()->isVisible(), c.goldTitle != nullptr) << c.gold;
    EXPECT_EQ(card->getVoucherBTN()->isVisible(), c.voucherTitle != nullptr) << c.vouchers;
    if (c.goldTitle) {
      EXPECT_EQ(card->getGoldBTN()->getTitleForState(engine::ControlState::kNormal), c.goldTitle);
      EXPECT_FLOAT_EQ(card->getGoldBTN()->getPositionY(), c.goldY);
    }
    if (c.voucherTitle) {
      EXPECT_EQ(card->getVoucherBTN()->getTitleForState(engine::ControlState::kNormal),
                c.voucherTitle);
      EXPECT_FLOAT_EQ(card->getVoucherBTN()->getPositionY(), c.voucherY);
    }
  }
}

TEST_F(RaceSceneTest, AnInstantRoomSaysSoAndAPrizeIsBold) {
  RaceRoomCell* card = RaceRoomCell::create();
  RoomData* data = raceRoom(0, -1);
  // A head count of 0 stands for a race with no fixed number of entrants, so the card says "即时" in
  // place of a number.
  data->setHeadCount(0);
  data->setDetail(engine::String::create("1万金币"));
  card->resetData(data);
  EXPECT_EQ(card->getHeadCount()->getString(), "即时");
  EXPECT_EQ(card->getDetail()->getString(), "[b]1万金币[/b]");
}

TEST_F(RaceSceneTest, AVoucherShortfallShowsGuide115AndAGoldOneWithoutGoods220) {
  logIn(100);
  UserDataManager::sharedManager()->getData()->setVoucher(3);
  open();
  // 3 vouchers against 5 give guide 115. For the gold no packs were put on sale, so the shortfall
  // ends in 220, not in the offer of 219.
  scene->signUpWithVoucher(raceRoom(-1, 5));
  scene->signUpWithGold(raceRoom(100000000000, -1));
  EXPECT_EQ(scene->guides, (std::vector<int>{115, 220}));
  // Neither refusal may leave a room selected, as a selected room is the mark of a sign-up under
  // way.
  EXPECT_EQ(scene->getSelectedData(), nullptr);
}

TEST_F(RaceSceneTest, AGoldShortfallThatGoodsCoverOffersThemWithGuide219) {
  logIn(100);
  // The packs are on sale before the sign-up, so the missing 5000 - 100 = 4900 gold can be met
  // with an offer.
  sellGoldPacks();
  open();
  scene->signUpWithGold(raceRoom(5000, -1));
  EXPECT_EQ(scene->guides, std::vector<int>{219});
}

TEST_F(RaceSceneTest, ASignUpFromThePopupKeepsItOpenUntilTheWaitingRoom) {
  logIn(9000);
  open();
  RoomData* data = raceRoom(5000, -1);
  RaceRoomInfoLayer* popup = RaceRoomInfoLayer::create(true);
  popup->resetData(data);
  popup->setDelegate(scene);
  scene->addChild(popup, 10);
  // Calls the scene the way the popup does through its delegate. 9000 gold covers the 5000, so the
  // room becomes the selected one while the popup stays on the scene.
  scene->raceRoomInfoDidClickGold(popup);
  EXPECT_EQ(scene->getSelectedData(), data);
  EXPECT_EQ(popup->getParent(), scene);
  // Stands in for the server's answer. Only now does the scene move on, which is why the popup had
  // to stay open until here.
  engine::NotificationCenter::getInstance()->postNotification(RaceDataManager::kDidSignUpRace);
  EXPECT_EQ(scene->shown, std::vector<std::string>{"raceWait"});
}

// A point of the card away from its buttons: its upper left part.
engine::Vec2 plainPartOf(engine::Node* card) {
  const engine::Vec2 corner = card->convertToWorldSpace({0, 0});
  const engine::Size size = card->getContentSize();
  // Heights count from the bottom, so on a card of 200 by 300 this is 40 to the right and 255 up,
  // well above the buttons, which stand at 50 to 100.
  return corner + engine::Vec2(size.width * 0.2f, size.height * 0.85f);
}

TEST_F(RaceSceneTest, ATapOnACardOpensItsDetailsAndTheCardDimsWhileTouched) {
  logIn(9000);
  open();
  auto* card = engine::as<RoomCell>(scene->getTableView()->cellAtIndex(0));
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->getBackground(), nullptr);
  const engine::Vec2 at = plainPartOf(card);
  // Press and release are sent separately, with time to run after each, so that the dimmed state
  // can be seen before the release undoes it and opens the popup.
  driver->touchDown(at);
  driver->stepSeconds(0.2f);
  EXPECT_EQ(card->getBackground()->getOpacity(), 150) << "held: dimmed";
  driver->touchUp(at);
  driver->stepSeconds(0.2f);
  EXPECT_EQ(card->getBackground()->getOpacity(), 255) << "let go: back";
  RaceRoomInfoLayer* details = nullptr;
  for (engine::Node* child : scene->getChildren()) {
    if (auto* found = engine::as<RaceRoomInfoLayer>(child)) details = found;
  }
  ASSERT_NE(details, nullptr) << "the tap opens the details popup";
  // The popup must show the tapped card's own room and report back to this scene, or a sign-up
  // from it would go nowhere.
  EXPECT_EQ(details->getData(), card->getData());
  EXPECT_EQ(details->getDelegate(), static_cast<RaceRoomInfoDelegate*>(scene));
}

TEST_F(RaceSceneTest, HelpAndThePlayerBarsAmountsLeadToTheirScreens) {
  logIn(9000);
  open();
  // Cleared first, so that the 3 found afterwards can only come from the tap.
  HelpDataManager::selectedHelpIndex = 0;
  ASSERT_TRUE(scene->getMult()->isVisible()) << "the packaged halls: two tabs";
  driver->tap({854 - 80, 45});  // the rules link "赛制说明"
  EXPECT_EQ(HelpDataManager::selectedHelpIndex, 3);
  ASSERT_TRUE(driver->tapNode(scene->getProfile()->getGoldBTN()));
  ASSERT_TRUE(driver->tapNode(scene->getProfile()->getVoucherBTN()));
  EXPECT_EQ(scene->shown,
            (std::vector<std::string>{"help", "charge 0 201",
                                      "store " + std::to_string(int(kItemTypeExchange))}));
  // Other events may be reported along the way; only those with the race list's own prefix are
  // compared, in the order of the taps.
  std::vector<std::string> reported;
  for (const std::string& event : events()) {
    if (event.starts_with("match_")) reported.push_back(event);
  }
  EXPECT_EQ(reported, (std::vector<std::string>{"match_help", "match_charge", "match_exchange"}));
}

}  // namespace

namespace {

// Uses the rooms as packaged instead of made-up ones, so a prize text too wide for the card or a
// details text without its prizes shows up here.
TEST_F(RaceSceneTest, ThePackagedRoomsFitTheirCardsAndTheirDetailsListThePrizes) {
  logIn(5000);
  open();
  for (const char* hall : {"2", "4"}) {
    RoomData* packaged = RoomDataManager::sharedManager()->roomDataWithID(hall, "1");
    ASSERT_NE(packaged, nullptr) << hall;
    RaceRoomCell* card = RaceRoomCell::create();
    ASSERT_NE(card, nullptr);
    card->resetData(packaged);
    // The prize stands under the card's own "冠军奖励", inside its 200-point face.
    EXPECT_EQ(card->getDetail()->getString().find("冠军奖励"), std::string::npos) << hall;
    // Measured after resetData has set the text, since the label's width depends on it; exactly
    // 200 still fits.
    EXPECT_LE(card->getDetail()->getContentSize().width, 200) << hall;
    EXPECT_NE(card->getHeadCount()->getString(), " ") << hall << ": the entrants line";

    RaceRoomInfoLayer* details = RaceRoomInfoLayer::create(false);
    ASSERT_NE(details, nullptr);
    details->resetData(packaged);
    const std::string text = details->getDetail()->getString();
    EXPECT_NE(text.find("冠军"), std::string::npos) << hall << ": " << text;
    EXPECT_NE(text.find("亚军"), std::string::npos) << hall << ": " << text;
    EXPECT_NE(text.find(std::to_string(packaged->getHeadCount())), std::string::npos)
        << hall << ": the start count of the room's head count";
  }
}

}  // namespace
