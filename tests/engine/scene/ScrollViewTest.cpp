/*
 * Tests a ScrollView's offset limits, animation, dragging, bouncing, touch counting and clipping.
 * Touches are fed straight into the TouchDispatcher, while time passes only when frames() updates
 * the scheduler, so a drag itself takes no simulated time and later motion can be inspected frame
 * by frame. The fixture owns the running root and reaches the view through it.
 */
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/ScrollView.h"
#include "engine/testing/EngineSingletons.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

// A running root with a 200 × 100 view at (100, 100) over 200 × 400 content.
class ScrollViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = Node::create();
    root_->retain();
    // The root belongs to no scene, so it is entered by hand here and left by hand in TearDown.
    root_->onEnter();
    view_ = ScrollView::create({200, 100});
    view_->setPosition(100, 100);
    view_->setContentSize({200, 400});
    view_->setDirection(ScrollViewDirection::kVertical);
    root_->addChild(view_);
  }
  void TearDown() override {
    root_->onExit();
    root_->release();
    TouchDispatcher::getInstance().removeAllHandlers();
    EngineSingletons::releaseAll();
  }
  // Simulated frames of a sixtieth of a second; 120 of them make two seconds.
  static void frames(int count) {
    for (int i = 0; i < count; ++i) Director::getInstance()->getScheduler()->update(1.0f / 60);
  }
  static void drag(Vec2 from, Vec2 to, int steps = 4) {
    TouchDispatcher::getInstance().touchBegan(1, from);
    for (int i = 1; i <= steps; ++i) {
      // Evenly spaced moves that end on the target: from y 110 to 190 in four steps the finger
      // passes 130, 150, 170 and 190.
      TouchDispatcher::getInstance().touchMoved(1, from + (to - from) * (float(i) / steps));
    }
    TouchDispatcher::getInstance().touchEnded(1, to);
  }

  Node* root_ = nullptr;
  // Not retained; it lives as a child of the root and must not be used after the root's release.
  ScrollView* view_ = nullptr;
};

TEST_F(ScrollViewTest, OffsetConventionRunsFromViewMinusContentToZero) {
  EXPECT_EQ(view_->getContentSize(), (Size{200, 400}));
  EXPECT_EQ(view_->getViewSize(), (Size{200, 100}));
  // The lower limit is view minus content, 100 - 400 = -300. Across, both are 200 wide, so x has
  // no room to move.
  EXPECT_EQ(view_->minContainerOffset(), (Vec2{0, -300}));
  EXPECT_EQ(view_->maxContainerOffset(), (Vec2{0, 0}));
  // (0, view − content) shows the top of the content at the top of the view.
  view_->setContentOffset({0, -300});
  // The view's bottom at 100, the offset -300 and the content's height 400 add up to 200, the
  // view's top edge.
  EXPECT_FLOAT_EQ(view_->getContainer()->convertToWorldSpace({0, 400}).y, 200);

  // Without bounce, code cannot leave the bounds either.
  view_->setBounceable(false);
  view_->setContentOffset({0, 50});
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollViewTest, ContentSmallerThanTheViewRestsAtItsTopLeft) {
  view_->setBounceable(false);
  view_->setContentSize({120, 60});
  for (ScrollViewDirection direction :
       {ScrollViewDirection::kVertical, ScrollViewDirection::kHorizontal,
        ScrollViewDirection::kBoth}) {
    view_->setDirection(direction);
    // Asks for offsets on both sides of the resting place. The content is 40 lower than the view
    // is high, so it must rest at y 40: 100 + 40 + 60 = 200, whatever was asked and in whichever
    // direction the view scrolls.
    for (Vec2 asked : {Vec2{0, 0}, Vec2{50, 50}, Vec2{-50, -50}}) {
      view_->setContentOffset(asked);
      Node* container = view_->getContainer();
      EXPECT_FLOAT_EQ(container->convertToWorldSpace({0, 60}).y, 200);  // the view's top
      EXPECT_FLOAT_EQ(container->convertToWorldSpace({0, 0}).x, 100);   // the view's left
    }
  }
}

