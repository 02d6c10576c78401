/*
 * Puts a loading layer into a running scene and looks at it two ways: through its children and
 * getters, and by tapping the screen. A counting button is placed under the layer's position, so
 * the count shows whether a touch passed through or was swallowed. Time moves when the driver is
 * stepped, which is also how the spinner's turning is measured.
 */
#include <gtest/gtest.h>

#include "engine/scene/LayerColor.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyControlButton.h"
#include "ui/SimpleLoadingLayer.h"

namespace {

class SimpleLoadingLayerTest : public test_support::InterfaceKitFixture {
 protected:
  // A button under the spinner's place, counting its taps.
  void addButtonBelow() {
    auto* button = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_02.png", {57, 0, 1, 1}));
    button->setPreferredSize({120, 50});
    button->setPosition(427, 240);
    button->addHandler(this, engine::ControlEvent::kTouchUpInside,
                       [this](engine::Ref*, engine::ControlEvent) { ++taps; });
    scene()->addChild(button);
  }

  // A null text gives a layer whose label and background stay hidden. One frame is stepped before
  // the layer is returned, so the tests look at it after the scene has run with it.
  SimpleLoadingLayer* showLayer(bool modal, const char* text) {
    SimpleLoadingLayer* layer = SimpleLoadingLayer::create(modal, text);
    layer->setPosition(427, 240);
    scene()->addChild(layer, 15);
    driver().step();
    return layer;
  }

  int taps = 0;
};

TEST_F(SimpleLoadingLayerTest, APlainSpinnerWithoutTextIsOnlyTheSpinnerAndLetsTouchesThrough) {
  addButtonBelow();
  SimpleLoadingLayer* layer = showLayer(false, nullptr);
  EXPECT_EQ(layer->getChildrenCount(), 3u);
  EXPECT_FALSE(layer->getBackground()->isVisible());
  EXPECT_FALSE(layer->getLabel()->isVisible());
  EXPECT_TRUE(layer->getLoadingSprite()->isVisible());
  driver().tap({427, 240});
  EXPECT_EQ(taps, 1);
}

TEST_F(SimpleLoadingLayerTest, AModalOneDimsTheScreenAndSwallowsEveryTouch) {
  addButtonBelow();
  SimpleLoadingLayer* layer = showLayer(true, "正在登录...");
  bool dimmed = false;
  for (engine::Node* child : layer->getChildren()) {
    // The dimming child is picked out by type, opacity and full 854 by 480 size, so neither its
    // index nor the number of children matters.
    auto* dim = engine::as<engine::LayerColor>(child);
    if (dim && dim->getOpacity() == 100 && dim->getContentSize() == engine::Size(854, 480)) {
      dimmed = true;
    }
  }
  EXPECT_TRUE(dimmed);
  EXPECT_TRUE(layer->getLabel()->isVisible());
  EXPECT_EQ(layer->getLabel()->getString(), "正在登录...");
  EXPECT_EQ(layer->getLabel()->getPosition(), engine::Vec2(0, -60));
  EXPECT_EQ(layer->getBackground()->getContentSize(), engine::Size(256, 200));
  driver().tap({427, 240});
  driver().tap({20, 20});
  EXPECT_EQ(taps, 0);
}

TEST_F(SimpleLoadingLayerTest, TheSpinnerTurnsOnceASecondAndTheTextComesAndGoes) {
  SimpleLoadingLayer* layer = showLayer(false, "请稍候");
  const float before = layer->getLoadingSprite()->getRotation();
  driver().stepSeconds(0.25f);
  // One turn a second is 360 degrees, so 0.25 s gives 360 × 0.25 = 90.
  EXPECT_NEAR(layer->getLoadingSprite()->getRotation() - before, 90, 1);
  // An empty string hides the background together with the label, and a later text brings it back.
  layer->setLabelString("");
  EXPECT_FALSE(layer->getLabel()->isVisible());
  EXPECT_FALSE(layer->getBackground()->isVisible());
  layer->setLabelString("再等等");
  EXPECT_TRUE(layer->getBackground()->isVisible());
  EXPECT_EQ(layer->getLabel()->getString(), "再等等");
}

}  // namespace
