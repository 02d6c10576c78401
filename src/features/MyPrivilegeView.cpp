/*
 * Builds a static panel from a player's VIP level, in three passes that add children to the layer:
 * headline, privilege grid, button. The level is read once in initWithSize, so a later setData
 * alone changes nothing on screen. The first VIP goods of the level supplies the item behind both
 * the headline and the coloured cells; without goods the invitation appears and no privilege
 * counts as carried. The button leads out through delegate_, which is not retained.
 */
#include "features/MyPrivilegeView.h"

#include <cmath>
#include <cstdio>

#include "data/GoodsData.h"
#include "data/ItemDataManager.h"
#include "data/StoreDataManager.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "ui/ButtonHelper.h"
#include "ui/KyControlButton.h"
#include "ui/KyImageLayer.h"

namespace {

constexpr engine::Color3B kLevelColour{187, 165, 90};
constexpr engine::Color3B kGreyColour{201, 201, 201};
constexpr float kCellWidth = 100;
constexpr float kCellHeight = 60;
constexpr float kIconSize = 41;

}  // namespace

MyPrivilegeView* MyPrivilegeView::create(int width, int height, PlayerData* data) {
  auto* view = new MyPrivilegeView();
  return engine::finishCreate(view, view->initWithSize(width, height, data));
}

MyPrivilegeView::~MyPrivilegeView() {
  setData(nullptr);
}

bool MyPrivilegeView::initWithSize(int width, int height, PlayerData* data) {
  // Null data is refused here, so the builders below may use data_ without a check; size and data
  // have to be stored before they run, since they place nodes by width_ and height_.
  if (!engine::Layer::init() || !data) return false;
  width_ = width;
  height_ = height;
  setData(data);
  const int level = data->getVipLevel();
  initTopMsg(level);
  initMidView(level);
  initButton(level);
  return true;
}

// The item of the first VIP goods of that level, or null.
ItemData* MyPrivilegeView::levelItem(int level) const {
  engine::Array* goods =
      StoreDataManager::sharedManager()->goodsListWithTypeAndLevel(kItemTypeVIP, level);
  if (!goods || goods->count() == 0) return nullptr;
  auto* first = engine::as<GoodsData>(goods->objectAtIndex(0));
  return first ? first->getItemData() : nullptr;
}

void MyPrivilegeView::initTopMsg(int level) {
  engine::Array* goods =
      StoreDataManager::sharedManager()->goodsListWithTypeAndLevel(kItemTypeVIP, level);
  if (!goods || goods->count() == 0) {
    engine::Label* label = engine::Label::create(kNotVIP, ButtonHelper::kFontName, 25);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(std::floor(width_ / 2.0f), -30);
    addChild(label, 1);
    return;
  }
  ItemData* item = levelItem(level);
  // Goods without an item give neither the invitation nor a headline.
  if (!item) return;
  const engine::Vec2 iconAt{45, -45};
  // Stays 0 when there is no icon, and the headline then moves left: it starts at 45 + 0 + 10 =
  // 55, against 45 + 20 + 10 = 75 beside an icon 40 wide.
  float iconWidth = 0;
  engine::String* frame = item->textruepackerIconName();
  if (engine::Sprite* icon =
          frame ? engine::Sprite::createWithSpriteFrameName(frame->getString()) : nullptr) {
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(iconAt);
    addChild(icon, 1);
    iconWidth = icon->getContentSize().width;
  }
  engine::String* name = item->getName();
  char text[256];
  std::snprintf(text, sizeof text, "[color=ff00bbff]%s[/color] 距离特权过期还有%d天",
                name ? name->getCString() : "", data_->getVipRemainDay());
  engine::RichLabel* headline = engine::RichLabel::create(text, ButtonHelper::kFontName, 25);
  headline->setFillColor(kLevelColour);
  headline->setAnchorPoint({0, 0.5f});
  headline->setPosition(iconAt.x + iconWidth / 2 + 10, iconAt.y);
  addChild(headline, 1);
}

