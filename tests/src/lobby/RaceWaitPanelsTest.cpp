/*
 * Drives the panels of the tournament waiting room and the room details popup one at a time,
 * without the scene that normally hosts them. A test creates a panel, feeds it through its setters
 * and reads the resulting labels, bar, picture and buttons back through its getters. Since the
 * setters overwrite each other's visible parts, the order of the calls is often what is being
 * tested. Rooms come from one helper, while own gold and vouchers live in the shared user data and
 * have to be set before the popup reads them. The running stage matters only where time or touches
 * are involved.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "lobby/RaceResultLayer.h"
#include "lobby/RaceRoomInfoLayer.h"
#include "lobby/RaceWaitNextLayer.h"
#include "lobby/RaceWaitStartLayer.h"
#include "tests/src/lobby/RoomListFixture.h"
#include "ui/KyTipsLabel.h"

namespace {

class RaceWaitPanelsTest : public RoomListTest {
 protected:
  void SetUp() override {
    RoomListTest::SetUp();
    // Half of this width is the 427 at which the details popup is expected to centre a lone
    // button.
    startScreen(854);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("public_pack.plist");
    // Panels get frames and taps only after being added to this running scene; tests that merely
    // read state leave their panel detached.
    stage = engine::Scene::create();
    driver->run(stage);
  }

  // A condition of -1 closes that way of signing up, 0 makes it free and a positive number is the
  // price. The default of 6 entrants keeps a room clear of the special wording for duels, which
  // have 2.
  static RoomData* raceRoom(std::int64_t gold, int vouchers, int headCount = 6) {
    RoomData* data = room("快速赛", 0, -1, "5", "2");
    data->setGoldCondision(gold);
    data->setVoucherCondision(vouchers);
    data->setHeadCount(headCount);
    return data;
  }

  engine::Scene* stage = nullptr;
};

struct BarCase {
  int headCount;
  int persons;
  float width;
};

TEST_F(RaceWaitPanelsTest, TheEntrantBarIsAtLeast28AndFollowsTheShareOf450) {
  // The width is 450 * persons / headCount: 3 of 6 gives 225 and 10 of 10 gives 450. 1 of 100
  // would be 4.5 and is raised to 28, while 5 of 2 gives 1125, so there is a lower limit but no
  // upper one.
  for (BarCase c : {BarCase{6, 3, 225}, {100, 1, 28}, {2, 5, 1125}, {10, 10, 450}}) {
    RaceWaitStartLayer* panel = RaceWaitStartLayer::create();
    panel->setProgressWithPerson(c.headCount, c.persons);
    EXPECT_FLOAT_EQ(panel->getProgress()->getContentSize().width, c.width)
        << c.persons << "/" << c.headCount;
    EXPECT_TRUE(panel->getProgress()->isVisible());
    EXPECT_EQ(panel->getCount()->getString(),
              std::to_string(c.persons) + "/" + std::to_string(c.headCount));
  }
}

TEST_F(RaceWaitPanelsTest, AHeadCountOf0LeavesTheBarAsItWas) {
  RaceWaitStartLayer* panel = RaceWaitStartLayer::create();
  panel->setProgressWithPerson(6, 3);
  // With no head count there is no share to compute, so the 225 from the call before stays, yet
  // the count text still changes to 4/0.
  panel->setProgressWithPerson(0, 4);
  EXPECT_FLOAT_EQ(panel->getProgress()->getContentSize().width, 225);
  EXPECT_EQ(panel->getCount()->getString(), "4/0");
}

TEST_F(RaceWaitPanelsTest, NoEntrantsHideTheBarButShowItsBackgroundAndTheCount) {
  RaceWaitStartLayer* panel = RaceWaitStartLayer::create();
  // The date goes in first so that the last expectation can show that setting the progress hides
  // it again.
  panel->setDateString("12:00开赛");
  panel->setProgressWithPerson(6, 0);
  EXPECT_FALSE(panel->getProgress()->isVisible());
  EXPECT_TRUE(panel->getProgressBG()->isVisible());
  EXPECT_TRUE(panel->getCount()->isVisible());
  EXPECT_FALSE(panel->getDate()->isVisible());
}

TEST_F(RaceWaitPanelsTest, TheDateTakesThePlaceOfTheBar) {
  RaceWaitStartLayer* panel = RaceWaitStartLayer::create();
  panel->setProgressWithPerson(6, 3);
  // The reverse order of the test above: whichever of date and progress is set last is the one on
  // show.
  panel->setDateString("20:00开赛");
  EXPECT_FALSE(panel->getProgress()->isVisible());
  EXPECT_FALSE(panel->getCount()->isVisible());
  EXPECT_TRUE(panel->getDate()->isVisible());
  EXPECT_EQ(panel->getDate()->getString(), "20:00开赛");
}

TEST_F(RaceWaitPanelsTest, TheTitleDotsStepEveryHalfSecondOnlyWhileVisible) {
  RaceWaitStartLayer* panel = RaceWaitStartLayer::create();
  stage->addChild(panel);
  // Two half-second steps fit into 1.1 s and leave one dot. The two further steps in the last
  // second, after the panel is visible again, bring it to three.
  driver->stepSeconds(1.1f);
  EXPECT_EQ(panel->getTitle()->getString(), "[b]等待开赛.[/b]");
  panel->setVisible(false);
  driver->stepSeconds(2.0f);
  EXPECT_EQ(panel->getTitle()->getString(), "[b]等待开赛.[/b]");
  panel->setVisible(true);
  driver->stepSeconds(1.0f);
  EXPECT_EQ(panel->getTitle()->getString(), "[b]等待开赛...[/b]");
}

TEST_F(RaceWaitPanelsTest, TheNextPanelCountsTablesAndKeepsTheMatchingTitle) {
  RaceWaitNextLayer* panel = RaceWaitNextLayer::create();
  panel->updatePlayerCount(3);
  // Searching with the size markup around it ties the 3 to the highlighted number rather than to a
  // digit elsewhere in the text.
  EXPECT_NE(panel->getDetail()->getString().find("[size=40]3[/size]"), std::string::npos);
  // Switches the title to the matching one; the count update that follows must not put another
  // title back.
  panel->setIsMatchSeat();
  panel->updatePlayerCount(2);
  EXPECT_EQ(panel->getTitle()->getString(), "[b]等待配桌[/b]");
}

// One placing with the texts it should produce. A null award means nothing was won and selects the
// other picture.
struct ResultCase {
  int placing;
  int headCount;
  const char* award;
  const char* title;
  const char* picture;
};

TEST_F(RaceWaitPanelsTest, TheResultTitleAndPictureFollowThePlacingAndTheAward) {
  for (ResultCase c : {
           // A head count of 2 makes it a duel, worded as won or lost; with 6 entrants, placing 1
           // reads 冠军 and 3 reads 季军, while 4 and 5 are written as numbers. The title ignores the
           // award: placing 2 of 2 reads the same with null.
           ResultCase{1, 2, "1000金币", "[b]我们赢了！[/b]", "yindao_xiao.png"},
           {1, 6, "1000金币", "[b]您获得 [color=ff00bbff][size=40]冠军[/size][/color][/b]",
            "yindao_xiao.png"},
           {2, 2, "", "[b]我们输了[/b]", "yindao_xiao.png"},
           {3, 6, "50金币", "[b]您获得 [color=fffff100][size=40]季军[/size][/color][/b]",
            "yindao_xiao.png"},
           {5, 6, "10金币", "[b]您获得 第 [size=40]5[/size] 名[/b]", "yindao_xiao.png"},
           {4, 6, nullptr, "[b]您获得 第 [size=40]4[/size] 名[/b]", "yindao_ku.png"},
           {2, 2, nullptr, "[b]我们输了[/b]", "yindao_ku.png"},
       }) {
    RaceResultLayer* panel = RaceResultLayer::create();
    // The title depends on the head count, which setRankAndAward isn't given, so the room is set
    // first.
    panel->setRoom(raceRoom(1000, -1, c.headCount));
    panel->setRankAndAward(c.placing, c.award);
    EXPECT_EQ(panel->getTitle()->getString(), c.title) << c.placing;
    EXPECT_EQ(panel->getPictureName(), c.picture) << c.placing;
    // The challenge flag is 1 just for first place among two; winning against five others leaves
    // it 0.
    EXPECT_EQ(panel->getChallenge(), c.placing == 1 && c.headCount == 2 ? 1 : 0);
  }
}

TEST_F(RaceWaitPanelsTest, PlacingAbove3WithAnAwardReadsPlayAgain) {
  RaceResultLayer* panel = RaceResultLayer::create();
  panel->setRoom(raceRoom(1000, -1));
  panel->setRankAndAward(5, "10金币");
  EXPECT_EQ(panel->getDetail()->getString(),
            "主人～我们获得了[color=ff00bbff]10金币[/color]！\n我们再战一场，再接再厉好不好？！");
}

TEST_F(RaceWaitPanelsTest, ADuelChampionWithoutANextRoomKeepsPlayAgain) {
  RaceResultLayer* panel = RaceResultLayer::create();
  RoomData* lonely = raceRoom(1000, -1, 2);
  // No room is listed under this hall, so there is no next room to offer. The flag still records
  // the duel won, but the button falls back to playing again.
  lonely->setHallID(engine::String::create("no-such-hall"));
  panel->setRoom(lonely);
  panel->setRankAndAward(1, "2000金币");
  EXPECT_EQ(panel->getChallenge(), 1);
  EXPECT_EQ(panel->getSignUpBTN()->getTitleForState(engine::ControlState::kNormal), "再战一场");
}

// ------------------------------------------------------------ the details popup

struct InfoCase {
  // Conditions of the room, then what the player owns, then the expected buttons. A title is null
  // where its button is hidden.
  std::int64_t gold;
  int vouchers;
  std::int64_t ownGold;
  int ownVouchers;
  bool goldShown;
  const char* goldTitle;
  bool voucherShown;
  const char* voucherTitle;
};

TEST_F(RaceWaitPanelsTest, TheDetailsButtonsFollowTheConditions) {
  const float cx = 427;
  // Owning exactly the price is enough: 5000 gold for 5000 reads 报名参赛, while 100 for 5000 asks to
  // top up. With vouchers, 20 for 10 shows the price and 5 for 10 reads 话费券不足.
  for (InfoCase c : {
           InfoCase{0, -1, 0, 0, true, "免费报名", false, nullptr},
           {-1, 10, 0, 20, false, nullptr, true, "10元话费券"},
           {-1, 10, 0, 5, false, nullptr, true, "话费券不足"},
           {5000, 0, 100, 0, true, "补足金币", true, "免费报名"},
           {5000, 5, 5000, 5, true, "报名参赛", true, "5元话费券"},
       }) {
    logIn(c.ownGold);
    UserDataManager::sharedManager()->getData()->setVoucher(c.ownVouchers);
    RaceRoomInfoLayer* popup = RaceRoomInfoLayer::create(true);
    popup->resetData(raceRoom(c.gold, c.vouchers));
    EXPECT_EQ(popup->getGoldBTN()->isVisible(), c.goldShown);
    EXPECT_EQ(popup->getVoucherBTN()->isVisible(), c.voucherShown);
    // Hidden buttons have a null expected title, so only shown ones are compared.
    if (c.goldShown) {
      EXPECT_EQ(popup->getGoldBTN()->getTitleForState(engine::ControlState::kNormal), c.goldTitle);
    }
    if (c.voucherShown) {
      EXPECT_EQ(popup->getVoucherBTN()->getTitleForState(engine::ControlState::kNormal),
                c.voucherTitle);
    }
    // A single button moves to the centre; two of them stand 120 to either side, at 307 and 547.
    if (c.goldShown != c.voucherShown) {
      KyControlButton* only = c.goldShown ? popup->getGoldBTN() : popup->getVoucherBTN();
      EXPECT_FLOAT_EQ(only->getPositionX(), cx);
      EXPECT_FLOAT_EQ(only->getPositionY(), 120);
    } else if (c.goldShown) {
      EXPECT_FLOAT_EQ(popup->getGoldBTN()->getPositionX(), cx - 120);
      EXPECT_FLOAT_EQ(popup->getVoucherBTN()->getPositionX(), cx + 120);
    }
  }
}

TEST_F(RaceWaitPanelsTest, TheWaitingRoomVariantHasATallerTextAndNoButtons) {
  RaceRoomInfoLayer* popup = RaceRoomInfoLayer::create(false);
  RoomData* data = raceRoom(0, -1);
  data->setInfo(engine::String::create("第一行\n第二行"));
  // With no awards listed, the detail text is the room's info alone.
  data->setAwardList(engine::Array::create());
  popup->resetData(data);
  EXPECT_EQ(popup->getGoldBTN(), nullptr);
  EXPECT_EQ(popup->getVoucherBTN(), nullptr);
  EXPECT_FLOAT_EQ(popup->getScrollView()->getViewSize().height, 250);
  EXPECT_EQ(popup->getTitle()->getString(), "[b]快速赛[/b]");
  EXPECT_EQ(popup->getDetail()->getString(), "第一行\n第二行");
}

TEST_F(RaceWaitPanelsTest, TheSameRoomAgainChangesNothingEvenWithNewGold) {
  logIn(100);
  RaceRoomInfoLayer* popup = RaceRoomInfoLayer::create(true);
  RoomData* data = raceRoom(5000, -1);
  popup->resetData(data);
  // 9000 would cover the 5000 asked, yet the title stays at topping up, because resetData with the
  // room already on show does not recompute the buttons.
  UserDataManager::sharedManager()->getData()->setGold(9000);
  popup->resetData(data);
  EXPECT_EQ(popup->getGoldBTN()->getTitleForState(engine::ControlState::kNormal), "补足金币");
}

TEST_F(RaceWaitPanelsTest, TouchesOutsideThePanelReachNothingBelow) {
  int taps = 0;
  auto* below = KyControlButton::create(engine::Scale9Sprite::create());
  below->setPreferredSize({100, 100});
  below->setPosition(60, 60);
  struct Counter : engine::Ref {
    int* taps;
    void hit(engine::Ref*, engine::ControlEvent) { ++*taps; }
  };
  auto* counter = new Counter();
  counter->taps = &taps;
  counter->autorelease();
  below->addTargetWithActionForControlEvents(counter, &Counter::hit,
                                             engine::ControlEvent::kTouchUpInside);
  stage->addChild(below);
  // Proves that the button can be hit at this point; otherwise the unchanged count after the
  // second tap would mean nothing.
  driver->tap({60, 60});
  EXPECT_EQ(taps, 1);
  // The higher order puts the popup in front of the button, and a count still at 1 shows that it
  // kept the touch.
  stage->addChild(RaceRoomInfoLayer::create(true), 10);
  driver->tap({60, 60});
  EXPECT_EQ(taps, 1);
}

TEST_F(RaceWaitPanelsTest, ALongTextStartsAtItsFirstLine) {
  RaceRoomInfoLayer* popup = RaceRoomInfoLayer::create(false);
  RoomData* data = raceRoom(0, -1);
  std::string text = "第一行";
  // Thirty lines make the text higher than the 250 of the view, which the assertion below confirms
  // before the offset is judged.
  for (int line = 2; line <= 30; ++line) text += "\n第" + std::to_string(line) + "行";
  data->setInfo(engine::String::create(text));
  data->setAwardList(engine::Array::create());
  popup->resetData(data);
  engine::ScrollView* view = popup->getScrollView();
  // The offset places the bottom of the content, so showing the top takes a negative value: a text
  // 600 high in a view of 250 would need -350.
  const float content = popup->getDetail()->getContentSize().height;
  ASSERT_GT(content, view->getViewSize().height) << "the text is longer than the view";
  // The text's top edge at the view's top edge.
  EXPECT_FLOAT_EQ(view->getContentOffset().y, view->getViewSize().height - content);
}

TEST_F(RaceWaitPanelsTest, TheStartPanelTurnsItsTipsUnderTheBar) {
  RaceWaitStartLayer* panel = RaceWaitStartLayer::create();
  KyTipsLabel* tips = nullptr;
  // The tips label is looked up by type among the panel's direct children, so wrapping it in
  // another node would make this search come up empty.
  for (engine::Node* child : panel->getChildren()) {
    if (auto* found = engine::as<KyTipsLabel>(child)) tips = found;
  }
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(tips->getPosition(), engine::Vec2(0, -20));
  ASSERT_NE(tips->getDataSource(), nullptr);
  EXPECT_GE(tips->getDataSource()->count(), 2u);
  auto* first = engine::as<engine::String>(tips->getDataSource()->objectAtIndex(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getString(), "提示: 超快赛区，满2人开赛，一局定输赢");
}

}  // namespace
