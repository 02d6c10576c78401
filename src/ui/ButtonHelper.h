#pragma once

class KyControlButton;

// The standard buttons of the interface, each a clicking KyControlButton
// (autoreleased, null when it cannot be made) with its picture, size and
// title colour.
//
// The seven titled buttons share one recipe: a nine-slice background with
// the kind's cap insets, a TTF title in "Arial" (dark (28, 28, 28) in the
// normal, selected and disabled states), a width of the kind's minimum or
// the title's width + 20 when that is larger, the kind's height, and a
// disabled-state background of its own. The disabled title is the title
// when none is given. A null or empty title is shown as " " (never read
// through a null pointer).
class ButtonHelper {
 public:
  // The screens' back button: "icon_back.png", 73 × 73.
  static KyControlButton* createBackButton();

  static KyControlButton* createGreenFrameButton(const char* title, const char* disabledTitle);
  static KyControlButton* createBlueFrameButton(const char* title, const char* disabledTitle);
  static KyControlButton* createYellowFrameButton(const char* title, const char* disabledTitle);
  static KyControlButton* createGreenButton(const char* title, const char* disabledTitle);
  static KyControlButton* createYellowButton(const char* title, const char* disabledTitle);
  static KyControlButton* createBiggerGreenButton(const char* title, const char* disabledTitle);
  static KyControlButton* createBiggerYellowButton(const char* title, const char* disabledTitle);

  // A price beside a struck-through older price (discounted goods), both
  // centred on a 50-high button over `frame` ("match_bt_02.png" when null or
  // empty). The width is 160 when the content fits with margins, 200 when it
  // would be between the two, else the content's width + 20.
  static KyControlButton* createDiscountButton(const char* price, const char* oldPrice,
                                               const char* frame);
  // The discount button's width for a content width (prices and their gap).
  static float discountButtonWidth(float contentWidth);

  static constexpr const char* kFontName = "Arial";
};
