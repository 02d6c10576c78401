/*
 * Builds result screens from made-up hands and checks their layout, amounts, countdowns, buttons
 * and sounds, then the fan list and the best-result records. Screen tests take a hand from
 * record(), change a few values and pass it to show(), which creates the screen and puts it on the
 * scene; from there they advance simulated time or tap, and read the recorder. Layout and texts
 * are settled from the data at that moment, so changes to the hand must come before show(). The
 * screen keeps its win and online flags in static members; the record functions read them, so the
 * records tests set them by hand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "TableTestSupport.h"
#include "data/HallData.h"
#include "engine/base/Integer.h"
#include "engine/core/Director.h"
#include "game/PointTypeBase.h"
#include "game/SettlementData.h"
#include "table/SettlementCell.h"
#include "table/SettlementLayer.h"
#include "table/SettlementTableView.h"
#include "tests/support/RecordingAppMiddleLayer.h"

namespace {

// Notes the choices in order and does nothing else. The screen therefore stays up after a choice,
// and a test that wants the reward animation has to start it itself.
struct SettlementRecorder : SettlementDeleagate {
  std::vector<std::string> heard;
  void settlementDidSelectedContinue(SettlementLayer*) override { heard.push_back("continue"); }
  void settlementDidSelectedBack(SettlementLayer*) override { heard.push_back("back"); }
  void settlementDidSelectedShare(SettlementLayer*, bool won) override {
    heard.push_back(won ? "share won" : "share lost");
  }
  void settlementDidSelectedGetMoney(SettlementLayer*) override { heard.push_back("money"); }
  void settlementDidSelectedGetBlood(SettlementLayer*) override { heard.push_back("blood"); }
};

// The ids may repeat, and a repeated id gives a repeated row: {40, 48, 48} makes three entries.
engine::Array* fans(std::initializer_list<int> ids) {
  auto* list = engine::Array::create();
  for (int id : ids) list->addObject(PointTypeBase::getPointTypeByTypeId(id));
  return list;
}

class SettlementLayerTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    // The worked layout is that of an 800 × 480 screen.
    driver.reset();
    // The old driver is destroyed before the new one is made, so two never exist at once. The
    // scene has to be created again as well, because the earlier one was run by the old driver.
    driver = std::make_unique<engine::TestDriver>(engine::Size{800, 480});
    scene = engine::Scene::create();
    driver->run(scene);
    // A fixed time zone makes calendar days the same on any machine; tzset() is needed for the C
    // library to take up the changed variable.
    setenv("TZ", "UTC", 1);
    tzset();
  }
  void TearDown() override {
    // The bridge is released before the base class takes the rest down, the reverse of the order
    // of construction.
    bridge.reset();
    TableWidgetTest::TearDown();
  }

  // A won hand of 12 fans in 3 matched types, 1000 gold a fan.
  SettlementData* record(int seatType, bool localWins) {
    SettlementData* data = SettlementData::create();
    data->setCurSeatType(seatType);
    // The winner's id against the self id 10001 decides between win and loss. The winning tiles
    // move to the same player, so both cases describe one hand: 12 × 1000 = 12000 gold and 12 × 2
    // = 24 blood.
    data->setWinPlayerID(engine::String::create(localWins ? "10001" : "20002"));
    data->setSelfID(engine::String::create("10001"));
    data->setPlayerTiles(
        playerTiles(localWins ? "10001" : "20002", {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 8, 9}, 9));
    data->setWinType(kActionTypeDrawWin);
    data->setWinTile(MahjongTile::creat(9));
    data->setMatchPointTypeList(fans({40, 48, 48}));
    data->setAllPoint(12);
    data->setDoubleTimes(1);
    data->setMissionReward(1);
    data->setPerPoint(1000);
    data->setPerBlood(2);
    data->setGoldAddition(0);
    data->setBloodAddition(0);
    return data;
  }

  // The delegate is set before the layer joins the scene, so a countdown or callback that begins
  // on entering finds its listener in place.
  SettlementLayer* show(SettlementData* data) {
    SettlementLayer* layer = SettlementLayer::create(data);
    EXPECT_NE(layer, nullptr);
    layer->setDelegate(&recorder);
    scene->addChild(layer, 5);
    return layer;
  }

  static std::string title(KyControlButton* button) {
    return button ? button->getTitleForState(engine::ControlState::kNormal) : "<none>";
  }
  // A button sits in a parent node that carries its place and scale, so the position that matters
  // is the parent's. A missing button gives the default vector.
  static engine::Vec2 slotOf(KyControlButton* button) {
    return button && button->getParent() ? button->getParent()->getPosition() : engine::Vec2{};
  }
  // Collects the labels in child order, which is the order they are read in, and passes over
  // sprites and other nodes.
  static std::vector<std::string> texts(engine::Node* row) {
    std::vector<std::string> shown;
    for (engine::Node* child : row->getChildren()) {
      if (auto* label = dynamic_cast<engine::Label*>(child)) shown.push_back(label->getString());
    }
    return shown;
  }

  // Made for each test, but it has to be installed before events arrive in it; the tests that read
  // its calls do so before show().
  std::unique_ptr<RecordingAppMiddleLayer> bridge = std::make_unique<RecordingAppMiddleLayer>();
  SettlementRecorder recorder;
};

TEST_F(SettlementLayerTest, ANullRecordGivesNoScreen) {
  EXPECT_EQ(SettlementLayer::create(nullptr), nullptr);
}

TEST_F(SettlementLayerTest, AnOnlineWinLaysOutTheWorkedExampleOfAnEightHundredPointScreen) {
  SettlementLayer* layer = show(record(kHallTypeOnline, true));
  engine::Node* result = layer->getMoneyResultLayer()->getParent();
  engine::Node* frame = result->getParent();
  // By the sum used for the screen without a picture, a centre at 350 = 30 + 320 means a frame 640
  // wide, which leaves 130 points on the right for the picture.
  EXPECT_EQ(frame->getPosition(), engine::Vec2(350, 260));
  // A = 435, s = 435/794, L = 240 - 74 s, R = 245.
  const float handScale = 435.0f / 794;
  // 74 × 435 / 794 is about 40.54, and 240 less that gives 199.46. The panel height and the button
  // strip below both follow from this value.
  const float list = 240 - 74 * handScale;
  EXPECT_NEAR(list, 199.46f, 0.01f);
  EXPECT_EQ(SettlementLayer::ANIMATION_END_WIDTH, 245);
  EXPECT_EQ(SettlementLayer::WIDTH_UPDATE_SPEED, 122);
  EXPECT_FLOAT_EQ(layer->getMoneyBg()->getContentSize().width, 117);
  EXPECT_FLOAT_EQ(layer->getBloodBg()->getContentSize().width, 117);
  EXPECT_NEAR(layer->getMoneyBg()->getContentSize().height, list - 60, 0.01f);

  const float strip = -list - 40;
  // A 160-wide button at scale 0.734375 is 117.5 wide. Two of them in a width of 245 leave a gap
  // of 10, with centres at 58.75 and 245 - 58.75 = 186.25; a single button goes to the middle,
  // 122.5.
  EXPECT_NEAR(slotOf(layer->getGetMoneyButton()).x, 58.75f, 1e-3f);
  EXPECT_NEAR(slotOf(layer->getGetBloodButton()).x, 186.25f, 1e-3f);
  EXPECT_NEAR(slotOf(layer->getGetMoneyButton()).y, strip, 1e-3f);
  EXPECT_NEAR(SettlementLayer::singleContinuePos.x, 122.5f, 1e-3f);
  EXPECT_FLOAT_EQ(layer->getGetMoneyButton()->getParent()->getScale(), 0.734375f);
  EXPECT_EQ(layer->getGetMoneyButton()->getPreferredSize(), engine::Size(160, 70));
  EXPECT_EQ(title(layer->getGetBloodButton()), "要 命(10)");
  // While the choice between gold and blood is open, the continue button already exists but is
  // transparent and takes no touch, so it can't be tapped by accident.
  EXPECT_EQ(layer->getContinueButton()->getOpacity(), 0);
  EXPECT_FALSE(layer->getContinueButton()->isTouchEnabled());
  EXPECT_EQ(layer->getBackButton(), nullptr);
}

TEST_F(SettlementLayerTest, WithoutAPictureTheMarginIsThePadding) {
  // The hostess pictures are looked up in the writable folder, then among
  // the packaged files; without either the frame reaches the right side.
  engine::FileUtils::getInstance()->setSearchPaths({folder.path() + "/nothing/"});
  // The search path has to be changed before the screen is built. Compared with the layout with a
  // picture, the frame is 100 points wider, which moves its centre by 50, from 350 to 400.
  SettlementLayer* layer = show(record(kHallTypeOnline, false));
  engine::Node* frame = layer->getMoneyResultLayer()->getParent()->getParent();
  // m = 30: Fw = 800 - 30 - 30 = 740, frame at (30 + 370, 260).
  EXPECT_EQ(frame->getPosition(), engine::Vec2(400, 260));
}

TEST_F(SettlementLayerTest, AnOnlineLossShowsTheFullGoldPanelInGreyAndOnlyContinue) {
  SettlementLayer* layer = show(record(kHallTypeOnline, false));
  EXPECT_FALSE(SettlementLayer::mIsWin);
  // With no blood panel beside it, the gold panel takes the whole width of 245 at once, where a
  // win starts with two panels of 117.
  EXPECT_FLOAT_EQ(layer->getMoneyBg()->getContentSize().width, 245);
  EXPECT_EQ(layer->getBloodResultLayer(), nullptr);
  EXPECT_EQ(texts(layer->getMoneyNode2()), (std::vector<std::string>{"-", "12000"}));
  auto* sign = dynamic_cast<engine::Label*>(layer->getMoneyNode2()->getChildren().front());
  EXPECT_EQ(sign->getColor(), engine::Color3B(201, 201, 201));
  EXPECT_EQ(layer->getGetMoneyButton(), nullptr);
  EXPECT_EQ(layer->getShareButton(), nullptr);
  EXPECT_NEAR(slotOf(layer->getContinueButton()).x, 122.5f, 1e-3f);
  // There is no reward to choose after a loss, so continue is visible from the start and its
  // countdown of ten begins straight away.
  EXPECT_EQ(layer->getContinueButton()->getOpacity(), 255);
  EXPECT_EQ(title(layer->getContinueButton()), "继 续(10)");
}

TEST_F(SettlementLayerTest, TheGoldAmountIsShownInSixtyFourBits) {
  SettlementData* data = record(kHallTypeOnline, true);
  // 88 × 4 × 100000000 = 35200000000, far above what 32 bits can hold, although each factor fits
  // on its own. The product has to be widened before the multiplication, not after it.
  data->setPerPoint(100000000);
  data->setAllPoint(88);
  data->setDoubleTimes(4);
  SettlementLayer* layer = show(data);
  EXPECT_EQ(texts(layer->getMoneyNode2()), (std::vector<std::string>{"+", "35200000000"}));
  EXPECT_EQ(texts(layer->getMoneyNode1()), (std::vector<std::string>{"1番=", "100000000"}));
}

TEST_F(SettlementLayerTest, TheMultiplierTextTakesASecondLineForATask) {
  struct Case {
    int mission;
    const char* multipliers;
    const char* total;
  };
  // 12 fans × 4 = 48, and the task doubles that to 96. A mission reward of 1 changes nothing, so
  // it gets no line of its own.
  for (Case c : {Case{1, "加倍×4", "48番"}, Case{2, "加倍×4\n任务×2", "96番"}}) {
    SettlementData* data = record(kHallTypeAlone, true);
    data->setDoubleTimes(4);
    data->setMissionReward(c.mission);
    SettlementLayer* layer = show(data);
    engine::Node* result = layer->getMoneyResultLayer()->getParent();
    std::vector<std::string> formula;
    for (engine::Node* child : result->getChildren()) {
      auto* label = dynamic_cast<engine::Label*>(child);
      // The formula's labels are told from the others by their height of -30. Their child order
      // gives the reading order from left to right.
      if (label && child->getPositionY() == -30) formula.push_back(label->getString());
    }
    EXPECT_EQ(formula, (std::vector<std::string>{"×", c.multipliers, "=", c.total}));
    // Takes the first screen away, so the second round isn't run with two screens on the scene.
    layer->removeFromParent();
  }
}

TEST_F(SettlementLayerTest, AnOnlineWinLeftAloneTakesBloodAfterTenSecondsThenContinuesElevenLater) {
  bridge->install();
  SettlementLayer* layer = show(record(kHallTypeOnline, true));
  // After nine whole seconds the count reads 10 - 9 = 1 and nothing has been chosen; the next
  // second brings it to ten and makes the choice.
  driver->stepSeconds(9.05f);
  EXPECT_EQ(title(layer->getGetBloodButton()), "要 命(1)");
  EXPECT_TRUE(recorder.heard.empty());
  driver->stepSeconds(1.0f);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"blood"}));
  const RecordingAppMiddleLayer::Call* event = bridge->last("onEvent");
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->arguments[0], "2player_blood");
  // The second argument tells a choice made by the countdown from one made by a tap, which the
  // next test checks with the other word.
  EXPECT_EQ(event->arguments[1], "被动");

  // The recorder started no animation, so the test does. Taking blood removes the gold panel,
  // widens the blood panel to the full 245, clears the win flag and starts the countdown for
  // continue.
  layer->runGetBloodAnimation({100, 30});
  EXPECT_FALSE(SettlementLayer::mIsWin);
  EXPECT_EQ(layer->getMoneyResultLayer(), nullptr);
  EXPECT_FLOAT_EQ(layer->getBloodBg()->getContentSize().width, 245);
  // At 11.1 s the continue countdown is still at 1, and by 11.3 s it has run out, so it lasts a
  // second longer than the first one's ten.
  driver->stepSeconds(11.1f);
  EXPECT_EQ(recorder.heard.size(), 1u);
  EXPECT_EQ(title(layer->getContinueButton()), "继 续(1)");
  EXPECT_EQ(layer->getContinueButton()->getOpacity(), 255);
  EXPECT_TRUE(layer->getContinueButton()->isTouchEnabled());
  driver->stepSeconds(0.2f);
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"blood", "continue"}));
  const auto played = effects();
  EXPECT_TRUE(std::any_of(played.begin(), played.end(),
                          [](const std::string& p) { return p.ends_with("add_blood.mp3"); }));
}

TEST_F(SettlementLayerTest, ATappedBloodChoiceIsReportedAsActive) {
  bridge->install();
  SettlementLayer* layer = show(record(kHallTypeOnline, true));
  driver->step();
  ASSERT_TRUE(driver->tapNode(layer->getGetBloodButton()));
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"blood"}));
  EXPECT_EQ(bridge->last("onEvent")->arguments[1], "主动");
  // Tapping blood doesn't by itself retire the gold button: as no animation was started, both
  // choices can still be tapped.
  ASSERT_TRUE(driver->tapNode(layer->getGetMoneyButton()));
  EXPECT_EQ(recorder.heard.back(), "money");
}

TEST_F(SettlementLayerTest, TheGoldRewardWidensTheGoldPanelKeepingItsLeftEdgeAndFliesTwelveCoins) {
  SettlementLayer* layer = show(record(kHallTypeOnline, true));
  engine::Layer* panel = layer->getMoneyResultLayer();
  // The position is the panel's centre, so half the width is taken off to get the left edge.
  // Growing from 117 to 245 with that edge fixed moves the centre right by 64.
  const float leftEdge = panel->getPositionX() - panel->getContentSize().width / 2;
  const std::size_t before = scene->getChildrenCount();
  layer->runGetMoneyAnimation({60, 40});
  EXPECT_EQ(layer->getBloodResultLayer(), nullptr);
  EXPECT_FLOAT_EQ(panel->getContentSize().width, 245);
  EXPECT_FLOAT_EQ(panel->getPositionX() - panel->getContentSize().width / 2, leftEdge);
  EXPECT_FLOAT_EQ(layer->getMoneyNode2()->getPositionX(), 122.5f);
  // The coins are added to the scene and not to the layer, so they are counted there. They must
  // have removed themselves again after 1.7 s.
  EXPECT_EQ(scene->getChildrenCount(), before + 12);
  driver->stepSeconds(1.7f);
  EXPECT_EQ(scene->getChildrenCount(), before);
}

TEST_F(SettlementLayerTest, BonusesAddALineToTheirPanels) {
  SettlementData* data = record(kHallTypeOnline, true);
  data->setGoldAddition(0.1f);
  data->setBloodAddition(0.5f);
  SettlementLayer* layer = show(data);
  ASSERT_NE(layer->getGoldAdditionLabel(), nullptr);
  ASSERT_NE(layer->getBloodAdditionLabel(), nullptr);
  EXPECT_EQ(layer->getGoldAdditionLabel()->getString(), "招财猫＋10%");
  EXPECT_EQ(layer->getBloodAdditionLabel()->getString(), "吸星大法＋50%");
  // The amounts take the bonus: 12000 × 1.1 and 24 × 1.5.
  EXPECT_EQ(texts(layer->getMoneyNode2()), (std::vector<std::string>{"+", "13200"}));
  EXPECT_EQ(texts(layer->getBloodNode2()), (std::vector<std::string>{"+", "36"}));
  // Every part fits the 117-point panels at one common scale.
  const float k = layer->getMoneyNode1()->getScale();
  EXPECT_LE(k, 1.0f);
  // The casts give the list a single element type, without which the loop could not deduce one.
  // The content size doesn't include the node's scale, hence the multiplication by k.
  for (engine::Node* part :
       {static_cast<engine::Node*>(layer->getGoldAdditionLabel()),
        static_cast<engine::Node*>(layer->getBloodAdditionLabel()), layer->getMoneyNode2(),
        layer->getBloodNode1(), layer->getBloodNode2()}) {
    EXPECT_FLOAT_EQ(part->getScale(), k);
    EXPECT_LE(part->getContentSize().width * k, 117.0f);
  }
  // A loss shows no bonus line.
  SettlementData* loss = record(kHallTypeOnline, false);
  loss->setGoldAddition(0.1f);
  EXPECT_EQ(show(loss)->getGoldAdditionLabel(), nullptr);
}

TEST_F(SettlementLayerTest, AScreenSwitchedOffCountsNoMore) {
  SettlementLayer* layer = show(record(kHallTypeOnline, false));
  // Switching touch off has to stop the countdown as well as the button. The 12 s waited are
  // longer than the ten after which continue would have been reported.
  layer->setTouchEnabled(false);
  EXPECT_FALSE(layer->getContinueButton()->isTouchEnabled());
  driver->stepSeconds(12);
  EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(SettlementLayerTest, ATournamentCountsThreeAndContinuesWithoutButtons) {
  SettlementLayer* layer = show(record(kHallTypeRace, true));
  EXPECT_EQ(layer->getContinueButton(), nullptr);
  EXPECT_EQ(layer->getGetMoneyButton(), nullptr);
  EXPECT_EQ(layer->getRaceCounting()->getString(), "3");
  // The count loses one a second, and continue is reported when it reaches 0, after three seconds
  // in all. The further wait of three seconds makes sure it isn't reported a second time.
  for (const char* shown : {"2", "1"}) {
    driver->stepSeconds(1.0f);
    EXPECT_EQ(layer->getRaceCounting()->getString(), shown);
  }
  EXPECT_TRUE(recorder.heard.empty());
  driver->stepSeconds(1.0f);
  EXPECT_EQ(layer->getRaceCounting()->getString(), "0");
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"continue"}));
  driver->stepSeconds(3.0f);
  EXPECT_EQ(recorder.heard.size(), 1u);
}

TEST_F(SettlementLayerTest, ASinglePlayerTableOffersBackBesideContinue) {
  SettlementLayer* layer = show(record(kHallTypeAlone, true));
  EXPECT_EQ(title(layer->getBackButton()), "返   回");
  // Two buttons share the strip here, so they take the side places 58.75 and 186.25; continue gets
  // the middle when it stands alone.
  EXPECT_NEAR(slotOf(layer->getBackButton()).x, 58.75f, 1e-3f);
  EXPECT_NEAR(slotOf(layer->getContinueButton()).x, 186.25f, 1e-3f);
  driver->step();
  ASSERT_TRUE(driver->tapNode(layer->getBackButton()));
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"back"}));
  // Single-player wins keep no records.
  EXPECT_EQ(layer->getHistoryBest(), nullptr);
  EXPECT_EQ(layer->getWeekBest(), nullptr);
}

TEST_F(SettlementLayerTest, ABadgeOffersSharingWhichMovesContinueToTheCentre) {
  SettlementLayer* layer = show(record(kHallTypeOnline, true));
  // With no record stored yet, the hand's 12 fans are a new best. That gives a badge, and the
  // badge is what brings the share button.
  ASSERT_NE(layer->getHistoryBest(), nullptr);
  ASSERT_NE(layer->getShareButton(), nullptr);
  EXPECT_EQ(layer->getShareButton()->getOpacity(), 0);
  EXPECT_NEAR(slotOf(layer->getContinueButton()).x, 186.25f, 1e-3f);
  // The share button is transparent until a reward has been taken, so the animation has to run for
  // a while before it can be tapped.
  layer->runGetMoneyAnimation({60, 40});
  driver->stepSeconds(0.6f);
  ASSERT_TRUE(driver->tapNode(layer->getShareButton()));
  EXPECT_EQ(recorder.heard, (std::vector<std::string>{"share won"}));
  EXPECT_EQ(layer->getShareButton(), nullptr);
  EXPECT_EQ(layer->getShareTip(), nullptr);
  EXPECT_NEAR(slotOf(layer->getContinueButton()).x, 122.5f, 1e-3f);
}

TEST_F(SettlementLayerTest, ASpecialFirstFanShowsItsBadgeAndStillKeepsTheRecords) {
  SettlementData* data = record(kHallTypeOnline, true);
  // Fan 12 is one of the special ones and stands first. Its badge is shown in place of the
  // best-result badge, but the total of 12 must still be written to both records.
  data->setMatchPointTypeList(fans({12, 48}));
  SettlementLayer* layer = show(data);
  EXPECT_NE(layer->getSpecialType(), nullptr);
  EXPECT_EQ(layer->getHistoryBest(), nullptr);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("kHistoryBest"), 12);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("kWeekBest"), 12);
}

TEST_F(SettlementLayerTest, AClearedLoserSeesTheBankruptStamp) {
  SettlementData* data = record(kHallTypeAlone, false);
  // The hand costs 12 × 1000 = 12000, more than the 5000 set here, so the loser is left with
  // nothing.
  data->setMaxScore(5000);
  SettlementLayer* layer = show(data);
  const std::size_t before = layer->getChildrenCount();
  // The stamp is added after a delay and not on entering, so the child count is taken first. It
  // comes in animated and has reached full size and opacity by 0.85 s.
  driver->stepSeconds(0.25f);
  ASSERT_EQ(layer->getChildrenCount(), before + 1);
  engine::Node* stamp = layer->getChildren().back();
  EXPECT_EQ(stamp->getPosition(), engine::Vec2(90, 120));
  driver->stepSeconds(0.6f);
  EXPECT_FLOAT_EQ(stamp->getScale(), 1);
  EXPECT_EQ(stamp->getOpacity(), 255);
}

TEST_F(SettlementLayerTest, EnteringPlaysTheResultSoundOnce) {
  show(record(kHallTypeOnline, false));
  const auto played = effects();
  // The size is checked before the first element is read, and it also shows that no second sound
  // was played along with it.
  ASSERT_EQ(played.size(), 1u);
  EXPECT_TRUE(played[0].ends_with("long_lose.mp3"));
}

// The fan list.

class SettlementFanListTest : public TableWidgetTest {};

TEST_F(SettlementFanListTest, ASeventyWideListHasRowsOfTwoEightyByThirtyTwoInsideFifteenPoints) {
  SettlementTableView* list = SettlementTableView::create({170, 200});
  ASSERT_NE(list, nullptr);
  // 170 less 15 on both sides leaves 140, and the row is twice that, 280, because the name begins
  // at its middle. The table is moved left by the unused half: x = 15 - 140 = -125, so the middle
  // falls on 15 and the right end on 155.
  EXPECT_EQ(list->getCellSize(), engine::Size(280, 32));
  EXPECT_EQ(list->getTableView()->getPosition(), engine::Vec2(15 - 140, -190));
  EXPECT_EQ(list->getTableView()->getViewSize(), engine::Size(280, 180));
  SettlementCell* cell = SettlementCell::create(list->getCellSize());
  // The name starts at the row's middle, 15 points into the list; the value
  // ends at the row's end, 15 points from the list's right edge.
  EXPECT_FLOAT_EQ(list->getTableView()->getPositionX() + cell->getLeftLabel()->getPositionX(), 15);
  EXPECT_FLOAT_EQ(list->getTableView()->getPositionX() + cell->getRightLabel()->getPositionX(),
                  170 - 15);
}

TEST_F(SettlementFanListTest, TheFirstRowIsLargerAndOrangeAndAReusedCellTurnsBack) {
  SettlementCell* cell = SettlementCell::create({280, 32});
  PointTypeBase* first = PointTypeBase::getPointTypeByTypeId(40);
  PointTypeBase* other = PointTypeBase::getPointTypeByTypeId(48);
  cell->resetData(first, 0);
  EXPECT_EQ(cell->getLeftLabel()->getString(), first->getTitle()->getCString());
  EXPECT_FLOAT_EQ(cell->getLeftLabel()->getFontSize(), 20);
  EXPECT_EQ(cell->getLeftLabel()->getColor(), engine::Color3B(255, 102, 0));
  EXPECT_EQ(cell->getRightLabel()->getString(), std::to_string(first->getPoint()) + "番");
  // Table cells are reused for other rows, so resetData() has to set size and colour back for an
  // ordinary row and not just raise them for row 0.
  cell->resetData(other, 3);
  EXPECT_FLOAT_EQ(cell->getLeftLabel()->getFontSize(), 17);
  EXPECT_EQ(cell->getLeftLabel()->getColor(), engine::Color3B(187, 165, 90));
  // Null data blanks a cell that showed a fan before; the labels get a single space, not an empty
  // string.
  cell->resetData(nullptr, 4);
  EXPECT_EQ(cell->getLeftLabel()->getString(), " ");
  EXPECT_EQ(cell->getRightLabel()->getString(), " ");
}

TEST_F(SettlementFanListTest, RowsFollowTheDataSourceAndNonFansAreBlank) {
  SettlementTableView* list = SettlementTableView::create({170, 200});
  scene->addChild(list);
  list->getTableView()->reloadData();
  // Without a data source the table must report no rows and not fail.
  EXPECT_EQ(list->getTableView()->getNumberOfCells(), 0u);
  engine::Array* entries = fans({40, 48, 48});
  // An entry that isn't a fan still takes up a row, so the rows after it keep their index; it is
  // merely shown blank.
  entries->addObject(engine::Integer::create(7));
  list->setDataSource(entries);
  list->getTableView()->reloadData();
  ASSERT_EQ(list->getTableView()->getNumberOfCells(), 4u);
  auto* repeat = dynamic_cast<SettlementCell*>(list->getTableView()->cellAtIndex(2));
  ASSERT_NE(repeat, nullptr);
  // Pointers are compared here: looking up the same type id twice gives the same shared object.
  EXPECT_EQ(repeat->getPointTypeData(), PointTypeBase::getPointTypeByTypeId(48));
  auto* blank = dynamic_cast<SettlementCell*>(list->getTableView()->cellAtIndex(3));
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->getRightLabel()->getString(), " ");
}

// The best-result records.

class SettlementRecordsTest : public TableWidgetTest {
 protected:
  void SetUp() override {
    TableWidgetTest::SetUp();
    setenv("TZ", "UTC", 1);
    tzset();
    // The record functions are static and work without a screen, but they count a total only if
    // both flags are set. A created screen changes them, so they are set anew for each test.
    SettlementLayer::mIsOnlineSeat = true;
    SettlementLayer::mIsWin = true;
  }
  // Noon UTC of a day given as days since 2026-12-27, a Sunday.
  static std::time_t day(int offset) {
    // With noon as the time of day, whole-day arithmetic is well away from midnight on either
    // side. Offset 3 is a Wednesday, day 20817.
    constexpr std::time_t kSunday = 20814;  // 2026-12-27 as days since the epoch
    return (kSunday + offset) * 86400 + 12 * 3600;
  }
  static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
};

TEST_F(SettlementRecordsTest, TheFirstPositiveOnlineWinIsBothBests) {
  EXPECT_TRUE(SettlementLayer::isHistoryBest(24));
  EXPECT_TRUE(SettlementLayer::isWeekBestAt(24, day(3)));
  EXPECT_EQ(store()->getIntegerForKey("kHistoryBest"), 24);
  EXPECT_EQ(store()->getIntegerForKey("kWeekBest"), 24);
  EXPECT_EQ(store()->getIntegerForKey("kWeekBestTime"), 20817);
  // The first call stored 24 as well as answering, so asking again with the same total is false: a
  // record has to be beaten, not equalled.
  EXPECT_FALSE(SettlementLayer::isHistoryBest(24));
  EXPECT_TRUE(SettlementLayer::isHistoryBest(25));
}

TEST_F(SettlementRecordsTest, ALowerTotalCountsOnlyOnceTheRecordsWeekIsOver) {
  struct Case {
    int recordDay;
    int laterDay;
    bool best;
    const char* why;
  };
  const Case cases[] = {
      {3, 3, false, "the same day"},
      {3, 10, true, "seven days later"},
      {3, 5, false, "Wednesday, then Friday: d 2 < weekday 5"},
      {0, 2, true, "Sunday, then Tuesday: d 2 = weekday 2"},
      {1, 7, true, "a Sunday takes every earlier day's record"},
      {4, 3, false, "a record from the future (clock set back)"},
  };
  // With d the days since the record and Sunday as weekday 0, a record from an earlier day has
  // expired once d is at least the later day's weekday. Monday to the next Sunday gives d = 6
  // against 0, so it has expired; Wednesday to Friday gives 2 against 5, so it stands.
  for (const Case& c : cases) {
    // Clearing both keys lets the 30 in as a first record each time. Without it, the day left by
    // the previous case would decide the next one.
    store()->setIntegerForKey("kWeekBest", 0);
    store()->setIntegerForKey("kWeekBestTime", 0);
    ASSERT_TRUE(SettlementLayer::isWeekBestAt(30, day(c.recordDay))) << c.why;
    EXPECT_EQ(SettlementLayer::isWeekBestAt(12, day(c.laterDay)), c.best) << c.why;
    // An expired record is replaced even by a smaller total: 12 takes the place of 30.
    EXPECT_EQ(store()->getIntegerForKey("kWeekBest"), c.best ? 12 : 30) << c.why;
  }
}

TEST_F(SettlementRecordsTest, NothingCountsButAnOnlineWinOfTheLocalPlayer) {
  // The three pairs are all the combinations except the one that counts, online and won. The
  // special fans depend on the same two flags.
  for (auto [online, win] : {std::pair{false, true}, {true, false}, {false, false}}) {
    SettlementLayer::mIsOnlineSeat = online;
    SettlementLayer::mIsWin = win;
    EXPECT_FALSE(SettlementLayer::isHistoryBest(50));
    EXPECT_FALSE(SettlementLayer::isWeekBestAt(50, day(1)));
    EXPECT_FALSE(SettlementLayer::isSpecialType(0)) << online << win;
    EXPECT_FALSE(SettlementLayer::isSpecialType(32)) << online << win;
  }
  // Checks for the key and not for a value of 0, so a refused total may not write anything at all.
  EXPECT_FALSE(store()->hasKey("kHistoryBest"));
  EXPECT_FALSE(store()->hasKey("kWeekBest"));
}

TEST_F(SettlementRecordsTest, ZeroIsNoWeekRecordOnceTheOldOneHasExpired) {
  // Nothing is stored, so there is no record in force to beat, yet a total of 0 must still be
  // refused and leave no key behind.
  EXPECT_FALSE(SettlementLayer::isWeekBestAt(0, day(2)));
  EXPECT_FALSE(store()->hasKey("kWeekBest"));
}

TEST_F(SettlementRecordsTest, TheSpecialFansAreTheSeventeenTopAndLastTileHands) {
  std::vector<int> special;
  // The range goes past both ends of the accepted ids, so negative ids and the gap from 14 to 29
  // are checked too. 0 to 13 and 30 to 32 make 14 + 3 = 17.
  for (int id = -2; id < 70; ++id) {
    if (SettlementLayer::isSpecialType(id)) special.push_back(id);
  }
  EXPECT_EQ(special, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 30, 31, 32}));
  // 65536 + 30 keeps just its low 16 bits, which are 30, one of the accepted ids.
  EXPECT_TRUE(SettlementLayer::isSpecialType(65536 + 30));  // compared as 16-bit values
}

}  // namespace
