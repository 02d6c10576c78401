#include <gtest/gtest.h>

#include "engine/render/NullRenderer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LayerColor.h"
#include "engine/testing/TestDriver.h"

namespace engine {
namespace {

TEST(LayerTest, LayersCoverTheDesignSizeAndIgnoreTheirAnchorUntilToldOtherwise) {
  TestDriver driver({800, 480});
  Layer* layer = Layer::create();
  EXPECT_EQ(layer->getContentSize(), Size(800, 480));
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  layer->setPosition(10, 10);
  EXPECT_EQ(layer->worldBoundingBox().origin, Vec2(10, 10));
  layer->ignoreAnchorPointForPosition(false);
  EXPECT_EQ(layer->worldBoundingBox().origin, Vec2(10 - 400, 10 - 240));
  EXPECT_FALSE(layer->isTouchEnabled());
  EXPECT_TRUE(layer->isSwallowsTouches());
}

TEST(LayerTest, ColourLayerDrawsOneUntexturedQuadPremultipliedByItsOpacity) {
  TestDriver driver;
  LayerColor* dim = LayerColor::create({200, 100, 0, 128}, 50, 20);
  dim->setPosition(5, 7);
  Quad quad = dim->quadFor(dim->nodeToWorldTransform());
  EXPECT_EQ(quad.bl.x, 5);
  EXPECT_EQ(quad.tr.x, 55);
  EXPECT_EQ(quad.tr.y, 27);
  EXPECT_EQ(quad.tl.color, (Color4B{100, 50, 0, 128}));

  NullRenderer renderer;
  dim->visit(&renderer, AffineTransform::identity());
  dim->setOpacity(0);
  dim->visit(&renderer, AffineTransform::identity());
  EXPECT_EQ(renderer.getCounts().drawCalls, 1u);
  EXPECT_EQ(renderer.getCounts().quads, 1u);
}

}  // namespace
}  // namespace engine
