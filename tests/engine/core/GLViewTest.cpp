/*
 * Checks how a view maps a window of one aspect ratio onto a design area of another under
 * kNoBorder. Tests set the frame size first and the design size second, then read back scale,
 * visible area and converted points. A table of cases covers the geometry, and two plain tests
 * cover pixel conversion and refused sizes.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/GLView.h"

namespace {

using engine::GLView;
using engine::ResolutionPolicy;

// Expected values follow from scale = max(frameW / designW, frameH / designH). The visible size is
// the frame divided by that scale, and the origin is half of what is cut off. For 1600 x 480 on
// 800 x 480 the ratios are 2 and 1, so the scale is 2, the visible height 480 / 2 = 240 and
// originY (480 - 240) / 2 = 120.
struct NoBorderCase {
  float frameW, frameH, designW, designH;
  float scale, visibleW, visibleH, originX, originY;
};

class GLViewNoBorderTest : public ::testing::TestWithParam<NoBorderCase> {
 protected:
  void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_P(GLViewNoBorderTest, CoversTheFrame) {
  const NoBorderCase& c = GetParam();
  GLView* view = GLView::create();
  view->setFrameSize(c.frameW, c.frameH);
  view->setDesignResolutionSize(c.designW, c.designH, ResolutionPolicy::kNoBorder);
  EXPECT_FLOAT_EQ(view->getScaleX(), c.scale);
  EXPECT_FLOAT_EQ(view->getScaleY(), c.scale);
  EXPECT_NEAR(view->getVisibleSize().width, c.visibleW, 1e-3);
  EXPECT_NEAR(view->getVisibleSize().height, c.visibleH, 1e-3);
  EXPECT_NEAR(view->getVisibleOrigin().x, c.originX, 1e-3);
  EXPECT_NEAR(view->getVisibleOrigin().y, c.originY, 1e-3);
  EXPECT_EQ(view->getVisibleRect().origin, view->getVisibleOrigin());
}

INSTANTIATE_TEST_SUITE_P(Cases, GLViewNoBorderTest,
                         ::testing::Values(
                             // The game's own choice: width from the aspect ratio, nothing cut off.
                             NoBorderCase{1920, 1080, 1920 * 480.0f / 1080, 480, 2.25f, 853.3333f,
                                          480, 0, 0},
                             NoBorderCase{640, 480, 640, 480, 1, 640, 480, 0, 0},
                             // A wider frame than the design: top and bottom are cut off.
                             NoBorderCase{1600, 480, 800, 480, 2, 800, 240, 0, 120},
                             // A taller one: the sides are cut off.
                             NoBorderCase{480, 960, 640, 480, 2, 240, 480, 200, 0}));

TEST(GLViewTest, ConvertsWindowPixelsToDesignPoints) {
  GLView* view = GLView::create();
  view->setFrameSize(1600, 480);
  view->setDesignResolutionSize(800, 480, ResolutionPolicy::kNoBorder);
  // Scale 2: the design area is 1600 x 960 pixels, 240 of them above the window.
  EXPECT_EQ(view->convertFrameToDesign({0, 0}), engine::Vec2(0, 360));
  // Window y runs down and design y runs up, so the bottom right pixel lands on the lowest visible
  // y, 120, and not on 0.
  EXPECT_EQ(view->convertFrameToDesign({1600, 480}), engine::Vec2(800, 120));
  EXPECT_EQ(view->convertFrameToDesign({800, 240}), engine::Vec2(400, 240));
  engine::AutoreleasePool::shared().drain();
}

TEST(GLViewTest, NonPositiveSizesAreRefused) {
  GLView* view = GLView::create();
  view->setFrameSize(800, 600);
  view->setFrameSize(0, 600);
  view->setDesignResolutionSize(-1, 480, ResolutionPolicy::kNoBorder);
  EXPECT_EQ(view->getFrameSize(), engine::Size(800, 600));
  // With both bad calls refused no design size is in force, and the visible size equals the frame.
  EXPECT_EQ(view->getVisibleSize(), engine::Size(800, 600));
  engine::AutoreleasePool::shared().drain();
}

}  // namespace