engine::Vec2 MyPrivilegeView::cellPosition(int width, int index) {
  // The width left by three 100-wide cells is split into six gaps: two left of the grid, one
  // between neighbours, two right. For width 780 the gap is 80, and index 4 (column 1, row 1)
  // lands at x = 160 + 180 = 340, y = -100.
  const int gap = int((width - 300) / 6.0);
  return {float(int(2.0 * gap + (index % 3) * (gap + kCellWidth))), -100.0f * float(index / 3)};
}

void MyPrivilegeView::initMidView(int level) {
  engine::Array* privileges = ItemDataManager::sharedManager()->VIPPrilegeList();
  if (!privileges) return;
  ItemData* levelGoods = levelItem(level);
  engine::Layer* container = engine::Layer::create();
  container->setPosition(0, -std::floor(height_ / 3.0f));
  addChild(container, 1);
  for (std::size_t k = 0; k < privileges->count(); ++k) {
    auto* privilege = engine::as<ItemData>(privileges->objectAtIndex(k));
    // k still advances, so a skipped entry leaves its place in the grid empty.
    if (!privilege) continue;
    const engine::Vec2 at = cellPosition(width_, int(k));
    engine::Layer* cell = engine::Layer::create();
    cell->setContentSize({kCellWidth, kCellHeight});
    cell->setPosition(at);
    // The level's own version of the privilege, or null when the level lacks it; null asks for the
    // grey icon, while a match also supplies its own name for the caption.
    ItemData* own = levelGoods ? levelGoods->privilegeWithItem(privilege) : nullptr;
    if (KyImageLayer* icon = KyImageLayer::create({kIconSize, kIconSize}, own == nullptr)) {
      icon->setMode(kImageLayerModeAspectFit);
      engine::String* url = privilege->iconUrl();
      icon->setImageWithURL(url ? url->getCString() : nullptr, "shop_demo02.png");
      icon->ignoreAnchorPointForPosition(false);
      icon->setAnchorPoint({0.5f, 0.5f});
      icon->setPosition(0, 0);
      cell->addChild(icon, 0);
    }
    engine::String* name = (own ? own : privilege)->getName();
    engine::Label* label = engine::Label::create(
        name && !name->getString().empty() ? name->getString() : " ", ButtonHelper::kFontName, 20,
        {kCellWidth, kCellHeight}, engine::TextHAlignment::kLeft, engine::TextVAlignment::kCenter);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kIconSize / 2 + 5, 0);
    label->setColor(level > 0 ? kLevelColour : kGreyColour);
    cell->addChild(label, 1);
    container->addChild(cell, 1);
    // The third cell of a row brings the row's frame, at z 0 behind the cells. Anchored at its
    // bottom and 60 high, it runs from 30 below to 30 above the icons' centre line.
    if (k % 3 == 2) {
      if (auto* row =
              engine::Scale9Sprite::createWithSpriteFrameName("frame_02.png", {86, 30, 1, 1})) {
        row->setAnchorPoint({0, 0});
        row->setContentSize({float(width_) - 22, 60});
        row->setPosition(10, at.y - 30);
        container->addChild(row, 0);
      }
    }
  }
}

void MyPrivilegeView::initButton(int) {
  KyControlButton* button = ButtonHelper::createGreenFrameButton(kBecomeVIP, nullptr);
  if (!button) return;
  button->setPreferredSize({211, 70});
  button->setAnchorPoint({0.5f, 0.5f});
  // Centred 30 above the view's lower edge, which lies at -height_.
  button->setPosition(std::floor(width_ / 2.0f), 30.0f - height_);
  button->addTargetWithActionForControlEvents(this, &MyPrivilegeView::buttonOnClick,
                                              engine::ControlEvent::kTouchUpInside);
  addChild(button, 1);
}

void MyPrivilegeView::buttonOnClick(engine::Ref*, engine::ControlEvent) {
  btnOnClick();
}

void MyPrivilegeView::btnOnClick() {
  if (delegate_) delegate_->userInfoSceneDidClickedBuyWithKyItemType(kItemTypeVIP, 2);
}
