#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/KeypadDelegate.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemLabel.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/TestDriver.h"
#include "engine/testing/TreeDump.h"

namespace engine {
namespace {

TEST(TreeDumpTest, OneLinePerNodeIndentedWithItsStateAndDetail) {
  TestDriver driver;
  Scene* scene = Scene::create();
  Node* holder = Node::create();
  holder->setTag(7);
  holder->setPosition(10, 20.5f);
  holder->setContentSize({30, 40});
  holder->setScale(2);
  holder->setVisible(false);
  scene->addChild(holder, 3);
  holder->addChild(LayerColor::create({1, 2, 3, 128}, 5, 6));
  EXPECT_EQ(TreeDump::dump(scene),
            "Scene pos=(0,0) size=(854x480) anchor=(0.5,0.5) z=0\n"
            "  Node tag=7 pos=(10,20.5) size=(30x40) anchor=(0,0) z=3 scale=(2,2) hidden\n"
            "    LayerColor pos=(0,0) size=(5x6) anchor=(0.5,0.5) z=0 opacity=128 | "
            "color=(1,2,3) opacity=128\n");
}

class TestDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    label = Label::create("开始游戏", "Arial", 24);
    item = MenuItemLabel::create(label, [this](Ref*) { ++activations; });
    item->setTag(42);
    item->setPosition(100, 100);
    Menu* menu = Menu::create(item, nullptr);
    menu->setPosition(0, 0);
    scene->addChild(menu);
    button = ControlButton::create("确   定", "Arial", 20);
    button->setPosition(400, 300);
    scene->addChild(button);
    driver.run(scene);
  }
  TestDriver driver;
  Scene* scene = nullptr;
  Label* label = nullptr;
  MenuItemLabel* item = nullptr;
  ControlButton* button = nullptr;
  int activations = 0;
};

TEST_F(TestDriverTest, RunsTheSceneHeadlessThroughTheNullRenderer) {
  EXPECT_EQ(driver.runningScene(), scene);
  EXPECT_TRUE(scene->isRunning());
  std::size_t frames = driver.renderer().getCounts().frames;
  driver.stepSeconds(0.5f);
  EXPECT_EQ(driver.renderer().getCounts().frames, frames + 30);
  EXPECT_NEAR(Director::getInstance()->getTime(), 31.0 / 60, 1e-4);
}

TEST_F(TestDriverTest, FindsByTagTextAndButtonTitle) {
  EXPECT_EQ(driver.findByTag(42), item);
  EXPECT_EQ(driver.findByText("开始游戏"), label);
  EXPECT_EQ(NodeFinder::findContainingText(scene, "游戏"), label);
  EXPECT_EQ(driver.findButtonByTitle("确   定"), button);
  EXPECT_EQ(driver.findByText("missing"), nullptr);
  EXPECT_EQ(NodeFinder::findAllOf<MenuItem>(scene).size(), 1u);
}

TEST_F(TestDriverTest, TapsAtCoordinatesAtANodesCentreAndByText) {
  driver.tap({0, 0});
  EXPECT_EQ(activations, 0);
  EXPECT_TRUE(driver.tapNode(item));
  EXPECT_TRUE(driver.tapText("开始游戏"));
  EXPECT_FALSE(driver.tapNode(nullptr));
  EXPECT_EQ(activations, 2);
  int clicks = 0;
  button->addHandler(this, ControlEvent::kTouchUpInside, [&](Ref*, ControlEvent) { ++clicks; });
  EXPECT_TRUE(driver.tapText("确   定"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(TestDriverTest, DragLeavingTheItemDoesNotActivateIt) {
  Vec2 centre = TestDriver::centreOf(item);
  driver.drag(centre, centre + Vec2(300, 0));
  EXPECT_EQ(activations, 0);
}

TEST_F(TestDriverTest, PressesBackAndMenu) {
  struct Keys : KeypadDelegate {
    void keyBackClicked() override { keys += "back "; }
    void keyMenuClicked() override { keys += "menu "; }
    std::string keys;
  } keys;
  KeypadDispatcher::getInstance().addDelegate(&keys);
  driver.pressBack();
  driver.pressMenu();
  EXPECT_EQ(keys.keys, "back menu ");
}

}  // namespace
}  // namespace engine
