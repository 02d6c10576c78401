/*
 * Runs seven kinds of menu item through the same taps and checks two results: the click sound and
 * the call to the item's target. family() pairs a class name with a factory, show() puts the made
 * item into a menu on the scene, and the driver then taps it. The results are read from the
 * fixture's clicks() and from the shared PressCounter. Both counts would carry over from one item
 * to the next, so show() clears the sounds and the loops set presses back to zero before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/KyMenuItem.h"
#include "ui/KyMenuItemAtlasFont.h"
#include "ui/KyMenuItemFont.h"
#include "ui/KyMenuItemImage.h"
#include "ui/KyMenuItemLabel.h"
#include "ui/KyMenuItemSprite.h"
#include "ui/KyMenuItemToggle.h"

namespace {

// Derives from engine::Ref because a menu item takes its target as a Ref and the selector is
// called on it.
class PressCounter : public engine::Ref {
 public:
  void pressed(engine::Ref*) { ++presses; }
  int presses = 0;
};

using ItemMaker = std::function<engine::MenuItem*(engine::Ref*, engine::MenuSelector)>;

engine::Sprite* frameSprite() {
  return engine::Sprite::createWithSpriteFrameName("match_bt_01.png");
}

std::string atlasPicture() {
  std::string path = (std::filesystem::temp_directory_path() / "ky_menu_atlas.png").string();
  // Four characters, 10 by 16 pixels, at four bytes a pixel: 10 * 4 * 16 * 4 = 2560 bytes, as the
  // 40 by 16 picture needs.
  std::vector<std::uint8_t> rgba(10 * 4 * 16 * 4, 255);
  engine::Image::savePng(path, 40, 16, rgba, false);
  return path;
}

struct FamilyMember {
  const char* name;
  ItemMaker make;
};

std::vector<FamilyMember> family() {
  return {
      {"KyMenuItem",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         auto* item = KyMenuItem::create(t, s);
         // The item gets no picture or text here, so a size is set by hand to give taps an area to
         // hit.
         item->setContentSize({100, 40});
         return item;
       }},
      {"KyMenuItemLabel",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         return KyMenuItemLabel::create(engine::Label::create("标签", "Arial", 24), t, s);
       }},
      {"KyMenuItemAtlasFont",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         return KyMenuItemAtlasFont::create("0123", atlasPicture(), 10, 16, '0', t, s);
       }},
      {"KyMenuItemFont",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         return KyMenuItemFont::create("开始", t, s);
       }},
      {"KyMenuItemSprite",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         return KyMenuItemSprite::create(frameSprite(), frameSprite(), t, s);
       }},
      {"KyMenuItemImage",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         return KyMenuItemImage::create("match_bt_01.png", "match_bt_02.png", t, s);
       }},
      {"KyMenuItemToggle",
       [](engine::Ref* t, engine::MenuSelector s) -> engine::MenuItem* {
         // The two inner items are made without a target, so the toggle itself is what reports to
         // the counter; nullptr ends the argument list.
         return KyMenuItemToggle::createWithTarget(t, s, KyMenuItemFont::create("开"),
                                                   KyMenuItemFont::create("关"), nullptr);
       }},
  };
}

class KyMenuItemTest : public test_support::InterfaceKitFixture {
 protected:
  engine::MenuItem* show(const FamilyMember& member, bool enabled) {
    // The item keeps counter_ as its target, so the counter has to be a fixture member that lasts
    // through the test.
    engine::MenuItem* item = member.make(&counter_, engine::menuSelector(&PressCounter::pressed));
    EXPECT_NE(item, nullptr) << member.name;
    // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
    // above and the caller's own ASSERT_NE stops the test.
    if (!item) return nullptr;
    item->setEnabled(enabled);
    scene()->addChild(engine::Menu::create(item, nullptr));
    driver().step();
    clearSounds();
    return item;
  }
  PressCounter counter_;
};

TEST_F(KyMenuItemTest, EnabledItemsClickOncePerActivationAndCallTheirTarget) {
  for (const FamilyMember& member : family()) {
    counter_.presses = 0;
    engine::MenuItem* item = show(member, true);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(driver().tapNode(item)) << member.name;
    EXPECT_EQ(clicks(), 1) << member.name;
    EXPECT_EQ(counter_.presses, 1) << member.name;
    // The second tap must raise both counts from 1 to 2, which rules out an item that works once
    // or reports twice.
    driver().tapNode(item);
    EXPECT_EQ(clicks(), 2) << member.name;
    EXPECT_EQ(counter_.presses, 2) << member.name;
    // Takes the old menu away, so that the next round's tap cannot land on it.
    scene()->removeAllChildren();
  }
}

TEST_F(KyMenuItemTest, DisabledItemsAreSilentAndCallNothing) {
  for (const FamilyMember& member : family()) {
    counter_.presses = 0;
    engine::MenuItem* item = show(member, false);
    ASSERT_NE(item, nullptr);
    driver().tapNode(item);
    item->activate();  // even when activated directly
    EXPECT_EQ(clicks(), 0) << member.name;
    EXPECT_EQ(counter_.presses, 0) << member.name;
    scene()->removeAllChildren();
  }
}

TEST_F(KyMenuItemTest, ToggleMadeFromAnArrayShowsItsFirstItemAndMovesOnWhenTapped) {
  engine::Array* items = engine::Array::create();
  items->addObject(KyMenuItemFont::create("开"));
  items->addObject(KyMenuItemFont::create("关"));
  KyMenuItemToggle* toggle = KyMenuItemToggle::createWithTarget(
      &counter_, engine::menuSelector(&PressCounter::pressed), items);
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->getSubItems().size(), 2u);
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);
  scene()->addChild(engine::Menu::create(toggle, nullptr));
  driver().step();
  clearSounds();
  driver().tapNode(toggle);
  EXPECT_EQ(toggle->getSelectedIndex(), 1u);
  EXPECT_EQ(counter_.presses, 1);
  EXPECT_EQ(clicks(), 1);
}

// A missing normal picture or a null first sprite makes create() return nullptr, even though the
// other picture is usable.
TEST_F(KyMenuItemTest, ImageItemWithoutItsPictureIsNotMade) {
  EXPECT_EQ(KyMenuItemImage::create("no_such_picture.png", "match_bt_02.png"), nullptr);
  EXPECT_EQ(KyMenuItemSprite::create(nullptr, frameSprite(), nullptr), nullptr);
}

TEST_F(KyMenuItemTest, PlainItemWithoutTargetBlocksAndStillClicks) {
  KyMenuItem* blocker = KyMenuItem::create();
  ASSERT_NE(blocker, nullptr);
  // At 854 by 480 the item reaches far enough for a tap as close to the corner as (20, 20) to hit
  // it.
  blocker->setContentSize({854, 480});
  scene()->addChild(engine::Menu::create(blocker, nullptr));
  driver().step();
  clearSounds();
  driver().tap({20, 20});
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
