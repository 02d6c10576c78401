/*
 * Pins down when a button and a switch play their click sound, and how the button hands its
 * opacity on to its children. The driver sends the touches and clicks() gives the sounds heard
 * since clearSounds(), so each sound test clears the count after its setup and before its first
 * touch.
 */
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyControlButton.h"
#include "ui/KyControlSwitch.h"

namespace {

class KyControlButtonTest : public test_support::InterfaceKitFixture {
 protected:
  // Places the button so that (200, 200) hits it and (400, 400) misses it, which the press and
  // release tests rely on.
  KyControlButton* showButton() {
    auto* button = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_02.png", {57, 0, 1, 1}));
    button->setPreferredSize({120, 50});
    button->setPosition(200, 200);
    scene()->addChild(button);
    driver().step();
    clearSounds();
    return button;
  }
};

TEST_F(KyControlButtonTest, ClicksOnReleaseInsideOnly) {
  KyControlButton* button = showButton();
  driver().touchDown({200, 200});
  EXPECT_EQ(clicks(), 0);  // not on press
  driver().touchUp({200, 200});
  EXPECT_EQ(clicks(), 1);

  driver().touchDown({200, 200});
  driver().touchMove({400, 400});
  driver().touchUp({400, 400});  // released outside
  EXPECT_EQ(clicks(), 1);
  EXPECT_TRUE(button->isRunning());
}

TEST_F(KyControlButtonTest, ClickComesBeforeTheOwnersHandler) {
  KyControlButton* button = showButton();
  // Starts at a value that clicks() can't return, so a handler that did not run (-1) differs from
  // one that ran before the sound (0).
  int clicksSeenByHandler = -1;
  button->addHandler(this, engine::ControlEvent::kTouchUpInside,
                     [&](engine::Ref*, engine::ControlEvent) { clicksSeenByHandler = clicks(); });
  driver().tapNode(button);
  EXPECT_EQ(clicksSeenByHandler, 1);
}

TEST_F(KyControlButtonTest, EveryFactoryMakesAClickingButton) {
  KyControlButton* buttons[] = {
      KyControlButton::create(engine::Label::create("确   定", "Arial", 24),
                              engine::Scale9Sprite::create()),
      KyControlButton::create("取   消", "Arial", 24),
      KyControlButton::create(engine::Scale9Sprite::create()),
  };
  // The buttons are 100 wide and stand 200 apart, so each tap can reach only its own button and
  // the total of 3 means one click each.
  float x = 100;
  for (KyControlButton* button : buttons) {
    ASSERT_NE(button, nullptr);
    button->setPreferredSize({100, 50});
    button->setPosition(x, 100);
    x += 200;
    scene()->addChild(button);
  }
  driver().step();
  clearSounds();
  for (KyControlButton* button : buttons) driver().tapNode(button);
  EXPECT_EQ(clicks(), 3);
}

TEST_F(KyControlButtonTest, OpacityReachesEveryDirectChild) {
  KyControlButton* button = showButton();
  auto* extraLabel = engine::Label::create("9.9元", "Arial", 20);
  auto* line = engine::LayerColor::create({0, 0, 0, 255}, 20, 2);
  // These two are added from outside and are not the button's own title or background, so the loop
  // below covers both kinds of children.
  button->addChild(extraLabel, 1);
  button->addChild(line, 2);
  button->setOpacity(0);
  EXPECT_EQ(button->getOpacity(), 0);
  for (engine::Node* child : button->getChildren()) EXPECT_EQ(child->getOpacity(), 0);
  button->setOpacity(128);
  EXPECT_EQ(line->getOpacity(), 128);
  EXPECT_EQ(button->getTitleLabel()->getOpacity(), 128);
}

TEST_F(KyControlButtonTest, SwitchClicksWhenATouchChangesItsValueOnly) {
  // Builds a new sprite on each call, as the switch needs four separate nodes for its parts.
  auto sprite = [] { return engine::Sprite::createWithSpriteFrameName("match_bt_01.png"); };
  KyControlSwitch* control = KyControlSwitch::create(sprite(), sprite(), sprite(), sprite());
  ASSERT_NE(control, nullptr);
  control->setPosition(300, 300);
  scene()->addChild(control);
  driver().step();
  clearSounds();
  // This also puts the switch in a known state, so the tap that follows must turn it on.
  control->setOn(false);  // from code: silent
  EXPECT_EQ(clicks(), 0);
  driver().tapNode(control);
  EXPECT_TRUE(control->isOn());
  EXPECT_EQ(clicks(), 1);
  // A missing part makes the factory return null instead of a switch with a gap.
  EXPECT_EQ(KyControlSwitch::create(nullptr, sprite(), sprite(), sprite()), nullptr);
}

}  // namespace
