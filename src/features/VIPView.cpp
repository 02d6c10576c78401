/*
 * Offers VIP levels for sale. A column at the left holds an icon for each level that has goods,
 * and a detail layer beside it shows the chosen level's privileges and purchase buttons.
 * initVIPView() builds the column and opens the first detail; later ones come from menuOnClick().
 * Both go through showVIPDetailView(), which moves the highlight and replaces the detail layer.
 * Goods travel as user objects on the menu entries and buttons, and btnOnClick() hands the pressed
 * one to the delegate. The current level is static, so all views share it.
 */
#include "features/VIPView.h"

#include <algorithm>
#include <cmath>

#include "data/GoodsData.h"
#include "data/ItemDataManager.h"
#include "data/StoreDataManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"
#include "ui/KyMenuItemSprite.h"

namespace {

constexpr engine::Color3B kDescColor{255, 102, 0};
constexpr engine::Color3B kOwnColor{187, 165, 90};
constexpr engine::Color3B kLackColor{201, 201, 201};
constexpr const char* kPlaceholderFrame = "shop_demo02.png";
constexpr float kLevelIconSize = 70;
constexpr float kMinButtonWidth = 211;
constexpr int kItemZOrder = 2;
constexpr int kBadgeZOrder = 3;
constexpr int kMaxLevel = 3;

const char* cString(engine::String* text) {
  return text ? text->getCString() : "";
}

// Makes one state of a level icon: addLevelItem() uses the grey one as normal and the coloured one
// as selected. Without a URL just the placeholder frame is named.
KyImageLayer* levelImage(ItemData* item, bool grey) {
  KyImageLayer* image = KyImageLayer::create({kLevelIconSize, kLevelIconSize}, grey);
  if (!image) return nullptr;
  image->setMode(kImageLayerModeAspectFit);
  engine::String* url = item->iconUrl();
  image->setImageWithURL(url ? url->getCString() : nullptr, kPlaceholderFrame);
  return image;
}

// One badge at most is chosen, and the order of the tests sets the priority. Hot goods with a
// discount value of 99 get the sale badge; at 100 they get the hot one.
const char* badgeFrame(GoodsData* goods) {
  if (goods->getDiscount() <= 99) return "icon_sale.png";
  if (goods->getIsHot()) return "icon_hot.png";
  if (goods->getIsNew()) return "icon_new.png";
  return nullptr;
}

}  // namespace

// The value -1 means that no level has been chosen yet, and showVIPDetailView() ignores it.
int VIPView::mCurVIPLevel = -1;

VIPView* VIPView::create(int width, int height, engine::Array* goods) {
  // A null or empty goods list gives no view, so the caller must be ready for nullptr.
  if (!goods || goods->count() == 0) return nullptr;
  auto* view = new VIPView();
  return engine::finishCreate(view, view->initWithData(width, height, goods));
}

VIPView::~VIPView() {
  clearProperties();
}

// Serves both the destructor and initWithData(). Because it also clears the delegate, the delegate
// has to be set after create().
void VIPView::clearProperties() {
  setVIPMenu(nullptr);
  setLayer(nullptr);
  setMenuItemBg(nullptr);
  setData(nullptr);
  delegate_ = nullptr;
}

bool VIPView::initWithData(int width, int height, engine::Array* goods) {
  if (!engine::Layer::init()) return false;
  clearProperties();
  width_ = width;
  height_ = height;
  setData(goods);
  initVIPView();
  return true;
}

// Gives the height of a level's icon, counted downwards from the view's top. For height 500,
// levels 1, 2 and 3 lie at -90, -250 and -410, so each step is 160: 1.5 fifths of the height plus
// 10. The first division is done on integers and drops the remainder.
float VIPView::levelItemY(int level, int height) {
  double step = level - 1;
  return float(-(height / 5) - 1.5 * step * height / 5 + 10 - 10 * step);
}

// Fills the grid row by row with three cells to a row. The spare width is split into six gaps, one
// on either side of each column. Index 4 is column 1 of row 1, so x is 3 * gap + cellWidth and y
// is -180.
engine::Vec2 VIPView::privilegeCellPosition(unsigned index, int width) {
  const int cellWidth = int(kPrivilegeIconSize) + 85;
  const int gap = int((width - kColumnWidth - 3 * cellWidth) / 6);
  const int column = int(index % 3);
  const int row = int(index / 3);
  return {float(gap + column * cellWidth + 2 * column * gap), float(-80 * row - 100)};
}

// Centres each button in an equal share of the width right of the column. With 600 points and two
// buttons the share is 300 and the centres are 150 and 450. The count must not be zero;
// addGoodsButtons() calls this just from inside its loop, where it is at least 1.
float VIPView::goodsButtonX(unsigned index, unsigned count, int width) {
  const unsigned share = unsigned(width - int(kColumnWidth)) / count;
  return float(share / 2 * (2 * index + 1));
}

