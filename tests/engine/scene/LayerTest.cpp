/*
 * Checks how layers are placed and sized, how a layer's touch settings take effect when it is
 * added during a touch, and what a colour layer draws. A test driver supplies the design size and
 * the taps. In the touch test a button's handler adds the popup layer, and counters on both sides
 * show who got which tap.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/TouchDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ControlButton.h"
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
  // With the anchor in force, the layer is centred on its position, so its origin is (10 - 400, 10
  // - 240) = (-390, -230).
  EXPECT_EQ(layer->worldBoundingBox().origin, Vec2(10 - 400, 10 - 240));
  EXPECT_FALSE(layer->isTouchEnabled());
  EXPECT_TRUE(layer->isSwallowsTouches());
}

class CountingLayer : public Layer {
 public:
  static CountingLayer* create() {
    auto* layer = new CountingLayer();
    return finishCreate(layer, layer->init());
  }
  // Counts the touch and leaves the decision to take it to the base class.
  bool onTouchBegan(Touch* touch) override {
    ++began;
    return Layer::onTouchBegan(touch);
  }
  int began = 0;
};

TEST(LayerTest, TouchSettingsMadeWhileATouchIsHandedOutHoldForAPopupOpenedThen) {
  // A button's handler opens a popup and sets its touch terms after adding
  // it, while the touch dispatcher is still handing out that touch.
  struct Case {
    const char* name;
    // The first function runs before the popup joins the tree, the second right after, while the
    // touch that opened it is still being handed out.
    std::function<void(CountingLayer*)> beforeAdding, afterAdding;
    int popupTouches, buttonDowns;  // over both taps
  } cases[] = {
      {"priority set after adding", [](CountingLayer*) {},
       [](CountingLayer* popup) { popup->setTouchPriority(-200); }, 1, 1},
      {"swallowing turned off after adding",
       [](CountingLayer* popup) { popup->setTouchPriority(-200); },
       [](CountingLayer* popup) { popup->setSwallowsTouches(false); }, 1, 2},
  };
  for (const Case& c : cases) {
    TestDriver driver;
    Node* root = Node::create();
    root->retain();
    root->onEnter();
    ControlButton* button = ControlButton::create("open", "Arial", 20);
    button->setPreferredSize({100, 50});
    button->setPosition(100, 100);
    button->setTouchPriority(-150);
    root->addChild(button);
    CountingLayer* popup = nullptr;
    int downs = 0;
    button->addHandler(root, ControlEvent::kTouchDown, [&](Ref*, ControlEvent) {
      ++downs;
      // The second tap can reach the button as well; by then the popup exists and the tap is only
      // counted.
      if (popup) return;
      popup = CountingLayer::create();
      popup->setTouchEnabled(true);
      c.beforeAdding(popup);
      root->addChild(popup);
      c.afterAdding(popup);
    });
    driver.tap({100, 100});
    ASSERT_NE(popup, nullptr) << c.name;
    // The popup's priority of -200 puts it ahead of the button's -150. If it swallows, the button
    // keeps its single down from the first tap; with swallowing off, the tap goes on to the button
    // and makes it two. Either way the popup counts one touch over both taps.
    driver.tap({100, 100});
    EXPECT_EQ(popup->began, c.popupTouches) << c.name;
    EXPECT_EQ(downs, c.buttonDowns) << c.name;
    root->onExit();
    root->release();
  }
}

TEST(LayerTest, ColourLayerDrawsOneUntexturedQuadPremultipliedByItsOpacity) {
  TestDriver driver;
  LayerColor* dim = LayerColor::create({200, 100, 0, 128}, 50, 20);
  dim->setPosition(5, 7);
  Quad quad = dim->quadFor(dim->nodeToWorldTransform());
  EXPECT_EQ(quad.bl.x, 5);
  EXPECT_EQ(quad.tr.x, 55);
  EXPECT_EQ(quad.tr.y, 27);
  // Each colour part is scaled by 128 / 255: 200 becomes about 100.4, kept as 100, and 100 becomes
  // about 50.2, kept as 50.
  EXPECT_EQ(quad.tl.color, (Color4B{100, 50, 0, 128}));

  NullRenderer renderer;
  dim->visit(&renderer, AffineTransform::identity());
  dim->setOpacity(0);
  dim->visit(&renderer, AffineTransform::identity());
  // The second visit, at opacity 0, adds no draw call.
  EXPECT_EQ(renderer.getCounts().drawCalls, 1u);
  EXPECT_EQ(renderer.getCounts().quads, 1u);
}

}  // namespace
}  // namespace engine
