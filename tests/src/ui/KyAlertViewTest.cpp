/*
 * Checks the layout, touch handling and scale animation of an alert box, and of an offer box that
 * grows out of a start point. Tests that look only at geometry create a view and read it without a
 * scene, while those that tap its buttons pass it through show() first. A recorder set as the
 * delegate turns the callbacks into strings, so one comparison covers their order and their
 * content. Where no delegate is set, the tests expect the box to remove itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyADLayer.h"
#include "ui/KyAlertView.h"
#include "ui/KyControlButton.h"

namespace {

// A clicked button is written as its index in the view and its normal title, for example "button 1
// 拨打电话", while the close button gives just "cancel".
class RecordingAlertOwner : public KyAlertViewDelegate {
 public:
  void alertViewDidCancel(KyAlertView* view) override {
    events.push_back("cancel");
    last = view;
  }
  void alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) override {
    // The index is asked from the view during the callback, so the text also shows that the view
    // can find the button it reports.
    events.push_back("button " + std::to_string(view->indexWithButton(button)) + " " +
                     button->getTitleForState(engine::ControlState::kNormal));
    last = view;
  }
  std::vector<std::string> events;
  KyAlertView* last = nullptr;
};

class KyAlertViewTest : public test_support::InterfaceKitFixture {
 protected:
  // The panel starts at scale 0 and reaches full size after about 0.22 s, so the 0.3 s step keeps
  // taps from meeting a panel that is still growing. Clearing the sounds last makes clicks() count
  // just the test's own taps.
  KyAlertView* show(KyAlertView* view) {
    view->setPosition(427, 240);  // the visible centre
    scene()->addChild(view, 20);
    driver().stepSeconds(0.3f);
    clearSounds();
    return view;
  }
  // Reads the height from the picture itself, so the expected layouts follow the artwork instead
  // of a fixed number.
  static float pictureHeight(const char* frame) {
    return engine::Sprite::createWithSpriteFrameName(frame)->getContentSize().height;
  }
  // The cast is unchecked and the index must be below the count of action buttons; the close
  // button is not in this array.
  engine::Node* button(KyAlertView* view, int index) {
    return static_cast<engine::Node*>(view->getButtons()->objectAtIndex(index));
  }
  RecordingAlertOwner owner_;
};

TEST_F(KyAlertViewTest, DefaultPanelOfAShortMessageWithoutButtons) {
  KyAlertView* view = KyAlertView::create("提   示", "网络不给力", true, nullptr, nullptr, nullptr,
                                          nullptr, {0, 0});
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getWidth(), 480);
  // With a size of {0, 0} the view reports 480 by 432, the largest panel, while the drawn
  // background is only as tall as its content needs, here the minimum of 200.
  EXPECT_FLOAT_EQ(view->getHeight(), 432);
  EXPECT_EQ(view->getBackground()->getContentSize(), engine::Size(480, 200));
  EXPECT_EQ(view->getTitle()->getString(), "[b]提   示[/b]");
  EXPECT_EQ(view->getTitle()->getPosition(), engine::Vec2(0, 70));
  EXPECT_EQ(view->getDetail()->getPosition(), engine::Vec2(0, 20));
  // The close button sits 14 in and 10 down from the top right corner: 480 / 2 - 14 = 226 and 200
  // / 2 - 10 = 90.
  EXPECT_EQ(view->getCancelBTN()->getPosition(), engine::Vec2(226, 90));
  EXPECT_EQ(view->getButtons()->count(), 0u);
}

TEST_F(KyAlertViewTest, PanelHeightFollowsTheMessageAndTheButtonsUpToTheMaximum) {
  const float h = pictureHeight("match_bt_07.png");
  struct Case {
    const char* message;
    const char* firstTitle;
  } cases[] = {
      {"一行", nullptr},
      {"一行", "确   定"},
      {"第一行\n第二行\n第三行", "确   定"},
      {"1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12", "确   定"},
      {nullptr, "确   定"},
  };
  for (const Case& c : cases) {
    KyAlertView* view = KyAlertView::create("提示", c.message, false, c.firstTitle,
                                            "match_bt_07.png", nullptr, nullptr, {0, 0});
    float d = view->getDetail()->getContentSize().height;
    float buttons = c.firstTitle ? h : 0;
    // The message, 80 + 20 around it, the button row and 40 below are added up, then held between
    // 200 and 432. A message 50 high over a button 60 high would give 50 + 100 + 60 + 40 = 250.
    float expected = std::min(std::max(200.0f, d + 80 + 20 + buttons + 40), 432.0f);
    EXPECT_FLOAT_EQ(view->getBackground()->getContentSize().height, expected)
        << (c.message ? c.message : "(none)");
    // A missing message is shown as one space, so d above is then the height of that space and not
    // 0.
    EXPECT_EQ(view->getDetail()->getString(), c.message ? c.message : " ");
  }
  KyAlertView* tall = KyAlertView::create("提示", cases[3].message, false, "确   定",
                                          "match_bt_07.png", nullptr, nullptr, {0, 0});
  // Makes sure that the twelve lines really exceed the maximum; otherwise the check for 432 could
  // not tell a limited height from a fitting one. The 140 is 80 + 20 + 40.
  ASSERT_GT(tall->getDetail()->getContentSize().height + 140 + h, 432);
  EXPECT_FLOAT_EQ(tall->getBackground()->getContentSize().height, 432);
}

TEST_F(KyAlertViewTest, AGivenSizeIsThePanelsSize) {
  KyAlertView* view = KyAlertView::create("提示", "内容", false, "确   定", "match_bt_07.png",
                                          nullptr, nullptr, {600, 300});
  EXPECT_EQ(view->getWidth(), 600);
  EXPECT_EQ(view->getBackground()->getContentSize(), engine::Size(600, 300));
  // The text is 60 narrower than the panel, 600 - 60 = 540.
  EXPECT_EQ(view->getDetail()->getDimensions().width, 540);
  // One button is centred.
  EXPECT_FLOAT_EQ(button(view, 0)->getPositionX(), 0);
}

TEST_F(KyAlertViewTest, TwoButtonsShareTheRowInSlotsOfTwoHundredAndTwenty) {
  KyAlertView* view = KyAlertView::create("提示", "内容", false, "取   消", "match_bt_07.png",
                                          "拨打电话", "match_bt_07.png", {0, 0});
  ASSERT_EQ(view->getButtons()->count(), 2u);
  float h = pictureHeight("match_bt_07.png");
  float panel = view->getBackground()->getContentSize().height;
  // Two slots of 220 centred on 0 have their middles at -110 and 110. A button 211 wide leaves a
  // gap of 9 to its neighbour.
  EXPECT_FLOAT_EQ(button(view, 0)->getPositionX(), -110);
  EXPECT_FLOAT_EQ(button(view, 1)->getPositionX(), 110);
  // Counted from the panel's bottom edge: 40 of margin, then half the button, because the position
  // is the button's middle. A panel of 200 and a button of 60 would give -100 + 40 + 30 = -30.
  EXPECT_FLOAT_EQ(button(view, 0)->getPositionY(), -panel / 2 + 40 + h / 2);
  auto* first = static_cast<engine::ControlButton*>(button(view, 0));
  EXPECT_EQ(first->getPreferredSize(), engine::Size(211, h));
  EXPECT_EQ(first->getTitleColorForState(engine::ControlState::kNormal),
            engine::Color3B(28, 28, 28));
}

TEST_F(KyAlertViewTest, ButtonsReportToTheDelegateByIndexAndTitle) {
  KyAlertView* view = show(KyAlertView::create("提示", "内容", true, "取   消", "match_bt_07.png",
                                               "拨打电话", "match_bt_07.png", {0, 0}));
  view->setDelegate(&owner_);
  // The second button is tapped first, so the expected indexes 1 and 0 can't come from mere
  // counting of the taps.
  driver().tapText("拨打电话");
  driver().tapText("取   消");
  driver().tapNode(view->getCancelBTN());
  EXPECT_EQ(owner_.events,
            (std::vector<std::string>{"button 1 拨打电话", "button 0 取   消", "cancel"}));
  EXPECT_EQ(clicks(), 3);
  EXPECT_TRUE(view->isRunning());  // the delegate decides
  // The close button is not an action button, so it gets -1 just as a null button does.
  EXPECT_EQ(view->indexWithButton(view->getCancelBTN()), -1);
  EXPECT_EQ(view->indexWithButton(nullptr), -1);
}

TEST_F(KyAlertViewTest, TheCloseButtonWinsWhereItOverlapsAnActionButton) {
  KyAlertView* view = show(KyAlertView::create("提示", "内容", true, "取   消", "match_bt_07.png",
                                               "确   定", "match_bt_07.png", {0, 0}));
  view->setDelegate(&owner_);
  // Puts both buttons on the same spot. One tap must then give exactly one event, which also shows
  // that the touch is not passed on to the button below.
  view->getCancelBTN()->setPosition(button(view, 0)->getPosition());
  driver().tapNode(button(view, 0));
  EXPECT_EQ(owner_.events, std::vector<std::string>{"cancel"});
}

TEST_F(KyAlertViewTest, WithoutADelegateEitherButtonRemovesTheBox) {
  KyAlertView* first = show(KyAlertView::create("提示", "内容", true, "确   定", "match_bt_07.png",
                                                nullptr, nullptr, {0, 0}));
  // Removal from the scene may drop the last reference, so this one keeps the view alive for the
  // getParent() check after the tap.
  engine::RefPtr<KyAlertView> held(first);
  driver().tapNode(first->getCancelBTN());
  EXPECT_EQ(first->getParent(), nullptr);
  KyAlertView* second = show(KyAlertView::create("提示", "内容", true, "确   定", "match_bt_07.png",
                                                 nullptr, nullptr, {0, 0}));
  held = second;
  driver().tapText("确   定");
  EXPECT_EQ(second->getParent(), nullptr);
}

TEST_F(KyAlertViewTest, TheBackdropSwallowsEveryTouchOutsideThePanelsButtons) {
  int behind = 0;
  KyControlButton* under = KyControlButton::create("底下", "Arial", 24);
  under->setPreferredSize({100, 50});
  under->setPosition(60, 40);
  under->addHandler(this, engine::ControlEvent::kTouchUpInside,
                    [&](engine::Ref*, engine::ControlEvent) { ++behind; });
  scene()->addChild(under);
  show(KyAlertView::create("提示", "内容", false, nullptr, nullptr, nullptr, nullptr, {0, 0}));
  // The panel spans x from 427 - 240 = 187 to 667, so this point is well outside it and only the
  // backdrop can stop the touch.
  driver().tap({60, 40});
  EXPECT_EQ(behind, 0);
  EXPECT_EQ(clicks(), 0);  // the backdrop is a plain button: it does not click
}

TEST_F(KyAlertViewTest, ThePanelPopsInWhenTheViewHasEntered) {
  KyAlertView* view =
      KyAlertView::create("提示", "内容", false, nullptr, nullptr, nullptr, nullptr, {0, 0});
  EXPECT_EQ(view->getNode()->getScale(), 0);
  scene()->addChild(view);
  driver().stepSeconds(0.1f);
  // The scale overshoots to about 1.1 before it settles at 1; the tolerance allows for the frame
  // steps not landing exactly on the peak.
  EXPECT_NEAR(view->getNode()->getScale(), 1.1f, 0.02f);
  driver().stepSeconds(0.12f);
  EXPECT_FLOAT_EQ(view->getNode()->getScale(), 1.0f);
}

TEST_F(KyAlertViewTest, AnOfferGrowsOutOfItsButtonAndShrinksBackIntoIt) {
  KyADLayer* offer = KyADLayer::create("首充礼包", "6元得6万金币", true, "购   买",
                                       "match_bt_07.png", nullptr, nullptr, {0, 0});
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->animated);
  engine::RefPtr<KyADLayer> held(offer);
  // Set before the offer enters the scene, because the growth starts there. The point is in the
  // offer's own coordinates, in which the panel comes to rest at (0, 0).
  offer->startPoint = {-300, 150};
  offer->setPosition(427, 240);
  scene()->addChild(offer);
  driver().step();
  EXPECT_LT(offer->getNode()->getScale(), 0.2f);
  EXPECT_LT(offer->getNode()->getPositionX(), -200);
  driver().stepSeconds(0.25f);
  EXPECT_FLOAT_EQ(offer->getNode()->getScale(), 1);
  EXPECT_EQ(offer->getNode()->getPosition(), engine::Vec2(0, 0));

  // Without a delegate the close button removes the offer itself, but only after the shrinking: it
  // is still in the scene at 0.1 s and gone by 0.25 s.
  offer->setDelegate(nullptr);
  driver().tapNode(offer->getCancelBTN());
  EXPECT_EQ(offer->getParent(), scene());  // still shrinking
  driver().stepSeconds(0.1f);
  EXPECT_EQ(offer->getParent(), scene());
  driver().stepSeconds(0.15f);
  EXPECT_EQ(offer->getParent(), nullptr);
  EXPECT_EQ(offer->getNode()->getPosition(), offer->startPoint);
}

TEST_F(KyAlertViewTest, AnOfferWithoutAnimationComesAndGoesAtOnce) {
  KyADLayer* offer = KyADLayer::create("礼包", "内容", false, "购   买", "match_bt_07.png", nullptr,
                                       nullptr, {0, 0});
  engine::RefPtr<KyADLayer> held(offer);
  // With the flag off the start point has no effect: one step after entering, the panel is at full
  // size in the middle, and removeFromParent() detaches it within the call.
  offer->animated = false;
  offer->startPoint = {-300, 150};
  scene()->addChild(offer);
  driver().step();
  EXPECT_EQ(offer->getNode()->getScale(), 1);
  EXPECT_EQ(offer->getNode()->getPosition(), engine::Vec2(0, 0));
  offer->removeFromParent();
  EXPECT_EQ(offer->getParent(), nullptr);
}

}  // namespace
