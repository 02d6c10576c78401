/*
 * Tests three prompts of the table: the drawn-game banner, the win prompt and the forced-leave
 * prompt. Each is created directly, given a shared recording delegate where its calls matter, and
 * placed in the scene at (427, 240) when time or taps are needed. Buttons are found by their
 * titles, so the exact spacing inside the strings is part of what is tested. The win and
 * forced-leave prompts take the kind of table from SeatDataManager, which has to be set before
 * they are created or asked for their text.
 */
#include <gtest/gtest.h>

#include "TableTestSupport.h"
#include "engine/scene/ControlButton.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/FlowLayer.h"
#include "table/ForcedLeaveLayer.h"
#include "table/WinAlertLayer.h"

namespace {

// One recorder for all three prompts. Each callback leaves its own word, so a wrong callback shows
// up as a wrong word and a repeated one as an extra entry.
struct PromptDelegate : FlowLayerDelegate, WinAlertLayerDelegate, ForcedLeaveLayerDelegate {
  std::vector<std::string> heard;
  void flowLayerWillRemove(FlowLayer*) override { heard.push_back("remove"); }
  void winAlertLayerDidSelectedWin(WinAlertLayer*) override { heard.push_back("win"); }
  void winAlertLayerDidSelectedRedouble(WinAlertLayer*) override { heard.push_back("redouble"); }
  void winAlertLayerDidSelectedPass(WinAlertLayer*) override { heard.push_back("pass"); }
  void forcedLeaveDidSelectedConfirm(ForcedLeaveLayer*) override { heard.push_back("confirm"); }
  void forcedLeaveDidSelectedCancel(ForcedLeaveLayer*) override { heard.push_back("cancel"); }
};

class TablePromptsTest : public TableWidgetTest {
 protected:
  // Returns the pointer with its concrete type, so that a call can be wrapped in a RefPtr or
  // followed by the widget's own methods.
  template <class T>
  T* centred(T* layer, int z) {
    layer->setPosition(427, 240);
    scene->addChild(layer, z);
    return layer;
  }
  // Keeps the order of the button array, so comparing the result checks the order of the buttons
  // as well as their titles.
  static std::vector<std::string> buttonTitles(KyAlertView* alert) {
    std::vector<std::string> titles;
    for (engine::Ref* object : *alert->getButtons()) {
      titles.push_back(engine::as<engine::ControlButton>(object)->getTitleForState(
          engine::ControlState::kNormal));
    }
    return titles;
  }
  PromptDelegate delegate;
};

TEST_F(TablePromptsTest, TheDrawnGameBannerCountsDownAndClosesAtFiveSeconds) {
  FlowLayer* banner = FlowLayer::create();
  banner->setDelegate(&delegate);
  // The countdown is unset and the root lies 854 to the left until the banner enters the scene;
  // adding it sets the count to 3 and starts the slide.
  EXPECT_EQ(banner->getSecondsLeft(), -1);
  EXPECT_EQ(banner->getRoot()->getPosition(), engine::Vec2(-854, 0));
  // The banner removes itself from the scene. This reference keeps it alive, so that getParent can
  // still be asked afterwards.
  engine::RefPtr<FlowLayer> keep(centred(banner, 5));
  EXPECT_EQ(banner->getSecondsLeft(), 3);
  driver->stepSeconds(0.5f);
  EXPECT_EQ(banner->getRoot()->getPosition(), engine::Vec2(0, 0));
  EXPECT_EQ(banner->getBackground()->getOpacity(), 100);
  EXPECT_EQ(banner->getTitle()->getString(), "流 局");
  // The half second above puts these samples at 1.5, 2.5, 3.5 and 4.5 s, midway between whole
  // seconds, so small timing errors cannot change the text. The count of 0 is still shown for a
  // while, and the next sample, at 5.5 s, finds the banner gone.
  for (const char* shown : {"流 局   (3)", "流 局   (2)", "流 局   (1)", "流 局   (0)"}) {
    driver->stepSeconds(1.0f);
    EXPECT_EQ(banner->getTitle()->getString(), shown);
    EXPECT_NE(banner->getParent(), nullptr);
  }
  EXPECT_TRUE(delegate.heard.empty());
  driver->stepSeconds(1.0f);
  EXPECT_EQ(banner->getParent(), nullptr);
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"remove"}));
  // Runs on after the removal to show that no leftover timer reports a second "remove".
  driver->stepSeconds(5.0f);
  EXPECT_EQ(delegate.heard.size(), 1u);
}