void VIPView::initVIPView() {
  setVIPMenu(engine::Menu::create());
  vipMenu_->setPosition(0, 0);

  if (auto* column =
          engine::Scale9Sprite::createWithSpriteFrameName("shop_vip_bt_bg_02.png", {46, 4, 1, 1})) {
    column->setContentSize({kColumnWidth, float(height_ + 4)});
    column->setAnchorPoint({0, 0.5f});
    column->setPosition(0, float(-(height_ / 2) - 4));
    addChild(column, 0);
  }
  setMenuItemBg(
      engine::Scale9Sprite::createWithSpriteFrameName("shop_vip_bt_bg.png", {49, 4, 1, 1}));
  if (menuItemBg_) {
    menuItemBg_->setContentSize({kColumnWidth, float(height_ / 3)});
    menuItemBg_->setAnchorPoint({0.5f, 0.5f});
    // This is the height levelItemY() gives for level 1. showVIPDetailView() moves the highlight
    // when another level is chosen.
    menuItemBg_->setPosition(60, float(-(height_ / 5) + 10));
    addChild(menuItemBg_, 0);
  }
  for (int level = 1; level <= kMaxLevel; ++level) addLevelItem(level);
  addChild(vipMenu_);
  // The detail is found through the menu entries, so it is opened after they have been added.
  showVIPDetailView(mCurVIPLevel);
}

void VIPView::addLevelItem(int level) {
  engine::Array* goods =
      StoreDataManager::sharedManager()->goodsListWithTypeAndLevel(kItemTypeVIP, level);
  auto* first =
      goods && goods->count() > 0 ? engine::as<GoodsData>(goods->objectAtIndex(0)) : nullptr;
  ItemData* item = first ? first->getItemData() : nullptr;
  // A level without goods or item data gets no entry. The other icons keep their places, since the
  // position depends on the level number and not on how many entries exist.
  if (!item) return;
  KyImageLayer* normal = levelImage(item, true);
  KyImageLayer* selected = levelImage(item, false);
  KyMenuItemSprite* entry =
      normal && selected ? KyMenuItemSprite::create(normal, selected, this,
                                                    engine::menuSelector(&VIPView::menuOnClick))
                         : nullptr;
  if (!entry) return;
  // The tag is the level stored in the item, not the loop's number; clicks and showVIPDetailView()
  // look the entry up by it.
  entry->setTag(item->getLevel());
  entry->setUserObject(first);
  entry->setAnchorPoint({0.5f, 0.5f});
  entry->setPosition(59, levelItemY(level, height_));
  if (level == 1) {
    mCurVIPLevel = item->getLevel();
    entry->selected();
  } else {
    entry->unselected();
  }
  vipMenu_->addChild(entry, kItemZOrder);
}

void VIPView::menuOnClick(engine::Ref* sender) {
  if (auto* node = engine::as<engine::Node>(sender)) showVIPDetailView(node->getTag());
}

void VIPView::showVIPDetailView(int level) {
  if (level == -1 || !vipMenu_) return;
  engine::Node* chosen = vipMenu_->getChildByTag(level);
  // A level without an entry changes nothing, so the current detail stays.
  if (!chosen) return;
  for (engine::Node* child : vipMenu_->getChildren()) {
    auto* entry = engine::as<engine::MenuItem>(child);
    if (!entry) continue;
    if (entry->getTag() == level) {
      entry->selected();
    } else {
      entry->unselected();
    }
  }
  if (menuItemBg_) menuItemBg_->setPositionY(chosen->getPositionY() - 1);

  auto* goods = engine::as<GoodsData>(chosen->getUserObject());
  ItemData* levelItem = goods ? goods->getItemData() : nullptr;
  if (!levelItem) return;
  // The old detail is detached while layer_ still points to it, because setLayer() replaces that
  // pointer.
  if (layer_) layer_->removeFromParent();
  setLayer(engine::Layer::create());
  layer_->setTag(level);

  // The label starts as a single space and is filled by addGoodsButtons(), which is why it is
  // passed on below.
  engine::Label* description = engine::Label::create(" ", ButtonHelper::kFontName, 24);
  description->setColor(kDescColor);
  description->setAnchorPoint({0.5f, 0.5f});
  // This is the middle of the area right of the column, as the detail layer itself is shifted by
  // kColumnWidth.
  description->setPosition(float((width_ - int(kColumnWidth)) / 2), -40);
  layer_->addChild(description);

  addPrivilegeGrid(layer_, levelItem);
  addGoodsButtons(layer_, description, level);
  layer_->setPosition(kColumnWidth, 0);
  addChild(layer_);
}

