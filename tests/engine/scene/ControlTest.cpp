/*
 * Plays touches on buttons, switches and a slider through the shared touch dispatcher and checks
 * their sizes, states and the control events they send. Tests that need touches put the control
 * under a root node that has already been entered, touch it at world points, and then read a local
 * counter or the event list filled by the fixture's recording method. The dispatcher outlives each
 * test, so teardown takes the controls off the tree and clears the handlers before the next test
 * starts.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/ControlSwitch.h"
#include "engine/scene/Label.h"
#include "engine/scene/ScrollView.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

class ControlTest : public widget_testing::WidgetFixture {
 protected:
  void SetUp() override {
    WidgetFixture::SetUp();
    root_ = Node::create();
    // This reference keeps the root alive until TearDown gives it back.
    root_->retain();
    // Entering the root by hand stands in for a running scene: controls added to it afterwards
    // take touches at once.
    root_->onEnter();
  }
  void TearDown() override {
    // The exit comes before the release, so that the controls leave the tree while the root still
    // exists.
    root_->onExit();
    root_->release();
    TouchDispatcher::getInstance().removeAllHandlers();
    WidgetFixture::TearDown();
  }
  void tap(Vec2 at) {
    TouchDispatcher::getInstance().touchBegan(1, at);
    TouchDispatcher::getInstance().touchEnded(1, at);
  }
  void drag(Vec2 from, Vec2 to) {
    // The stop halfway gives the control two moves per drag: from x 75 to 130 it sees 102.5 and
    // then 130.
    TouchDispatcher::getInstance().touchBegan(1, from);
    TouchDispatcher::getInstance().touchMoved(1, (from + to) / 2);
    TouchDispatcher::getInstance().touchMoved(1, to);
    TouchDispatcher::getInstance().touchEnded(1, to);
  }
  Sprite* picture(int width, int height) {
    // The count runs on across calls and tests, so pictures of different sizes never share a file
    // name within one run.
    static int count = 0;
    return Sprite::create(writePicture("p" + std::to_string(count++) + ".png", width, height));
  }

 public:
  // Has to be public: a TEST_F body is a member of a class derived from the fixture, and C++ does
  // not let it form &ControlTest::record for a protected member.
  void record(Ref*, ControlEvent event) { events_.push_back(event); }

 protected:
  Node* root_ = nullptr;
  std::vector<ControlEvent> events_;
};

TEST_F(ControlTest, ButtonSizeComesFromThePreferredSizeOrTheTitle) {
  Label* title = Label::create("确   定", "Arial", 24);
  float titleWidth = title->getContentSize().width;
  ControlButton* button = ControlButton::create(title, Scale9Sprite::create());
  // With no preferred size set, the width is the title's plus 24.
  EXPECT_FLOAT_EQ(button->getContentSize().width, titleWidth + 24);
  // The std::max keeps the preferred width above the title's whatever the font measures, so here
  // the preferred size decides both width and height.
  button->setPreferredSize({std::max(120.0f, titleWidth + 20), 70});
  EXPECT_EQ(button->getContentSize(), (Size{std::max(120.0f, titleWidth + 20), 70}));
  EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), button->getContentSize());
  button->setPreferredSize({10, 10});  // a title larger than that still fits
  EXPECT_FLOAT_EQ(button->getContentSize().width, titleWidth);
  // Only the button grows to hold its title; the background keeps the preferred 10 by 10, so the
  // two sizes differ from here on.
  EXPECT_EQ(button->getBackgroundSprite()->getContentSize(), (Size{10, 10}));
  button->setLabelAnchorPoint({0, 0.5f});
  EXPECT_EQ(title->getAnchorPoint(), (Vec2{0, 0.5f}));
}

TEST_F(ControlTest, StateTitlesAndColoursFallBackToNormal) {
  ControlButton* button = ControlButton::create("go", "Arial", 20);
  button->setTitleForState("off", ControlState::kDisabled);
  button->setTitleColorForState({28, 28, 28}, ControlState::kNormal);
  // No highlighted title was set, so the lookup falls back to the normal one.
  EXPECT_EQ(button->getTitleForState(ControlState::kHighlighted), "go");
  Scale9Sprite* normal = button->getBackgroundSprite();
  Scale9Sprite* disabled = Scale9Sprite::create();
  button->setBackgroundSpriteForState(disabled, ControlState::kDisabled);
  // Giving the disabled state its own background leaves the shown one alone while the button is
  // enabled. The swap happens when the state changes, and then exactly one of the two is visible.
  EXPECT_EQ(button->getBackgroundSprite(), normal);
  button->setEnabled(false);
  EXPECT_EQ(button->getBackgroundSprite(), disabled);
  EXPECT_TRUE(disabled->isVisible());
  EXPECT_FALSE(normal->isVisible());
  auto* title = dynamic_cast<Label*>(button->getTitleLabel());
  EXPECT_EQ(title->getString(), "off");
  // Each property falls back on its own: the disabled button takes its text from the disabled
  // state and its colour from the normal one, since no disabled colour was set.
  EXPECT_EQ(title->getColor(), (Color3B{28, 28, 28}));
}

TEST_F(ControlTest, UpInsideFiresOnlyOnReleaseInsideToEveryTargetInOrder) {
  ControlButton* button = ControlButton::create("go", "Arial", 20);
  button->setPreferredSize({100, 50});
  button->setPosition(200, 200);
  root_->addChild(button);
  std::vector<int> order;
  // Both handlers have the same owner and event. The second does not replace the first, and they
  // run in the order they were added.
  button->addHandler(&order, ControlEvent::kTouchUpInside,
                     [&](Ref*, ControlEvent) { order.push_back(1); });
  button->addHandler(&order, ControlEvent::kTouchUpInside,
                     [&](Ref*, ControlEvent) { order.push_back(2); });
  // One registration covers two events joined with |, while the recorder is passed the single
  // event that fired.
  button->addTargetWithActionForControlEvents(
      this, &ControlTest::record, ControlEvent::kTouchDown | ControlEvent::kTouchUpOutside);
  TouchDispatcher::getInstance().touchBegan(1, {200, 200});
  EXPECT_TRUE(button->isHighlighted());
  EXPECT_TRUE(order.empty());
  TouchDispatcher::getInstance().touchEnded(1, {200, 200});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));

  // The finger lifts far outside the button, so this touch ends as kTouchUpOutside and the two
  // kTouchUpInside handlers stay silent. The list below holds two kTouchDown entries because the
  // tap above recorded one as well.
  drag({200, 200}, {400, 400});
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(events_, (std::vector<ControlEvent>{ControlEvent::kTouchDown, ControlEvent::kTouchDown,
                                                ControlEvent::kTouchUpOutside}));
  tap({10, 10});
  EXPECT_EQ(order.size(), 2u);
}

TEST_F(ControlTest, ButtonsSwallowAndPriorityCanChangeWhileShown) {
  ControlButton* under = ControlButton::create("a", "Arial", 20);
  ControlButton* over = ControlButton::create("b", "Arial", 20);
  for (ControlButton* button : {under, over}) {
    button->setPreferredSize({100, 50});
    button->setPosition(100, 100);
    root_->addChild(button);
  }
  int underHits = 0, overHits = 0;
  under->addHandler(this, ControlEvent::kTouchUpInside, [&](Ref*, ControlEvent) { ++underHits; });
  over->addHandler(this, ControlEvent::kTouchUpInside, [&](Ref*, ControlEvent) { ++overHits; });
  tap({100, 100});  // equal priorities: the later registration first
  EXPECT_EQ(overHits, 1);
  EXPECT_EQ(underHits, 0);
  // The lower number is served first, so the button underneath now gets the tap and swallows it:
  // underHits goes to 1 and overHits stays at 1. The button need not be removed and added again
  // for this.
  under->setTouchPriority(-142);
  tap({100, 100});
  EXPECT_EQ(underHits, 1);
  EXPECT_EQ(overHits, 1);
  // One button is disabled and the other hidden, so neither takes the last tap and the sum stays
  // at 1 + 1.
  under->setEnabled(false);
  over->setVisible(false);
  tap({100, 100});
  EXPECT_EQ(underHits + overHits, 2);
}

TEST_F(ControlTest, APartOfAButtonThatAClippingViewCutsAwayTakesNoTouch) {
  ScrollView* view = ScrollView::create({200, 100});  // the world's (100..300, 100..200)
  view->setPosition(100, 100);
  view->setContentSize({200, 100});
  root_->addChild(view);
  ControlButton* button = ControlButton::create("go", "Arial", 20);
  button->setPreferredSize({100, 60});
  button->setPosition(100, 100);  // half of it above the view's top
  view->getContainer()->addChild(button);
  int downs = 0;
  button->addHandler(this, ControlEvent::kTouchDown, [&](Ref*, ControlEvent) { ++downs; });
  // The button's centre is at world (200, 200), so it covers y 170 to 230 while the view ends at y
  // 200. This point is on the button but above the view; the next one, at y 190, is inside both.
  tap({200, 220});
  EXPECT_EQ(downs, 0);
  tap({200, 190});
  EXPECT_EQ(downs, 1);
}

TEST_F(ControlTest, SwitchTogglesOnTapAndFollowsADrag) {
  ControlSwitch* toggle =
      ControlSwitch::create(picture(80, 30), picture(80, 30), picture(80, 30), picture(30, 30),
                            Label::create("开", "Arial", 16), Label::create("关", "Arial", 16));
  ASSERT_NE(toggle, nullptr);
  toggle->setPosition(100, 100);
  root_->addChild(toggle);
  toggle->addTargetWithActionForControlEvents(this, &ControlTest::record,
                                              ControlEvent::kValueChanged);
  EXPECT_TRUE(toggle->isOn());
  tap({100, 100});
  EXPECT_FALSE(toggle->isOn());
  // In the off position the thumb's centre is half its 30-point width from the left end: 30 / 2 =
  // 15.
  EXPECT_FLOAT_EQ(toggle->getThumbPosition(), 15);
  // The 80-point switch around x 100 covers 60 to 140. The drag starts 15 points in, where the
  // thumb now stands, and ends 70 points in, on the on side.
  drag({75, 100}, {130, 100});
  EXPECT_TRUE(toggle->isOn());
  // One event for the tap and one for the whole drag, despite its two moves. The setOn call below
  // flips the switch without sending any.
  EXPECT_EQ(events_.size(), 2u);
  toggle->setOn(false);
  EXPECT_EQ(events_.size(), 2u);
  EXPECT_EQ(ControlSwitch::create(nullptr, picture(1, 1), picture(1, 1), picture(1, 1)), nullptr);
}

// Track pictures longer than the mask (the user centre's are 154 points for
// a 96-point mask): each label stands inside the mask while its side shows.
TEST_F(ControlTest, SwitchLabelsStayInTheMaskWhateverTheTracksLength) {
  Label* on = Label::create("男", "Arial", 18);
  Label* off = Label::create("女", "Arial", 18);
  ControlSwitch* toggle = ControlSwitch::create(picture(96, 34), picture(154, 34), picture(154, 34),
                                                picture(34, 34), on, off);
  ASSERT_NE(toggle, nullptr);
  const float half = on->getContentSize().width / 2;
  for (bool isOn : {true, false}) {
    toggle->setOn(isOn);
    Label* shown = isOn ? on : off;
    // The thumb is 34 points wide, so its edges lie 17 to either side of its centre.
    const float thumbLeft = toggle->getThumbPosition() - 17;
    const float thumbRight = toggle->getThumbPosition() + 17;
    const float x = shown->getPosition().x;
    // When on, the label must fit between the mask's left end and the thumb; when off, between the
    // thumb and the mask's right end at 96.
    EXPECT_GE(x - half, isOn ? 0 : thumbRight) << isOn;
    EXPECT_LE(x + half, isOn ? thumbLeft : 96) << isOn;
  }
  toggle->setOn(true);
  // The expected x is 79 - 48 - 5.67, about 25.33. The 79 is also 96 - 17, the thumb's centre when
  // it touches the right end, so the label stands well left of the thumb's edge at 62.
  EXPECT_FLOAT_EQ(on->getPosition().x, 79 - 48 - 34.0f / 6);
}

TEST_F(ControlTest, SliderFollowsTheFingerContinuously) {
  ControlSlider* slider =
      ControlSlider::create(picture(200, 20), picture(200, 20), picture(20, 20));
  ASSERT_NE(slider, nullptr);
  slider->setPosition(200, 100);  // spans x 100..300
  root_->addChild(slider);
  slider->addTargetWithActionForControlEvents(this, &ControlTest::record,
                                              ControlEvent::kValueChanged);
  TouchDispatcher::getInstance().touchBegan(1, {150, 100});
  // A press alone moves the slider: (150 - 100) / 200 = 0.25.
  EXPECT_FLOAT_EQ(slider->getValue(), 0.25f);
  TouchDispatcher::getInstance().touchMoved(1, {200, 100});
  // This point is 100 past the right end, so the value stops at 1 and does not become 1.5.
  TouchDispatcher::getInstance().touchMoved(1, {400, 100});
  TouchDispatcher::getInstance().touchEnded(1, {400, 100});
  EXPECT_FLOAT_EQ(slider->getValue(), 1);
  // One event for the press and one for each of the two moves; the lift at the last point adds
  // none.
  EXPECT_EQ(events_.size(), 3u);
  EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 200);
  // Values set from code are clamped too, and the progress picture's width follows: 200 at value
  // 1, 0 at value 0.
  slider->setValue(-3);
  EXPECT_FLOAT_EQ(slider->getValue(), 0);
  EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 0);

  // A touch the system takes away (a transition starting) leaves the value
  // where the finger had it and the slider no longer highlighted.
  TouchDispatcher::getInstance().touchBegan(1, {200, 100});
  EXPECT_TRUE(slider->isHighlighted());
  // Switching dispatch off while the finger is down is what cancels the touch. It goes back on at
  // once, because the dispatcher is shared with the tests that run later.
  TouchDispatcher::getInstance().setDispatchEvents(false);
  TouchDispatcher::getInstance().setDispatchEvents(true);
  EXPECT_FALSE(slider->isHighlighted());
  EXPECT_FLOAT_EQ(slider->getValue(), 0.5f);
}

}  // namespace
}  // namespace engine
