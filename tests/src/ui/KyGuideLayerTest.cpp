/*
 * These tests build popups with KyGuideLayer::create, add them to the fixture's scene and check
 * them by geometry, by simulated taps and by stepping frames. The first suite covers the message
 * popup: frame size, buttons, portrait, service line, and who gets a tap when popups overlap. The
 * second covers the waiting form made by create() without arguments, whose tips and stripe change
 * as time is stepped. Expected heights are worked out from the measured label, so they hold for
 * whatever height the font gives. Tests that tap or need running timers go through show() first,
 * which puts the popup in the scene and runs one frame.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/RichLabel.h"
#include "tests/support/InterfaceKitFixture.h"
#include "tests/support/RecordingAppMiddleLayer.h"
#include "ui/KyControlButton.h"
#include "ui/KyGuideLayer.h"

namespace {

// Keeps all callbacks in one list, so a test can check their order as well as their kind. The two
// title buttons share one callback and are told apart by the sender's title; a sender that is not
// a ControlButton is noted as "?".
class RecordingGuideOwner : public KyGuideLayerDelegate {
 public:
  void guideCancelOnClick(KyGuideLayer*) override { events.push_back("cancel"); }
  void guideButtonOnClicked(KyGuideLayer*, engine::Ref* sender) override {
    auto* button = engine::as<engine::ControlButton>(sender);
    events.push_back(button ? button->getTitleForState(engine::ControlState::kNormal) : "?");
  }
  void guideServiceOnClicked(KyGuideLayer*) override { events.push_back("service"); }
  std::vector<std::string> events;
};

// Gives an empty string when the button has no background or the background has no frame, so a
// comparison fails with a readable message instead of crashing.
std::string frameOf(engine::ControlButton* button) {
  engine::Scale9Sprite* background = button->getBackgroundSprite();
  return background && background->getSpriteFrame() ? background->getSpriteFrame()->getName() : "";
}

class KyGuideLayerTest : public test_support::InterfaceKitFixture {
 protected:
  // The single step means one frame has already run when a test gets the popup back, which the
  // stripe test counts on. Sounds are cleared last, so clicks() counts just the taps made
  // afterwards.
  KyGuideLayer* show(KyGuideLayer* guide) {
    EXPECT_NE(guide, nullptr);
    scene()->addChild(guide, 15);
    driver().step();
    clearSounds();
    return guide;
  }
  // Measured from the laid-out label; the layout formulas below take this height as their only
  // variable.
  static float messageHeight(KyGuideLayer* guide) {
    return guide->getMessageLabel()->getContentSize().height;
  }
  RecordingGuideOwner owner_;
};

TEST_F(KyGuideLayerTest, TwoTitlesGiveABlueAndAGreenButtonSideBySide) {
  // Each button is centred in one half of the 500 point frame: 500 / 4 = 125 and 3 * 125 = 375.
  // The centres are 250 apart and a button is 211 wide, so a gap of 39 is left between them.
  KyGuideLayer* guide =
      KyGuideLayer::create(nullptr, "主人，您的金币不足", false, " 取   消 ", "充   值", false);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->getButton1() && guide->getButton2());
  EXPECT_EQ(frameOf(guide->getButton1()), "match_bt_07.png");
  EXPECT_EQ(frameOf(guide->getButton2()), "match_bt_05.png");
  EXPECT_EQ(guide->getButton1()->getPreferredSize(), engine::Size(211, 70));
  EXPECT_EQ(guide->getButton1()->getPosition(), engine::Vec2(125, 47));
  EXPECT_EQ(guide->getButton2()->getPosition(), engine::Vec2(375, 47));
  EXPECT_EQ(guide->getCloseButton(), nullptr);
}

TEST_F(KyGuideLayerTest, OneTitleGivesASingleGreenButtonInTheMiddle) {
  KyGuideLayer* guide =
      KyGuideLayer::create(nullptr, "网络断开了", true, "确   定", nullptr, false);
  ASSERT_NE(guide->getButton1(), nullptr);
  EXPECT_EQ(guide->getButton2(), nullptr);
  // A lone button takes the green picture that the second button has in a pair, and moves to 250,
  // half the frame's width.
  EXPECT_EQ(frameOf(guide->getButton1()), "match_bt_05.png");
  EXPECT_EQ(guide->getButton1()->getPosition(), engine::Vec2(250, 47));
  // The close button hangs near the top right corner, so its height has to follow a frame whose
  // own height depends on the message.
  float frameHeight = guide->getFrame()->getContentSize().height;
  EXPECT_EQ(guide->getCloseButton()->getPosition(), engine::Vec2(495, frameHeight - 5));
  EXPECT_EQ(guide->getCloseButton()->getPreferredSize(), engine::Size(73, 73));
}

TEST_F(KyGuideLayerTest, FrameHeightIsTheMessageSeventyAndTheButton) {
  // The height is the message plus 70, plus another 70 when there is a button row. A message 30
  // high gives 30 + 70 + 70 = 170 with a button and 100 without.
  struct Case {
    const char* message;
    const char* button;
    float buttonHeight;
  } cases[] = {
      {"短消息", "确   定", 70}, {"短消息", nullptr, 0}, {"第一行\n第二行", "确   定", 70}};
  for (const Case& c : cases) {
    KyGuideLayer* guide = KyGuideLayer::create(nullptr, c.message, false, c.button, nullptr, false);
    float d = messageHeight(guide);
    EXPECT_EQ(guide->getFrame()->getContentSize(), engine::Size(500, d + 70 + c.buttonHeight))
        << c.message;
    // The label is anchored at its top edge, 25 below the frame's top, and so grows downwards. Its
    // bottom edge ends up 45 above the button row whatever its height: d + 70 - 25 - d = 45.
    EXPECT_EQ(guide->getMessageLabel()->getPosition(),
              engine::Vec2(250, d + 70 + c.buttonHeight - 25));
    EXPECT_EQ(guide->getMessageLabel()->getAnchorPoint(), engine::Vec2(0.5f, 1));
  }
}

TEST_F(KyGuideLayerTest, AWideMessageWrapsInAFourHundredAndFiftyPointColumn) {
  std::string message;
  // The text holds no line break, so any second line can come from wrapping alone.
  for (int i = 0; i < 6; ++i) message += "主人，您的金币不足以进入这个房间了。";
  KyGuideLayer* guide =
      KyGuideLayer::create(nullptr, message.c_str(), false, "确   定", nullptr, false);
  auto* label = static_cast<engine::RichLabel*>(guide->getMessageLabel());
  // A height of 0 leaves the label free to grow downwards while the width stays fixed at 450,
  // which is 25 less than the frame on either side.
  EXPECT_EQ(label->getDimensions(), engine::Size(450, 0));
  EXPECT_LE(label->getContentSize().width, 450);
  EXPECT_GT(messageHeight(guide), 60);  // several lines
  EXPECT_EQ(guide->getFrame()->getContentSize().height, messageHeight(guide) + 140);
}

TEST_F(KyGuideLayerTest, NoMessageShowsPleaseWaitAndAnEmptyOneABlank) {
  // The label getter returns a more general type, so the cast to RichLabel is needed to read the
  // string.
  auto text = [](KyGuideLayer* guide) {
    return static_cast<engine::RichLabel*>(guide->getMessageLabel())->getString();
  };
  // Null and empty are different requests: null asks for the default waiting text, while an empty
  // string becomes a single space.
  EXPECT_EQ(text(KyGuideLayer::create(nullptr, nullptr, false, nullptr, nullptr, false)), "请稍后");
  EXPECT_EQ(text(KyGuideLayer::create(nullptr, "", false, nullptr, nullptr, false)), " ");
}

TEST_F(KyGuideLayerTest, MissingPortraitsFallBackToTheCalmOne) {
  // The cast makes all three list entries deduce as const char*; a bare nullptr would have a type
  // of its own and the braced list would not compile.
  for (const char* name : {static_cast<const char*>(nullptr), "", "no_such_girl.png"}) {
    KyGuideLayer* guide = KyGuideLayer::create(name, "消息", false, nullptr, nullptr, false);
    ASSERT_NE(guide->getPortrait(), nullptr);
    // Only the end of the name is compared, so the folder in front of the file name does not
    // matter.
    EXPECT_TRUE(guide->getPortrait()->getSourceName().ends_with("yindao_pingjing.png"));
  }
  KyGuideLayer* guide =
      KyGuideLayer::create("yindao_xiao.png", "消息", false, nullptr, nullptr, false);
  EXPECT_TRUE(guide->getPortrait()->getSourceName().ends_with("yindao_xiao.png"));
  // Its centre sits 30 points above the frame's top edge.
  float frameTop =
      guide->getFrame()->getPositionY() + guide->getFrame()->getContentSize().height / 2;
  EXPECT_EQ(guide->getPortrait()->getPositionY(), frameTop + 30);
  EXPECT_EQ(guide->getPortrait()->getPositionX(), 427);
  EXPECT_EQ(guide->getFrame()->getPosition(), engine::Vec2(427, 160));
}

TEST_F(KyGuideLayerTest, TheServiceLineTakesItsRoomOnlyWhenAskedFor) {
  RecordingAppMiddleLayer platform;
  platform.install();
  // The popup asks the platform layer for the number, so the recorder has to be installed and
  // given its answer before the popup is created.
  platform.answers.serviceCall = "400-123-4567";
  KyGuideLayer* plain = KyGuideLayer::create(nullptr, "消息", false, "确   定", nullptr, false);
  EXPECT_EQ(plain->getServiceButton(), nullptr);
  KyGuideLayer* guide = KyGuideLayer::create(nullptr, "消息", false, "确   定", nullptr, true);
  KyControlButton* service = guide->getServiceButton();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->getTitleForState(engine::ControlState::kNormal), "联系客服：400-123-4567");
  float d = messageHeight(guide);
  // The service line adds its own height and 20 more to the usual message, 70 and button row.
  EXPECT_EQ(guide->getFrame()->getContentSize().height,
            d + 70 + 70 + service->getContentSize().height + 20);
  // The label's position is its top edge, so subtracting d gives the bottom of the text; the
  // service line is placed 30 below that.
  EXPECT_EQ(service->getPositionY(), guide->getMessageLabel()->getPositionY() - d - 30);
}

TEST_F(KyGuideLayerTest, WithoutANumberFromTheShellTheDeploymentsIsShown) {
  // No recording platform is installed in this test, so the title has to come from the fallback
  // number.
  KyGuideLayer* guide = KyGuideLayer::create(nullptr, "消息", false, nullptr, nullptr, true);
  EXPECT_EQ(guide->getServiceButton()->getTitleForState(engine::ControlState::kNormal),
            "联系客服：400-000-0000");
}

TEST_F(KyGuideLayerTest, ButtonsReportToTheDelegateWhichDecides) {
  KyGuideLayer* guide =
      show(KyGuideLayer::create(nullptr, "消息", true, " 取   消 ", "充   值", true));
  guide->setDelegate(&owner_);
  driver().tapText("充   值");
  driver().tapText(" 取   消 ");
  driver().tapNode(guide->getCloseButton());
  driver().tapNode(guide->getServiceButton());
  EXPECT_EQ(owner_.events, (std::vector<std::string>{"充   值", " 取   消 ", "cancel", "service"}));
  // With a delegate set the popup does not remove itself after any of the four taps; closing it is
  // left to the delegate. Each tap makes one click sound, the close box and the service line
  // included.
  EXPECT_EQ(guide->getParent(), scene());
  EXPECT_EQ(clicks(), 4);
}

TEST_F(KyGuideLayerTest, WithoutADelegateButtonsAndCloseRemoveThePopup) {
  // Pass 0 taps the close box and pass 1 the title button. Each pass needs a new popup because the
  // tap takes it out of the scene.
  for (int which = 0; which < 2; ++which) {
    KyGuideLayer* guide =
        show(KyGuideLayer::create(nullptr, "消息", true, "确   定", nullptr, true));
    // The scene's reference goes away with the removal, so this one keeps the popup alive for the
    // getParent() check after it.
    engine::RefPtr<KyGuideLayer> held(guide);
    driver().tapNode(guide->getServiceButton());  // nothing without a delegate
    EXPECT_EQ(guide->getParent(), scene());
    driver().tapNode(which == 0 ? guide->getCloseButton() : guide->getButton1());
    EXPECT_EQ(guide->getParent(), nullptr) << which;
  }
}

TEST_F(KyGuideLayerTest, NothingUnderThePopupCanBeTouched) {
  int behind = 0;
  KyControlButton* under = KyControlButton::create("底下", "Arial", 24);
  under->setPreferredSize({100, 50});
  under->setPosition(60, 440);
  // Lower numbers are offered a touch first. At -136 this button comes directly after the popup's
  // barrier at -137, the closest it can be without getting ahead.
  under->setTouchPriority(-136);
  under->addHandler(this, engine::ControlEvent::kTouchUpInside,
                    [&](engine::Ref*, engine::ControlEvent) { ++behind; });
  scene()->addChild(under);
  show(KyGuideLayer::create(nullptr, "消息", false, "确   定", nullptr, false));
  // The frame is 500 wide around x 427 and so begins at x 177. A tap at x 60 is outside it, which
  // shows that the barrier covers more than the box.
  driver().tap({60, 440});
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(clicks(), 0);  // the barrier is a plain button: it does not click
}

TEST_F(KyGuideLayerTest, AnOlderPopupsButtonsStayAheadOfANewerBarrier) {
  KyGuideLayer* older = show(KyGuideLayer::create(nullptr, "旧", false, "旧按钮", nullptr, false));
  older->setDelegate(&owner_);
  // The newer popup has no buttons, so its barrier is the only part of it that could take the tap.
  // Both popups report to the same owner, so a stray event from either would show in the list.
  KyGuideLayer* newer = show(KyGuideLayer::create(nullptr, "新", false, nullptr, nullptr, false));
  newer->setDelegate(&owner_);
  // The older popup's button (-139) still comes before the newer barrier (-137).
  driver().tapText("旧按钮");
  EXPECT_EQ(owner_.events, std::vector<std::string>{"旧按钮"});
}

// Reuses show() and the owner from the guide tests while giving the waiting form a suite name of
// its own.
class KyWaitingFormTest : public KyGuideLayerTest {};

TEST_F(KyWaitingFormTest, TheFormIsAFramedBoxWithATipAndTheStripe) {
  // A fixed seed makes the choice of tips the same on every run.
  KyGuideLayer::seedTips(1);
  KyGuideLayer* form = show(KyGuideLayer::create());
  ASSERT_NE(form, nullptr);
  ASSERT_NE(form->getWaitBg(), nullptr);
  EXPECT_EQ(form->getWaitBg()->getContentSize(), engine::Size(500, 150));
  EXPECT_EQ(form->getWaitBg()->getPosition(), engine::Vec2(427, 160));
  EXPECT_EQ(form->getTipsList()->count(), 3u);
  // TOP_LABEL_POSITION is static but depends on the height of a label, so it is compared only
  // after a form has been made. The top label sits exactly one label height above the bottom one.
  float topHeight = form->getTopLabel()->getContentSize().height;
  EXPECT_EQ(KyGuideLayer::TOP_LABEL_POSITION, engine::Vec2(250, 100 + topHeight));
  EXPECT_EQ(KyGuideLayer::BOTTOM_LABEL_POSITION, engine::Vec2(250, 100));
  // The spare label is squashed to no height, so only one tip can be seen until the first swap.
  EXPECT_EQ(form->getBottomLabel()->getScaleY(), 0);
  EXPECT_LE(form->getTopLabel()->getContentSize().width, 480);
  EXPECT_TRUE(form->getPortrait()->getSourceName().ends_with("yindao_xiao.png"));
  // Half of the 150 point box plus 30, the same distance above the top edge that the message popup
  // gives its portrait.
  EXPECT_EQ(form->getPortrait()->getPositionY(), 160 + 105);
  ASSERT_NE(form->getProgressSprite(), nullptr);
  EXPECT_EQ(form->getProgressSprite()->getContentSize(), form->getMaskSprite()->getContentSize());
  EXPECT_EQ(form->getProgressSprite()->getParent(), form->getWaitBg());
}

TEST_F(KyWaitingFormTest, TheTipNeverRepeatsTwiceInARow) {
  for (unsigned seed : {1u, 2u, 3u, 42u}) {
    KyGuideLayer::seedTips(seed);
    KyGuideLayer* form = show(KyGuideLayer::create());
    std::string shown = form->getTopLabel()->getString();
    std::set<std::string> seen{shown};
    for (int swap = 0; swap < 12; ++swap) {
      // Tips change every three seconds, so each pass sees exactly one swap. Only neighbours have
      // to differ: with three tips, an earlier one may come back after another has been shown.
      driver().stepSeconds(3.0f);
      std::string next = form->getTopLabel()->getString();
      EXPECT_NE(next, shown) << "seed " << seed << " swap " << swap;
      seen.insert(next);
      shown = next;
    }
    EXPECT_GE(seen.size(), 2u);
    // Leaving the scene stops this form's timers, so it does not go on swapping beside the form of
    // the next seed.
    form->removeFromParent();
  }
}

TEST_F(KyWaitingFormTest, TheOldTipFoldsUpWhileTheNewOneUnfolds) {
  KyGuideLayer* form = show(KyGuideLayer::create());
  // The getters name roles and not fixed nodes: at a swap the two labels trade places, so the
  // nodes are remembered here to follow each through the change.
  engine::Label* first = form->getTopLabel();
  engine::Label* second = form->getBottomLabel();
  driver().stepSeconds(3.0f);
  EXPECT_EQ(form->getTopLabel(), second);
  EXPECT_EQ(form->getBottomLabel(), first);
  // Long enough for the fold to finish, so the scales can be compared with exact end values.
  driver().stepSeconds(0.6f);
  EXPECT_EQ(second->getScaleY(), 1);
  EXPECT_EQ(first->getScaleY(), 0);
  // The anchors trade places along with the roles: the label now on top carries the bottom anchor
  // and the folded one the top anchor.
  EXPECT_EQ(second->getAnchorPoint(), KyGuideLayer::BOTTOM_LABEL_ANCHPOINT);
  EXPECT_EQ(first->getAnchorPoint(), KyGuideLayer::TOP_LABEL_ANCHPOINT);
}

TEST_F(KyWaitingFormTest, TheStripeWindowRunsDownTwentyPointsAndStartsAgain) {
  KyGuideLayer* form = show(KyGuideLayer::create());
  engine::Sprite* strip = form->getBarrierSprite();
  ASSERT_NE(strip, nullptr);
  const float origin = KyGuideLayer::mOriginX;
  EXPECT_GE(origin, 0);
  std::vector<float> xs;
  // Each position is read before the step, so xs[n] is the window after n + 1 frames. It starts at
  // origin + 20 and loses one point a frame: xs[0] is +19, xs[19] is +0, and xs[20] is back at
  // +20. A full round is thus 21 frames, and 25 samples reach past the restart.
  for (int frame = 0; frame < 25; ++frame) {
    xs.push_back(strip->getTextureRect().origin.x);
    driver().step();
  }
  // One frame already ran when shown: the window is one point in.
  EXPECT_EQ(xs[0], origin + 19);
  EXPECT_EQ(xs[19], origin);
  EXPECT_EQ(xs[20], origin + 20);
  EXPECT_EQ(xs[21], origin + 19);
  EXPECT_EQ(strip->getTextureRect().size, form->getMaskSprite()->getContentSize());
  // The visible picture is replaced by a new sprite on each frame. The child count shows that the
  // old one is taken away, since otherwise the box would gain a child per frame.
  engine::Sprite* before = form->getProgressSprite();
  driver().step();
  EXPECT_NE(form->getProgressSprite(), before);
  EXPECT_EQ(form->getWaitBg()->getChildrenCount(), 5u);  // tips, light, bar, one picture
}

TEST_F(KyWaitingFormTest, ItsTimersStopWhenItLeaves) {
  KyGuideLayer* form = show(KyGuideLayer::create());
  // Keeps the form alive outside the scene, so its label and stripe can still be read.
  engine::RefPtr<KyGuideLayer> held(form);
  form->removeFromParent();
  std::string tip = form->getTopLabel()->getString();
  float x = form->getBarrierSprite()->getTextureRect().origin.x;
  // Four seconds is longer than the three second tip interval and many stripe frames, so a timer
  // still running would change both values.
  driver().stepSeconds(4.0f);
  EXPECT_EQ(form->getTopLabel()->getString(), tip);
  EXPECT_EQ(form->getBarrierSprite()->getTextureRect().origin.x, x);
}

}  // namespace