void VIPView::addPrivilegeGrid(engine::Layer* detail, ItemData* levelItem) {
  engine::Array* privileges = ItemDataManager::sharedManager()->VIPPrilegeList();
  // A null list ends the loop at once. An entry that is not an ItemData is skipped but keeps its
  // index, so its place in the grid stays empty.
  for (std::size_t i = 0; privileges && i < privileges->count(); ++i) {
    auto* privilege = engine::as<ItemData>(privileges->objectAtIndex(i));
    if (!privilege) continue;
    // A null result means the level lacks this privilege: the icon turns grey and the name comes
    // from the general list in the lack colour. Otherwise the name comes from the level's own
    // item. The icon's URL is taken from the general list in both cases.
    ItemData* own = levelItem->privilegeWithItem(privilege);
    engine::Layer* cell = engine::Layer::create();
    cell->setContentSize({100, 60});

    KyImageLayer* icon = KyImageLayer::create({kPrivilegeIconSize, kPrivilegeIconSize}, !own);
    if (icon) {
      icon->setMode(kImageLayerModeAspectFit);
      engine::String* url = privilege->iconUrl();
      icon->setImageWithURL(url ? url->getCString() : nullptr, kPlaceholderFrame);
      // Centred on the row line, as its name is.
      icon->ignoreAnchorPointForPosition(false);
      icon->setAnchorPoint({0, 0.5f});
      icon->setPosition(0, 0);
      cell->addChild(icon);
    }
    engine::Label* name = engine::Label::create(
        cString((own ? own : privilege)->getName()), ButtonHelper::kFontName, 20, {90, 0},
        engine::TextHAlignment::kLeft, engine::TextVAlignment::kCenter);
    name->setColor(own ? kOwnColor : kLackColor);
    name->setAnchorPoint({0, 0.5f});
    name->setPosition(kPrivilegeIconSize + 5, 0);
    cell->addChild(name);

    cell->setPosition(privilegeCellPosition(unsigned(i), width_));
    detail->addChild(cell);
  }
}

void VIPView::addGoodsButtons(engine::Layer* detail, engine::Label* description, int level) {
  engine::Array* list =
      StoreDataManager::sharedManager()->goodsListWithTypeAndLevel(kItemTypeVIP, level);
  const unsigned count = list ? unsigned(list->count()) : 0;
  for (unsigned j = 0; j < count; ++j) {
    auto* goods = engine::as<GoodsData>(list->objectAtIndex(j));
    if (!goods) continue;
    engine::String* desc = goods->getUIDesc();
    // Goods share one label, so the last description that is not empty is the one shown.
    if (desc && !desc->getString().empty()) description->setString(desc->getString());

    const bool last = j + 1 == count;
    KyControlButton* button = nullptr;
    // Discount values from 1 to 99 get a button with both the discount and the cost text. For
    // three goods without a discount the buttons are yellow, yellow and green, since the last one
    // is set apart.
    if (goods->getDiscount() >= 1 && goods->getDiscount() <= 99) {
      button = ButtonHelper::createDiscountButton(cString(goods->getDiscountString()),
                                                  cString(goods->getCostString()),
                                                  last ? "match_bt_02.png" : "match_bt_01.png");
    } else if (last) {
      button = ButtonHelper::createGreenButton(cString(goods->getBTNDesc()), nullptr);
    } else {
      button = ButtonHelper::createYellowButton(cString(goods->getBTNDesc()), nullptr);
    }
    if (!button) continue;
    engine::Size own = button->getContentSize();
    // Narrow buttons are widened to 211 and wider ones keep their size: 180 becomes 211, while 240
    // stays 240.
    button->setPreferredSize({std::max(own.width, kMinButtonWidth), own.height});
    button->setUserObject(goods);
    button->setAnchorPoint({0.5f, 0.5f});
    button->setPosition(goodsButtonX(j, count, width_), -250);
    button->addTargetWithActionForControlEvents(this, &VIPView::btnOnClick,
                                                engine::ControlEvent::kTouchUpInside);
    if (const char* badge = badgeFrame(goods)) {
      if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(badge)) {
        // The size is read again here because setPreferredSize() may have widened the button, and
        // the badge is centred on its right edge.
        engine::Size size = button->getContentSize();
        sprite->setPosition(size.width, size.height / 2 - 3);
        button->addChild(sprite, kBadgeZOrder);
      }
    }
    detail->addChild(button);
  }
}

void VIPView::btnOnClick(engine::Ref* sender, engine::ControlEvent event) {
  if (event != engine::ControlEvent::kTouchUpInside) return;
  auto* button = engine::as<engine::ControlButton>(sender);
  auto* goods = button ? engine::as<GoodsData>(button->getUserObject()) : nullptr;
  // A press is dropped when no delegate is set or the button carries no goods.
  if (goods && delegate_) delegate_->VIPViewDidSelectedWithData(this, goods);
}