TEST_F(TablePromptsTest, ATapOnTheBannerClosesItOnceAtOnce) {
  FlowLayer* banner = FlowLayer::create();
  banner->setDelegate(&delegate);
  engine::RefPtr<FlowLayer> keep(centred(banner, 5));
  driver->stepSeconds(1.5f);
  driver->tap({100, 400});
  EXPECT_EQ(banner->getParent(), nullptr);
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"remove"}));
  // A direct second press on the removed banner, followed by more time than the countdown had
  // left. Neither may report again, and the single click sound shows that the second press is
  // ignored altogether.
  banner->continueOnClick(nullptr);
  driver->stepSeconds(6.0f);
  EXPECT_EQ(delegate.heard.size(), 1u);
  EXPECT_EQ(clicks(), 1);
}

struct WinCase {
  const char* name;
  ActionType type;
  // minPoint is compared with fans, not with the stake: 2 fans at 10 each make 20, yet fall short
  // of a minimum of 8. A minPoint of -1 means no minimum, and a maxRedouble of 0 means no limit,
  // so 9 redoubles still leave the button in place.
  int fans, perPoint, minPoint, redouble, maxRedouble, hall;
  std::vector<std::string> buttons;
  // Null where only the buttons are checked and the text is not compared.
  const char* message;
};

TEST_F(TablePromptsTest, TheWinPromptsButtonsAndMessageFollowTheDecisionTable) {
  const std::string chow = "吃   胡", draw = "自   摸", redouble = "加   倍", pass = "放   弃";
  // The minimum is decided before the redouble limit: with 2 fans of 8 and 3 redoubles of 3,
  // redoubling is still the only choice. Only when the minimum is met does a used-up limit replace
  // redoubling with passing, and the pass button then comes first.
  const WinCase cases[] = {
      {"no minimum",
       kActionTypeChowWin,
       1,
       10,
       -1,
       0,
       3,
       1,
       {chow, redouble},
       "选择[color=ffff6600]吃胡[/color]将赢取[color=ffff6600]10金币(1番)[/"
       "color]\n选择[color=ffff6600]加倍[/color]将金币翻倍。"},
      {"minimum met", kActionTypeChowWin, 8, 10, 8, 0, 3, 1, {chow, redouble}, nullptr},
      {"self-drawn below the minimum",
       kActionTypeDrawWin,
       2,
       10,
       8,
       0,
       3,
       1,
       {redouble},
       "自摸番数为2番，不足起胡番数(8番)，请选择[color=ffff6600]加倍[/color]。"},
      {"below the minimum with redoubles used up",
       kActionTypeChowWin,
       2,
       10,
       8,
       3,
       3,
       1,
       {redouble},
       "吃胡番数为2番，不足起胡番数(8番)，请选择[color=ffff6600]加倍[/color]。"},
      {"redoubles used up",
       kActionTypeChowWin,
       16,
       10,
       8,
       3,
       3,
       1,
       {pass, chow},
       "已加倍3次，已达到最大次数(3次)[color=ffff6600]\n不能再加倍[/color]"},
      {"no maximum", kActionTypeDrawWin, 16, 10, 8, 9, 0, 1, {draw, redouble}, nullptr},
      {"tournament",
       kActionTypeDrawWin,
       16,
       10,
       8,
       0,
       3,
       2,
       {draw, redouble},
       "选择[color=ffff6600]自摸[/color]将赢得比赛\n选择[color=ffff6600]加倍[/"
       "color]获得更高番数。"},
      {"single player",
       kActionTypeChowWin,
       16,
       10,
       8,
       0,
       3,
       3,
       {chow, redouble},
       "选择[color=ffff6600]吃胡[/color]将赢取[color=ffff6600]160禾风豆(16番)[/"
       "color]\n选择[color=ffff6600]加倍[/color]将禾风豆翻倍。"},
      // A stake past 32 bits is neither wrapped on screen nor below the minimum.
      {"stake past 32 bits",
       kActionTypeChowWin,
       3,
       1000000000,
       2,
       0,
       3,
       1,
       {chow, redouble},
       "选择[color=ffff6600]吃胡[/color]将赢取[color=ffff6600]3000000000金币(3番)[/"
       "color]\n选择[color=ffff6600]加倍[/color]将金币翻倍。"},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The prompt takes no table kind as an argument. The manager keeps its value between rounds,
    // so each case has to set its own before create.
    SeatDataManager::sharedManager()->setType(c.hall);
    WinAlertLayer* prompt =
        WinAlertLayer::create(engine::String::create("0"), MahjongTile::creat(5), c.type, c.fans,
                              c.perPoint, c.minPoint, c.redouble, c.maxRedouble);
    ASSERT_NE(prompt, nullptr);
    // The cast comes before the multiplication, so the product is made in 64 bits: 3 * 1000000000
    // is 3000000000, above the 32-bit signed limit of 2147483647.
    EXPECT_EQ(prompt->getGold(), std::int64_t(c.fans) * c.perPoint);
    EXPECT_EQ(buttonTitles(prompt->getAlertView()), c.buttons);
    // The title follows the action type alone, and names the win even in the cases where the win
    // button is withheld.
    EXPECT_EQ(prompt->getAlertView()->getTitle()->getString(),
              "[b]" + (c.type == kActionTypeChowWin ? chow : draw) + "[/b]");
    EXPECT_EQ(prompt->getAlertView()->getCancelBTN(), nullptr);
    if (c.message) {
      EXPECT_EQ(prompt->getAlertView()->getDetail()->getString(), c.message);
    }
  }
}

