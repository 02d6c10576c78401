/*
 * Builds each kind of ready-made button and checks the pictures, titles, colours and sizes it
 * comes out with. The seven titled kinds share one table of expectations, which the loops run
 * through for normal and null titles. Widths that depend on text are measured with labelWidth()
 * rather than written down, so they follow the font in use. The discount button is checked apart,
 * since it lays out two prices and a strike-out line itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "tests/support/InterfaceKitFixture.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"

namespace {

using Maker = KyControlButton* (*)(const char*, const char*);

// One row describes a titled kind: how to make it and what it must look like. The name appears
// only in failure messages, to tell which row of a loop failed.
struct TitledCase {
  const char* name;
  Maker make;
  const char* frame;
  const char* disabledFrame;
  float fontSize;
  float minimumWidth;
  float height;
};

// The first five kinds change to a different picture when disabled; the two bigger ones use the
// same picture for both states. minimumWidth is the width a short title leaves in place.
const TitledCase kTitled[] = {
    {"green frame", ButtonHelper::createGreenFrameButton, "match_bt_05.png", "match_bt_06.png", 24,
     120, 70},
    {"blue frame", ButtonHelper::createBlueFrameButton, "match_bt_07.png", "match_bt_06.png", 24,
     120, 70},
    {"yellow frame", ButtonHelper::createYellowFrameButton, "match_bt_04.png", "match_bt_06.png",
     24, 120, 70},
    {"green", ButtonHelper::createGreenButton, "match_bt_02.png", "match_bt_03.png", 24, 115, 50},
    {"yellow", ButtonHelper::createYellowButton, "match_bt_01.png", "match_bt_03.png", 24, 115, 50},
    {"bigger green", ButtonHelper::createBiggerGreenButton, "shop_bt05.png", "shop_bt05.png", 22,
     119, 67},
    {"bigger yellow", ButtonHelper::createBiggerYellowButton, "shop_bt04.png", "shop_bt04.png", 22,
     119, 67},
};

// A missing sprite or frame gives an empty string, so a comparison fails with a readable message
// instead of reading through a null pointer.
std::string frameOf(const engine::Scale9Sprite* sprite) {
  return sprite && sprite->getSpriteFrame() ? sprite->getSpriteFrame()->getName() : "";
}

// Measures the text the way a label would lay it out, at the given size in Arial. The expected
// widths are built on this.
float labelWidth(const std::string& text, float size) {
  return engine::Label::create(text, "Arial", size)->getContentSize().width;
}

using ButtonHelperTest = test_support::InterfaceKitFixture;

TEST_F(ButtonHelperTest, TitledButtonsTakeTheirKindsPicturesSizesAndColours) {
  for (const TitledCase& kind : kTitled) {
    // The title is short enough for the minimum width to apply in each row, and the null second
    // title exercises the fallback for the disabled state.
    KyControlButton* button = kind.make("确   定", nullptr);
    ASSERT_NE(button, nullptr) << kind.name;
    EXPECT_EQ(button->getPreferredSize(), engine::Size(kind.minimumWidth, kind.height))
        << kind.name;
    EXPECT_EQ(frameOf(button->getBackgroundSpriteForState(engine::ControlState::kNormal)),
              kind.frame)
        << kind.name;
    EXPECT_EQ(frameOf(button->getBackgroundSpriteForState(engine::ControlState::kDisabled)),
              kind.disabledFrame)
        << kind.name;
    for (auto state : {engine::ControlState::kNormal, engine::ControlState::kSelected,
                       engine::ControlState::kDisabled}) {
      EXPECT_EQ(button->getTitleColorForState(state), engine::Color3B(28, 28, 28)) << kind.name;
    }
    // The disabled title is the title when none is given.
    EXPECT_EQ(button->getTitleForState(engine::ControlState::kNormal), "确   定");
    EXPECT_EQ(button->getTitleForState(engine::ControlState::kDisabled), "确   定");
    // The font size can be read only from the concrete label type, hence the cast and the check on
    // it.
    auto* title = dynamic_cast<engine::TextLabel*>(button->getTitleLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getFontSize(), kind.fontSize) << kind.name;
  }
}

TEST_F(ButtonHelperTest, AWideTitleWidensTheButtonByTwentyPoints) {
  // About 150 points of title in a frame button whose minimum is 120.
  const char* title = "主人刷卡的样子最帅";
  float width = labelWidth(title, 24);
  // Makes sure the title really exceeds the minimum. With a title of 150 points the button becomes
  // 150 + 20 = 170 wide instead of 120.
  ASSERT_GT(width + 20, 120);
  KyControlButton* button = ButtonHelper::createGreenFrameButton(title, "已领取");
  EXPECT_FLOAT_EQ(button->getPreferredSize().width, width + 20);
  EXPECT_EQ(button->getTitleForState(engine::ControlState::kDisabled), "已领取");
}

TEST_F(ButtonHelperTest, NullTitlesAreShownAsABlankInsteadOfBeingRead) {
  for (const TitledCase& kind : kTitled) {
    KyControlButton* button = kind.make(nullptr, nullptr);
    ASSERT_NE(button, nullptr) << kind.name;
    // A null title becomes a single blank, which is narrow enough to leave the button at its
    // minimum width.
    EXPECT_EQ(button->getTitleForState(engine::ControlState::kNormal), " ") << kind.name;
    EXPECT_EQ(button->getPreferredSize().width, kind.minimumWidth) << kind.name;
  }
  // An empty title must not shrink the button below its minimum either.
  EXPECT_EQ(ButtonHelper::createGreenButton("", nullptr)->getPreferredSize().width, 115);
}

TEST_F(ButtonHelperTest, BackButtonIsTheSeventyThreePointArrow) {
  KyControlButton* button = ButtonHelper::createBackButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getPreferredSize(), engine::Size(73, 73));
  EXPECT_EQ(frameOf(button->getBackgroundSprite()), "icon_back.png");
}

TEST_F(ButtonHelperTest, DiscountButtonWidthsFollowTheContent) {
  // The pairs sit on both sides of each step. Up to 140 the width is 160, from 141 to 180 it is
  // 200, and beyond that it is the content plus 20, so 190 gives 210.
  struct Case {
    float content, width;
  } cases[] = {{100, 160}, {140, 160}, {141, 200}, {150, 200}, {180, 200}, {190, 210}};
  for (const Case& c : cases) {
    EXPECT_EQ(ButtonHelper::discountButtonWidth(c.content), c.width) << c.content;
  }
}

TEST_F(ButtonHelperTest, DiscountButtonCentresThePriceBesideTheStruckOutOldPrice) {
  KyControlButton* button = ButtonHelper::createDiscountButton("6元", "10元", nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frameOf(button->getBackgroundSprite()), "match_bt_02.png");
  // The two prices have different font sizes, 24 and 20, with 3 points between them. The sum of
  // the three parts decides the width of the button.
  float a = labelWidth("6元", 24), b = labelWidth("10元", 20);
  float width = ButtonHelper::discountButtonWidth(a + 3 + b);
  EXPECT_EQ(button->getPreferredSize(), engine::Size(width, 50));

  engine::Node* price = nullptr;
  engine::Node* oldPrice = nullptr;
  engine::Node* line = nullptr;
  for (engine::Node* child : button->getChildren()) {
    // The button's own title may be a label as well, so it is left out before the children are
    // told apart by type and text.
    if (child == button->getTitleLabel()) continue;
    if (auto* label = dynamic_cast<engine::Label*>(child)) {
      (label->getString() == "6元" ? price : oldPrice) = label;
    } else if (dynamic_cast<engine::LayerColor*>(child)) {
      line = child;
    }
  }
  ASSERT_TRUE(price && oldPrice && line);
  // Half of the free width goes to each side. With a = 40 and b = 37 the content is 80, the button
  // 160, the price starts at 40 and the old price at 83.
  float x = (width - (a + 3 + b)) / 2;
  EXPECT_FLOAT_EQ(price->getPositionX(), x);
  EXPECT_EQ(price->getPositionY(), 25);
  EXPECT_FLOAT_EQ(oldPrice->getPositionX(), x + a + 3);
  EXPECT_EQ(oldPrice->getPositionY(), 27);
  // The line starts where the old price does and is exactly as wide, so it strikes out that price
  // alone. Its order of 2 is checked as well.
  EXPECT_FLOAT_EQ(line->getPositionX(), x + a + 3);
  EXPECT_EQ(line->getContentSize(), engine::Size(b, 2));
  EXPECT_EQ(line->getZOrder(), 2);

  button->setOpacity(0);  // hides the line and the labels with the background
  EXPECT_EQ(line->getOpacity(), 0);
  EXPECT_EQ(price->getOpacity(), 0);
  EXPECT_EQ(oldPrice->getOpacity(), 0);
}

TEST_F(ButtonHelperTest, DiscountButtonTakesBlanksAndTheGivenFrame) {
  KyControlButton* button = ButtonHelper::createDiscountButton(nullptr, "", "match_bt_01.png");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frameOf(button->getBackgroundSprite()), "match_bt_01.png");
  // Blank prices still give the smallest width of 160.
  EXPECT_EQ(button->getPreferredSize().width, 160);
}

TEST_F(ButtonHelperTest, StandardButtonsClick) {
  KyControlButton* button = ButtonHelper::createYellowButton("挑战任务", nullptr);
  button->setPosition(300, 200);
  scene()->addChild(button);
  driver().step();
  // Sounds made so far are dropped, so the single click counted below can only come from the tap.
  clearSounds();
  driver().tapText("挑战任务");
  EXPECT_EQ(clicks(), 1);
}

}  // namespace
