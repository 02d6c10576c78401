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
#include "ui/ButtonHelper.h"
#include "ui/KyMenuItemSprite.h"

namespace {

constexpr engine::Color3B kSelectedTitleColor{187, 165, 90};
constexpr engine::Color3B kNormalTitleColor{28, 28, 28};
constexpr engine::Color3B kBadgeColor{255, 255, 255};
constexpr float kTitleFontSize = 24;
constexpr float kMinTabWidth = 88;
constexpr float kNormalTabHeight = 38;
constexpr int kViewZOrder = 2;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

StoreDataManager* store() {
  return StoreDataManager::sharedManager();
}

// One look of a tab: its background of the given height, raised by `lift`,
// under the centred title.
engine::Node* tabImage(const char* frame, float width, float height, float lift,
                       const std::string& title, const engine::Color3B& colour) {
  engine::Node* image = engine::Node::create();
  image->setContentSize({width, ShelfLayer::kTabHeight});
  if (auto* background = engine::Scale9Sprite::createWithSpriteFrameName(frame, {44, 19, 1, 1})) {
    background->setContentSize({width, height});
    background->setAnchorPoint({0, 0});
    background->setPosition(0, lift);
    image->addChild(background, 0);
  }
  engine::Label* label = engine::Label::create(title, ButtonHelper::kFontName, kTitleFontSize);
  label->setColor(colour);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(width / 2, ShelfLayer::kTabHeight / 2);
  image->addChild(label, 1);
  return image;
}

}  // namespace

ShelfLayer* ShelfLayer::create(KyItemType type) {
  auto* layer = new ShelfLayer();
  return engine::finishCreate(layer, layer->initWithType(type));
}

ShelfLayer::~ShelfLayer() {
  clearProperties();
}

void ShelfLayer::clearProperties() {
  setMenu(nullptr);
  setItems(nullptr);
  setVIPTable(nullptr);
  setNormalTable(nullptr);
  setTabDataList(nullptr);
  delegate_ = nullptr;
  vipDelegate_ = nullptr;
}

bool ShelfLayer::initWithType(KyItemType) {
  if (!engine::Layer::init()) return false;
  clearProperties();
  engine::Size visible = visibleSize();
  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    frame->setContentSize({visible.width - 88, visible.height - 190});
    frame->setAnchorPoint({0, 1});
    frame->setPosition(44, 0);
    addChild(frame, 0);
  }
  selectedIndex_ = -1;
  scrollToTop_ = true;
  return true;
}

engine::Size ShelfLayer::contentViewSize() const {
  engine::Size visible = visibleSize();
  return {visible.width - 98, visible.height - 200};
}

float ShelfLayer::tabWidth(float labelWidth) {
  return std::max(labelWidth + 20, kMinTabWidth);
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
  if (!items_ || items_->count() == 0) selectedIndex_ = 0;
  if (selectedIndex_ != -1) {
    showSelectedTabView(selectedIndex_);
    return;
  }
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
    setItemSelected(item, tab && tab->getType() == selectedType);
  }
  const unsigned count = unsigned(items_->count());
  menu->setPosition(visibleSize().width - 60 - float(count * 90 / 2), 18);
  menu->setTouchPriority(kMenuTouchPriority);
  menu->alignItemsHorizontally();
  setMenu(menu);
  addChild(menu, 1);
}

engine::MenuItem* ShelfLayer::itemWithTitle(const char* title) {
  std::string text = title ? title : " ";
  engine::Label* measure = engine::Label::create(text, ButtonHelper::kFontName, kTitleFontSize);
  const float width = tabWidth(measure->getContentSize().width);
  engine::Node* selected =
      tabImage("shop_bt03.png", width, kTabHeight, 0, text, kSelectedTitleColor);
  engine::Node* normal =
      tabImage("shop_bt02.png", width, kNormalTabHeight, 3, text, kNormalTitleColor);
  KyMenuItemSprite* item = KyMenuItemSprite::create(normal, selected, this,
                                                    engine::menuSelector(&ShelfLayer::itemOnClick));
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

void ShelfLayer::setItemSelected(engine::Ref* item, bool selected) {
  auto* entry = engine::as<engine::MenuItem>(item);
  if (!entry) return;
  if (selected) {
    entry->selected();
  } else {
    entry->unselected();
  }
}

void ShelfLayer::itemOnClick(engine::Ref* sender) {
  if (!items_ || !items_->containsObject(sender)) return;
  selectWithIndex(int(items_->indexOfObject(sender)));
}

void ShelfLayer::selectWithIndex(int index) {
  if (!items_ || index < 0 || index >= int(items_->count())) return;
  setItemSelected(items_->objectAtIndex(std::size_t(index)), true);
  if (index == selectedIndex_) return;
  if (selectedIndex_ >= 0) {
    scrollToTop_ = true;
    if (std::size_t(selectedIndex_) < items_->count()) {
      setItemSelected(items_->objectAtIndex(std::size_t(selectedIndex_)), false);
    }
  }
  selectedIndex_ = index;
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