TEST_F(TablePromptsTest, TheWinPromptsPressedTitleDecides) {
  SeatDataManager::sharedManager()->setType(1);
  // Fans and minimum stay at 16 and 8, so only the redouble count changes the buttons: 0 of 3
  // offers win and redouble, 3 of 3 offers pass and win.
  struct Press {
    int redouble;
    const char* title;
    const char* heard;
  } presses[] = {{0, "加   倍", "redouble"},
                 {0, "吃   胡", "win"},
                 {3, "放   弃", "pass"},
                 {3, "吃   胡", "win"}};
  for (const Press& p : presses) {
    SCOPED_TRACE(p.title);
    delegate.heard.clear();
    WinAlertLayer* prompt =
        WinAlertLayer::create(engine::String::create("0"), MahjongTile::creat(5),
                              kActionTypeChowWin, 16, 10, 8, p.redouble, 3);
    prompt->setDelegate(&delegate);
    centred(prompt, 20);
    driver->stepSeconds(0.25f);  // the pop-in
    ASSERT_TRUE(driver->tapText(p.title));
    EXPECT_EQ(delegate.heard, (std::vector<std::string>{p.heard}));
    EXPECT_NE(prompt->getParent(), nullptr) << "the table scene removes the prompt";
    // Clears the scene for the next round, whose prompt has buttons with the same titles for
    // tapText to find.
    prompt->removeFromParent();
  }
  // Without a delegate a press does nothing.
  WinAlertLayer* alone = WinAlertLayer::create(engine::String::create("0"), nullptr,
                                               kActionTypeDrawWin, 16, 10, 8, 0, 3);
  centred(alone, 20);
  driver->stepSeconds(0.25f);
  ASSERT_TRUE(driver->tapText("自   摸"));
  EXPECT_NE(alone->getParent(), nullptr);
}

TEST_F(TablePromptsTest, TheForcedLeaveMessageNamesThePenaltyOnlyAtASinglePlayerTable) {
  SeatDataManager* table = SeatDataManager::sharedManager();
  table->setType(1);
  EXPECT_EQ(ForcedLeaveLayer::message(), "牌局已经开始！您确认要强退？");
  table->setType(3);
  // Without seat data the penalty is 3000, the same as for 500 per point. The two seat values both
  // give six times the points: 500 * 6 = 3000 and 1000 * 6 = 6000.
  table->setData(nullptr);
  EXPECT_EQ(ForcedLeaveLayer::message(), "牌局已经开始！强退将扣掉3000禾风豆！");
  SeatData* seat = SeatData::create();
  seat->setEachPoint(500);
  table->setData(seat);
  EXPECT_EQ(ForcedLeaveLayer::message(), "牌局已经开始！强退将扣掉3000禾风豆！");
  // Changed after setData, yet the message follows, so the manager holds this same object and the
  // text is worked out anew at each call.
  seat->setEachPoint(1000);
  EXPECT_EQ(ForcedLeaveLayer::message(), "牌局已经开始！强退将扣掉6000禾风豆！");

  ForcedLeaveLayer* prompt = ForcedLeaveLayer::create();
  EXPECT_EQ(buttonTitles(prompt->getAlertView()), (std::vector<std::string>{"取   消", "强   退"}));
  EXPECT_EQ(prompt->getAlertView()->getTitle()->getString(), "[b]确认退出[/b]");
  EXPECT_EQ(prompt->getAlertView()->getCancelBTN(), nullptr);
}

TEST_F(TablePromptsTest, TheForcedLeaveConfirmsOnlyOnItsOwnButton) {
  ForcedLeaveLayer* prompt = ForcedLeaveLayer::create();
  prompt->setDelegate(&delegate);
  centred(prompt, 20);
  driver->stepSeconds(0.25f);
  ASSERT_TRUE(driver->tapText("取   消"));
  // This second tap works because cancelling leaves the prompt in the scene; closing it is not
  // done by the prompt itself.
  ASSERT_TRUE(driver->tapText("强   退"));
  EXPECT_EQ(delegate.heard, (std::vector<std::string>{"cancel", "confirm"}));
  // A button without a title cancels.
  prompt->alertViewDidClickedButton(prompt->getAlertView(), nullptr);
  EXPECT_EQ(delegate.heard.back(), "cancel");
}

}  // namespace
