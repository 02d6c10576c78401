/*
 * Turns a list of store tabs into a tab bar and one visible goods view. A reload picks the tab,
 * then showSelectedTabView() hands its goods to the VIP view or the ordinary list. A tap goes the
 * same way: itemOnClick() finds the index, selectWithIndex() moves the selection and calls
 * reloadData() again. The tab list and both delegates have to be set before the first reload,
 * because the views take their delegate only when they are built.
 */
#include "features/ShelfLayer.h"

#include <algorithm>

#include "data/StoreData.h"
#include "data/StoreDataManager.h"
#include "engine/core/Director.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"

namespace {

constexpr engine::Color3B kBadgeColor{255, 255, 255};
constexpr int kViewZOrder = 2;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

StoreDataManager* store() {
  return StoreDataManager::sharedManager();
}

}  // namespace

ShelfLayer* ShelfLayer::create(KyItemType type) {
  auto* layer = new ShelfLayer();
  return engine::finishCreate(layer, layer->initWithType(type));
}

ShelfLayer::~ShelfLayer() {
  clearProperties();
}

// Passing null to each setter drops the layer's retained reference; the two delegates are plain
// pointers and are only forgotten. Runs at the start of initWithType() as well as on destruction.
void ShelfLayer::clearProperties() {
  setMenu(nullptr);
  setItems(nullptr);
  setVIPTable(nullptr);
  setNormalTable(nullptr);
  setTabDataList(nullptr);
  delegate_ = nullptr;
  vipDelegate_ = nullptr;
}

// The type is not used here: reloadData() takes the first tab from the store's entrance type.
bool ShelfLayer::initWithType(KyItemType) {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Size visible = visibleSize();
  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    // 190 is the 150 points StoreScene leaves above the layer plus the bottom margin of 40: on a
    // screen 640 high the frame is 450 high.
    frame->setContentSize({visible.width - 88, visible.height - 190});
    frame->setAnchorPoint({0, 1});
    frame->setPosition(44, 0);
    addChild(frame, 0);
  }
  selectedIndex_ = -1;
  scrollToTop_ = true;
  return true;
}

// Ten points less than the frame each way: 1136 by 640 gives 1038 by 440 inside a frame of 1048 by
// 450.
engine::Size ShelfLayer::contentViewSize() const {
  engine::Size visible = visibleSize();
  return {visible.width - 98, visible.height - 200};
}

float ShelfLayer::tabWidth(float labelWidth) {
  return FeatureScreen::tabItemWidth(labelWidth);
}

// ------------------------------------------------------------ tabs

void ShelfLayer::reloadData(bool) {
  if (!tabDataList_ || tabDataList_->count() == 0) return;
  int type = store()->getEntranceType();
  if (type == 0) {
    auto* first = engine::as<StoreData>(tabDataList_->objectAtIndex(0));
    type = first ? first->getType() : 0;
  }
  if (tabDataList_->count() >= 2 && !menu_) initTabMenu(KyItemType(type));
  // With a single record there is no bar and so no items; index 0 is forced and its goods are
  // shown directly.
  if (!items_ || items_->count() == 0) selectedIndex_ = 0;
  if (selectedIndex_ != -1) {
    showSelectedTabView(selectedIndex_);
    return;
  }
  // First selection with a bar. The loop has no break, so for type 5 and tabs of types 2, 5, 5
  // index 2 wins; with no match the first tab is taken. selectWithIndex() then calls back into
  // reloadData(), which leaves through the branch above once the index is set.
  int wanted = 0;
  for (std::size_t i = 0; i < tabDataList_->count(); ++i) {
    auto* tab = engine::as<StoreData>(tabDataList_->objectAtIndex(i));
    if (tab && tab->getType() == type) wanted = int(i);
  }
  selectWithIndex(wanted);
}

void ShelfLayer::initTabMenu(KyItemType selectedType) {
  engine::Menu* menu = engine::Menu::create();
  setItems(engine::Array::create());
  for (engine::Ref* entry : *tabDataList_) {
    auto* tab = engine::as<StoreData>(entry);
    engine::String* name = tab ? tab->getName() : nullptr;
    engine::MenuItem* item =
        itemWithTitle(name && !name->getString().empty() ? name->getCString() : " ");
    if (!item) continue;
    items_->addObject(item);
    menu->addChild(item);
    FeatureScreen::setTabSelected(item, tab && tab->getType() == selectedType);
  }
  const unsigned count = unsigned(items_->count());
  // Allows 90 points a tab and puts the menu half of that total left of a point 60 from the right
  // edge: three tabs on a screen 1136 wide give 1136 − 60 − 135 = 941.
  menu->setPosition(visibleSize().width - 60 - float(count * 90 / 2), 18);
  menu->setTouchPriority(kMenuTouchPriority);
  menu->alignItemsHorizontally();
  setMenu(menu);
  addChild(menu, 1);
}