TEST_F(ScrollViewTest, AnimatedOffsetArrivesAfterTheAnimation) {
  view_->setContentOffset({0, -200}, true);
  // The call only starts the animation; the offset has not moved before the first frame.
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
  frames(2);
  EXPECT_LT(view_->getContentOffset().y, 0);
  EXPECT_GT(view_->getContentOffset().y, -200);
  // 22 frames in all, about 0.37 s, by which time the animation must have arrived.
  frames(20);
  EXPECT_FLOAT_EQ(view_->getContentOffset().y, -200);
}

TEST_F(ScrollViewTest, DragScrollsAlongItsDirectionAndBouncesBack) {
  view_->setContentOffset({0, -300});
  // The finger goes 60 right and 40 down, but the sideways part must be dropped in a vertical
  // view.
  drag({200, 150}, {260, 110}, 8);  // down and right: vertical only
  EXPECT_EQ(view_->getContentOffset().x, 0);
  EXPECT_LT(view_->getContentOffset().y, -300);  // pulled past the bottom bound
  frames(120);
  EXPECT_FLOAT_EQ(view_->getContentOffset().y, -300);
}

TEST_F(ScrollViewTest, ATapWhileTheContentSpringsBackStillLetsItSettleInside) {
  view_->setContentOffset({0, -300});
  drag({200, 150}, {200, 110}, 8);  // pulled past the bottom bound
  frames(1);                        // springing back
  ASSERT_LT(view_->getContentOffset().y, -300);
  // Begin and end at the same point interrupt the spring without scrolling. The content is still
  // out of bounds then, so the release has to start it settling again.
  drag({200, 150}, {200, 150}, 1);  // a tap stops the motion
  frames(120);
  EXPECT_FLOAT_EQ(view_->getContentOffset().y, -300);
}

TEST_F(ScrollViewTest, WithoutBounceADragStopsAtTheBound) {
  view_->setBounceable(false);
  // Pulls upwards from offset 0, already the upper limit, so nothing may move.
  drag({200, 110}, {200, 190});
  EXPECT_EQ(view_->getContentOffset(), (Vec2{0, 0}));
  drag({200, 190}, {200, 140});
  EXPECT_LT(view_->getContentOffset().y, 0);
  // Gives any motion left over from the release time to run out; it must not carry the content
  // past the lower limit.
  frames(200);
  EXPECT_GE(view_->getContentOffset().y, -300);
}

TEST_F(ScrollViewTest, ASecondFingerPausesTheDragAndAThirdIsRefused) {
  TouchDispatcher& touches = TouchDispatcher::getInstance();
  touches.touchBegan(1, {200, 110});
  touches.touchMoved(1, {200, 130});
  touches.touchBegan(2, {150, 150});
  touches.touchBegan(3, {160, 150});
  EXPECT_EQ(view_->getTouchCount(), 2u);
  Vec2 before = view_->getContentOffset();
  // The first finger moves 50 further, but with two fingers down the offset has to stay as it was.
  touches.touchMoved(1, {200, 180});
  EXPECT_EQ(view_->getContentOffset(), before);
  // Ends the refused third touch as well, which must not upset the count of the two accepted ones.
  for (int id : {1, 2, 3}) touches.touchEnded(id, {200, 180});
  EXPECT_EQ(view_->getTouchCount(), 0u);
}

TEST_F(ScrollViewTest, ClaimsWithoutSwallowingAndClipsToTheView) {
  ControlButton* under = ControlButton::create("x", "Arial", 20);
  under->setPreferredSize({50, 50});
  under->setPosition(200, 150);
  under->setTouchPriority(10);
  root_->addChild(under);
  int downs = 0;
  under->addHandler(this, ControlEvent::kTouchDown, [&](Ref*, ControlEvent) { ++downs; });
  // The point is the centre of the view and also lies on the button, so one touch has to reach
  // both for the count to become 1.
  TouchDispatcher::getInstance().touchBegan(1, {200, 150});
  TouchDispatcher::getInstance().touchEnded(1, {200, 150});
  EXPECT_EQ(downs, 1);

  widget_testing::RecordingRenderer renderer;
  view_->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.clips.size(), 1u);
  // The clip is the view's rectangle in world space, not the 200 x 400 of the content. The depth
  // of zero below shows that the clip was taken off again after drawing.
  EXPECT_EQ(renderer.clips[0], Rect(100, 100, 200, 100));
  EXPECT_EQ(renderer.getClipDepth(), 0u);
}

}  // namespace
}  // namespace engine
