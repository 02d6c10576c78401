/*
 * Builds the interface's buttons from sprite-frame backgrounds, sized to fit their text. Each
 * titled factory only picks a TitledStyle and passes it to createTitled, so a change there reaches
 * all seven kinds, while a change to one style touches one kind. The back button has a fixed size
 * and no title. The discount button takes a separate path: it measures two labels, asks
 * discountButtonWidth for the width, and then places the labels and the strike-through line
 * itself.
 */
#include "ui/ButtonHelper.h"

#include <algorithm>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "ui/KyControlButton.h"

namespace {

// One kind of titled button.
struct TitledStyle {
  // The styles below fill these fields by position. The last three are all floats, so reordering
  // them would still compile and quietly change the size of the buttons.
  const char* frame;
  const char* disabledFrame;
  // For the nine-slice background: {60, 0, 1, 1} makes a 1 × 1 middle at x 60 the part that
  // stretches, which keeps the rounded ends to its sides in shape.
  engine::Rect capInsets;
  float fontSize;
  float minimumWidth;
  float height;
};

constexpr engine::Color3B kTitleColor{28, 28, 28};

const TitledStyle kGreenFrame{"match_bt_05.png", "match_bt_06.png", {60, 0, 1, 1}, 24, 120, 70};
const TitledStyle kBlueFrame{"match_bt_07.png", "match_bt_06.png", {60, 0, 1, 1}, 24, 120, 70};
const TitledStyle kYellowFrame{"match_bt_04.png", "match_bt_06.png", {60, 0, 1, 1}, 24, 120, 70};
const TitledStyle kGreen{"match_bt_02.png", "match_bt_03.png", {57, 0, 1, 1}, 24, 115, 50};
const TitledStyle kYellow{"match_bt_01.png", "match_bt_03.png", {57, 0, 1, 1}, 24, 115, 50};
// The normal and disabled pictures are the same in the two shop styles, so disabling such a button
// doesn't change its background.
const TitledStyle kBiggerGreen{"shop_bt05.png", "shop_bt05.png", {60, 0, 1, 1}, 22, 119, 67};
const TitledStyle kBiggerYellow{"shop_bt04.png", "shop_bt04.png", {60, 0, 1, 1}, 22, 119, 67};

std::string textOrBlank(const char* text) {
  return text && *text ? std::string(text) : std::string(" ");
}

KyControlButton* createTitled(const TitledStyle& style, const char* title,
                              const char* disabledTitle) {
  std::string normal = textOrBlank(title);
  std::string disabled = disabledTitle ? std::string(disabledTitle) : normal;
  auto* background = engine::Scale9Sprite::createWithSpriteFrameName(style.frame, style.capInsets);
  auto* label = engine::Label::create(normal, ButtonHelper::kFontName, style.fontSize);
  KyControlButton* button = KyControlButton::create(label, background);
  if (!button) return nullptr;
  // Without a label the text counts as 0 wide, and the style's minimum width applies.
  float labelWidth = label ? label->getContentSize().width : 0;
  // With a minimum of 120, a title 90 wide needs 110 and gets 120, while a title 130 wide gets
  // 150.
  float width = std::max(style.minimumWidth, labelWidth + 20);
  button->setPreferredSize({width, style.height});
  for (auto state : {engine::ControlState::kNormal, engine::ControlState::kSelected,
                     engine::ControlState::kDisabled}) {
    button->setTitleColorForState(kTitleColor, state);
  }
  // If the disabled picture can't be made, this step is skipped and the button is still returned.
  if (auto* disabledBackground =
          engine::Scale9Sprite::createWithSpriteFrameName(style.disabledFrame, style.capInsets)) {
    button->setBackgroundSpriteForState(disabledBackground, engine::ControlState::kDisabled);
  }
  button->setTitleForState(normal, engine::ControlState::kNormal);
  button->setTitleForState(disabled, engine::ControlState::kDisabled);
  return button;
}

float widthOf(const engine::Node* label) {
  return label ? label->getContentSize().width : 0;
}

}  // namespace

