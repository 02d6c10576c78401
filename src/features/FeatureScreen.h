#pragma once

#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableView.h"

class KyControlButton;
class KyMenuItemSprite;
class KyProfileLayer;

// The pieces the feature screens share: their title label in its two
// looks, the tab item of the leaderboards and the help screen, the side
// margin of their panels and the road to the shell's embedded web view.
class FeatureScreen {
 public:
  // The title's look: the achievements, activities, tasks and leaderboards
  // (gradient (242, 216, 117) to (149, 135, 74), shadow (0, 0) blur 2), or
  // the store, user centre, settings and web page (gradient (234, 211, 118)
  // to (147, 132, 72), shadow (0, -2) blur 4).
  enum class TitleLook { kList, kPanel };

  // A rich-text label of the markup in "Arial" 42 in that look.
  static engine::RichLabel* createTitle(const char* markup, TitleLook look);

  // A tab item max(label width + 20, 88) wide and 43 high: normal, the
  // nine-slice "shop_bt02.png" 38 high raised by 3 under a title in
  // (28, 28, 28); selected, "shop_bt03.png" of full height under the title
  // in (187, 165, 90). A null or empty title shows " ".
  static KyMenuItemSprite* createTabItem(const char* title, engine::Ref* target,
                                         engine::MenuSelector selector);
  static float tabItemWidth(float labelWidth);
  // Puts a menu item into its selected or normal look.
  static void setTabSelected(engine::Ref* item, bool selected);
  // Selects the tab at the index among the items (a selected tab stays
  // selected) and returns the old selection to its normal look. Returns
  // whether the selection moved to another tab; an index outside the items
  // changes nothing.
  static bool moveTabSelection(engine::Array* items, int& selectedIndex, int index);
  // The index of the tab among the items; -1 for one that is not there.
  static int tabIndexOf(engine::Array* items, engine::Ref* tab);

  // The voucher and gold boxes of a player strip.
  struct AmountBoxes {
    engine::Scale9Sprite* voucher = nullptr;
    engine::Scale9Sprite* gold = nullptr;
  };
  // Adds the strip's voucher and then gold amounts, unknown ("???" in
  // "Arial" 20, (187, 165, 90), anchored at their left middle) until the
  // first refresh: each icon at z 2, amount at z 1 and its "money_bg.png"
  // box (anchored at its left middle) at z 0. A missing frame leaves its
  // icon or box out. Returns the boxes for the strip to keep.
  static AmountBoxes addPlayerAmounts(KyProfileLayer* strip);
  // The amounts of a player strip from x on the line y: the voucher icon,
  // amount and box (at least 50 wide), then 5 points on the gold icon,
  // amount and box (at least as wide as the voucher box). Returns the x 5
  // points after the gold box. Null boxes are passed over.
  static float layOutPlayerAmounts(KyProfileLayer* strip, engine::Node* voucherBox,
                                   engine::Node* goldBox, float x, float y);
  // The whole strip from x = 0 on the line y, 5 points apart: the name,
  // the VIP badge when there is one, the title, then the amounts. Returns
  // the row's width, the last gap included.
  static float layOutPlayerRow(KyProfileLayer* strip, engine::Node* voucherBox,
                               engine::Node* goldBox, float y);

  // Shows a table's first rows (a table keeps its offset across reloads).
  static void scrollToTop(engine::TableView* table);

  // max(0.05 W, 20), in double precision as the panels are laid out.
  static double sideMargin(double visibleWidth);

  // The frame of the list screens (achievements, activities, tasks), on a
  // visible size W x H. The panel is W - 2 max(0.05 W, 20) wide, in single
  // precision; the list inside it is (panel - 40) x (H - 109).
  static float listPanelWidth(float visibleWidth);
  static engine::Size listSize(const engine::Size& visible);
  // The backdrop centred on the screen at z 0; nothing for a null one.
  static void addListBackdrop(engine::Node* scene, engine::Node* backdrop);
  // The title in the list look at (W / 2, H - 50), z 1.
  static void addListTitle(engine::Node* scene, const char* markup);
  // The back button at (40, H - 50), z 1; nothing for a null one.
  static void addBackButton(engine::Node* scene, KyControlButton* button);
  // The player strip centred on (W / 2, 22) showing the signed-in player,
  // z 1; nothing for a null one.
  static void addPlayerStrip(engine::Node* scene, KyProfileLayer* strip);
  // Into the backdrop at z 1: the "frame_03.png" panel of (panel + 10) x
  // (H - 88) centred on its origin, and the list with its bottom-left corner
  // at (-panel / 2 + 20, -(H - 109) / 2 - 6). Nothing for a null backdrop.
  static void addListPanel(engine::Node* backdrop);
  static void addList(engine::Node* backdrop, engine::Node* list);

  // Hands the address to the shell's web view over the rectangle, in screen
  // pixels from the top-left corner, when a bridge exists and the address
  // may be opened: only http or https on a host of the deployment's
  // allow-list (the document host is on it). Returns whether it was shown.
  static bool showWebView(const char* url, float x, float y, float width, float height);
  // Removes the shell's web view; nothing without a bridge.
  static void removeWebView();
  // Whether the address may be shown in the web view.
  static bool mayShowPage(const char* url);

  static constexpr float kTabHeight = 43;
  static constexpr float kNormalTabHeight = 38;
  static constexpr float kMinTabWidth = 88;
  static constexpr float kTabFontSize = 24;
};