engine::MenuItem* ShelfLayer::itemWithTitle(const char* title) {
  const std::string text = title ? title : " ";
  KyMenuItemSprite* item = FeatureScreen::createTabItem(
      text.c_str(), this, engine::menuSelector(&ShelfLayer::itemOnClick));
  if (!item) return nullptr;
  engine::UserDefault* defaults = engine::UserDefault::getInstance();
  if (text == kDialectPackTabTitle && !defaults->getBoolForKey(kDidShowLanguageNewKey, false)) {
    // Written while the bar is built: the badge shows on the first visit
    // only, whether or not the tab is opened.
    defaults->setBoolForKey(kDidShowLanguageNewKey, true);
    addNewBadge(item);
  }
  return item;
}

// Dot and text share a point 2 points in from the item's top right corner: (98, 41) for an item of
// 100 by 43. The text still appears when the dot's image is missing.
void ShelfLayer::addNewBadge(engine::Node* item) {
  engine::Size size = item->getContentSize();
  engine::Vec2 corner{size.width - 2, size.height - 2};
  if (engine::Sprite* dot = engine::Sprite::createWithSpriteFrameName("redpoint.png")) {
    dot->setPosition(corner);
    item->addChild(dot, 0);
  }
  engine::Label* label = engine::Label::create("新", ButtonHelper::kFontName, 17);
  label->setColor(kBadgeColor);
  label->setPosition(corner);
  item->addChild(label, 1);
}

void ShelfLayer::itemOnClick(engine::Ref* sender) {
  selectWithIndex(FeatureScreen::tabIndexOf(items_, sender));
}

// Moving from one tab to another shows the new tab's goods from the top.
void ShelfLayer::selectWithIndex(int index) {
  const int previous = selectedIndex_;
  if (!FeatureScreen::moveTabSelection(items_, selectedIndex_, index)) return;
  if (previous >= 0) scrollToTop_ = true;
  reloadData(true);
}

// ------------------------------------------------------------ content

void ShelfLayer::showSelectedTabView(int index) {
  if (!tabDataList_ || index < 0 || std::size_t(index) >= tabDataList_->count()) return;
  auto* tab = engine::as<StoreData>(tabDataList_->objectAtIndex(std::size_t(index)));
  if (!tab) return;
  const KyItemType type = KyItemType(tab->getType());
  store()->setEntranceType(type);
  if (type == kItemTypeVIP) {
    showVIPView(tab->getGoodsList());
  } else {
    showGoodsView(tab->getGoodsList(), type);
  }
}

// Built once from the goods of this moment; an empty tab shows nothing.
void ShelfLayer::showVIPView(engine::Array* goods) {
  if (!vipTable_) {
    engine::Size size = contentViewSize();
    setVIPTable(VIPView::create(int(size.width), int(size.height), goods));
    if (vipTable_) {
      // Handed over only here, so a delegate set on the layer later does not reach an existing
      // view.
      vipTable_->setDelegate(vipDelegate_);
      vipTable_->setPosition(44, 0);
      addChild(vipTable_, kViewZOrder);
    }
  }
  if (vipTable_) vipTable_->setVisible(true);
  if (normalTable_) normalTable_->setVisible(false);
}

void ShelfLayer::showGoodsView(engine::Array* goods, KyItemType type) {
  if (!normalTable_) {
    engine::Size size = contentViewSize();
    setNormalTable(NormalGoodsView::create(int(size.width), int(size.height)));
    if (normalTable_) {
      normalTable_->setDelegate(delegate_);
      normalTable_->setPosition(44, 0);
      addChild(normalTable_, kViewZOrder);
    }
  }
  if (normalTable_ && goods) {
    // List and tab type go in before the table reloads, so that the reload works with both new
    // values.
    normalTable_->setDataSource(goods);
    normalTable_->setCurTabType(type);
    // A reload keeps the scroll offset (moved inside the bounds when the
    // list shrank); a new tab starts at its top row instead.
    engine::TableView* table = normalTable_->getTableView();
    table->reloadData();
    if (scrollToTop_) table->setContentOffset({0, table->minContainerOffset().y}, false);
    scrollToTop_ = false;
  }
  if (normalTable_) normalTable_->setVisible(true);
  if (vipTable_) vipTable_->setVisible(false);
}