KyControlButton* ButtonHelper::createBackButton() {
  auto* background =
      engine::Scale9Sprite::createWithSpriteFrameName("icon_back.png", {60, 0, 1, 1});
  KyControlButton* button = KyControlButton::create(background);
  if (button) button->setPreferredSize({73, 73});
  return button;
}

KyControlButton* ButtonHelper::createGreenFrameButton(const char* title,
                                                      const char* disabledTitle) {
  return createTitled(kGreenFrame, title, disabledTitle);
}

KyControlButton* ButtonHelper::createBlueFrameButton(const char* title, const char* disabledTitle) {
  return createTitled(kBlueFrame, title, disabledTitle);
}

KyControlButton* ButtonHelper::createYellowFrameButton(const char* title,
                                                       const char* disabledTitle) {
  return createTitled(kYellowFrame, title, disabledTitle);
}

KyControlButton* ButtonHelper::createGreenButton(const char* title, const char* disabledTitle) {
  return createTitled(kGreen, title, disabledTitle);
}

KyControlButton* ButtonHelper::createYellowButton(const char* title, const char* disabledTitle) {
  return createTitled(kYellow, title, disabledTitle);
}

KyControlButton* ButtonHelper::createBiggerGreenButton(const char* title,
                                                       const char* disabledTitle) {
  return createTitled(kBiggerGreen, title, disabledTitle);
}

KyControlButton* ButtonHelper::createBiggerYellowButton(const char* title,
                                                        const char* disabledTitle) {
  return createTitled(kBiggerYellow, title, disabledTitle);
}

// Widths go up in steps before they grow freely: content of 130 pads to 150 and gives 160, 150
// pads to 170 and gives 200, and 230 pads to 250 and gives 250. Padded widths of exactly 160 and
// 200 are returned as they are.
float ButtonHelper::discountButtonWidth(float contentWidth) {
  float padded = contentWidth + 20;
  if (padded <= 160) return 160;
  if (padded < 200) return 200;
  return padded;
}

KyControlButton* ButtonHelper::createDiscountButton(const char* price, const char* oldPrice,
                                                    const char* frame) {
  std::string frameName = frame && *frame ? frame : "match_bt_02.png";
  auto* background = engine::Scale9Sprite::createWithSpriteFrameName(frameName, {57, 0, 1, 1});
  // Created without a title: the two prices are added as children further down, so the per-state
  // titles used by createTitled play no part here.
  KyControlButton* button = KyControlButton::create(background);
  if (!button) return nullptr;

  auto* priceLabel = engine::Label::create(textOrBlank(price), kFontName, 24);
  auto* oldPriceLabel = engine::Label::create(textOrBlank(oldPrice), kFontName, 20);
  float a = widthOf(priceLabel);
  float b = widthOf(oldPriceLabel);
  float content = a + 3 + b;
  float width = discountButtonWidth(content);
  button->setPreferredSize({width, 50});

  // Centres the pair. Prices 60 and 47 wide make 110 of content on a width of 160, so the first
  // starts at 25 and the second at 25 + 60 + 3 = 88, ending at 135 with 25 left over.
  float x = (width - content) / 2;
  if (priceLabel) {
    // Anchored at the left edge and mid-height, so that x is where the text begins.
    priceLabel->setAnchorPoint({0, 0.5f});
    priceLabel->setPosition(x, 25);
    priceLabel->setColor(kTitleColor);
    button->addChild(priceLabel, 1);
  }
  // From here x is the left edge of the old price; the strike-through line uses it too, with the
  // label's width b as its length.
  x += a + 3;
  if (oldPriceLabel) {
    oldPriceLabel->setAnchorPoint({0, 0.5f});
    oldPriceLabel->setPosition(x, 27);
    oldPriceLabel->setColor(kTitleColor);
    button->addChild(oldPriceLabel, 1);
  }
  // The strike-through line over the old price.
  if (auto* line = engine::LayerColor::create({0, 0, 0, 255}, b, 2)) {
    line->setPosition(x, 25);
    // Order 2 puts the line above the labels, which are added at 1.
    button->addChild(line, 2);
  }
  return button;
}
