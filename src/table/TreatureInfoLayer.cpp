/*
 * Builds a popup whose tabs choose which box's prizes a table lists. initWithType first lays out
 * the fixed parts, then reloadData fetches the boxes, builds the tabs once and selects one. Each
 * change of tab goes through selectWithIndex, which stores the index and calls reloadData again to
 * fill the description and goods_. The table draws its rows from goods_ through the data source
 * methods at the end. A tab's index is also the index of its box in dataSource_, so the two lists
 * must keep the same order.
 */
#include "table/TreatureInfoLayer.h"

#include <algorithm>

#include "data/TreatureDataManager.h"
#include "data/TreatureInfoData.h"
#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scale9Sprite.h"
#include "table/TreatureGoodsCell.h"
#include "ui/KyControlButton.h"
#include "ui/KyMenuItemSprite.h"

namespace {

const engine::Color3B kTextColour{187, 165, 90};
const engine::Color3B kDarkColour{28, 28, 28};
constexpr const char* kDescription =
    "游戏结束时选“[color=ffee0022][size=30]要命[/size][/color]”，将生命值充入血槽中。"
    "当血槽充满时可以赢得以下奖品之一：";
constexpr float kTabHeight = 43;
constexpr float kTabMinWidth = 88;

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

bool sameText(const engine::String* a, const engine::String* b) {
  // A missing text equals nothing, not even another missing text, so a box without a hall or room
  // id is never matched.
  return a && b && a->isEqual(b);
}

}  // namespace

TreatureInfoLayer* TreatureInfoLayer::create(int hallType) {
  auto* layer = new TreatureInfoLayer();
  return engine::finishCreate(layer, layer->initWithType(hallType));
}

bool TreatureInfoLayer::initWithHallID(engine::String* hallID) {
  if (!engine::Layer::init()) return false;
  setHallID(hallID);
  return buildFrame();
}

bool TreatureInfoLayer::initWithType(int hallType) {
  if (!engine::Layer::init()) return false;
  // The order counts: reloadData uses the table that buildFrame creates and the type set just
  // before it.
  if (!buildFrame()) return false;
  setType(hallType);
  reloadData();
  return true;
}

bool TreatureInfoLayer::buildFrame() {
  const engine::Size visible = visibleSize();
  const float w = visible.width;
  const float h = visible.height;
  // Set before the table is created, since cellSizeForTable hands it to the table. It equals the
  // width of the table's view, so a row fills the view exactly.
  cellWidth_ = 0.84f * w;
  if (engine::LayerColor* dim = engine::LayerColor::create({0, 0, 0, 100}, w, h)) {
    addChild(dim, 0);
  }
  if (KyControlButton* catcher = KyControlButton::create(engine::Scale9Sprite::create())) {
    catcher->setPreferredSize(visible);
    catcher->setAnchorPoint({0, 0});
    catcher->setPosition(0, 0);
    // This button covers the whole screen, so a control added to the popup needs kControlPriority
    // to receive its touches ahead of it.
    catcher->setTouchPriority(kCatcherPriority);
    addChild(catcher, 0);
  }
  engine::Scale9Sprite* frame =
      engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1});
  if (frame) {
    frame->setContentSize({0.9f * w, h - 140});
    frame->setPosition(w / 2, h / 2 - 5);
    addChild(frame, 1);
  }
  engine::RichLabel* describe =
      engine::RichLabel::create(kDescription, "Arial", 22, {0.84f * w, 200});
  // The description is optional, and reloadData checks for it before setting its text.
  if (describe) {
    describe->setAnchorPoint({0, 1});
    describe->setPosition(0.08f * w, h - 100);
    describe->setFillColor(kTextColour);
    addChild(describe, 2);
    setDescribe(describe);
  }
  if (frame) {
    KyControlButton* close = KyControlButton::create(
        engine::Scale9Sprite::createWithSpriteFrameName("match_bt_close.png", {0, 0, 1, 1}));
    if (close) {
      close->setPreferredSize({73, 73});
      close->setPosition(0.95f * w, h - 80);
      close->setTouchPriority(kControlPriority);
      close->addTargetWithActionForControlEvents(this, &TreatureInfoLayer::closeOnClick,
                                                 engine::ControlEvent::kTouchUpInside);
      addChild(close, 3);
    }
  }
  if (engine::Scale9Sprite* panel =
          engine::Scale9Sprite::createWithSpriteFrameName("xuecao_jiesuan_fanshu.png")) {
    panel->setContentSize({0.85f * w, 210});
    panel->setPosition(w / 2, h / 2 - 45);
    addChild(panel, 2);
  }
  // The view is 190 high and a row 64, so just under three rows are visible at once.
  engine::TableView* table = engine::TableView::create(this, {0.84f * w, 190});
  // Unlike the decorations, the table is required: reloadData uses table_ without a check.
  if (!table) return false;
  table->setPosition(0.07f * w, 100);
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setTableDelegate(this);
  table->setTouchEnabled(true);
  table->setTouchPriority(kControlPriority);
  addChild(table, 3);
  setTable(table);
  return true;
}

void TreatureInfoLayer::reloadData() {
  // The boxes are fetched only while none are set, so a list given through setDataSource before
  // the first load is kept.
  if (!dataSource_)
    setDataSource(TreatureDataManager::sharedManager()->treatureInfosWithType(type_));
  if (!dataSource_ || dataSource_->count() == 0) return;
  // Tabs are built once, from the list present at the first load. Later calls only change what is
  // shown below them.
  if (!menu_) buildTabs();
  if (selectedIndex_ == -1) {
    // Selecting reloads again, with the index set.
    selectWithIndex(std::max(indexOfRoom(), 0));
    return;
  }
  auto* box = dynamic_cast<TreatureInfoData*>(dataSource_->objectAtIndex(selectedIndex_));
  if (!box) return;
  if (describe_) describe_->setString(box->getDescribe() ? box->getDescribe()->getCString() : "");
  // goods_ has to be replaced before the table reloads, because the table asks this layer for its
  // row count and cells from it.
  setGoods(box->getTreatures());
  table_->reloadData();
}

void TreatureInfoLayer::buildTabs() {
  auto* items = engine::Array::create();
  engine::Menu* menu = engine::Menu::create();
  for (engine::Ref* object : *dataSource_) {
    auto* box = dynamic_cast<TreatureInfoData*>(object);
    // An entry that is not a box or has no title still gets a tab, since leaving it out would
    // shift the later tabs against dataSource_.
    const char* title = box && box->getTitle() ? box->getTitle()->getCString() : "";
    if (engine::MenuItem* item = itemWithTitle(title)) {
      items->addObject(item);
      menu->addChild(item);
    }
  }
  // Done after the loop, when the menu holds all the tabs it has to line up.
  menu->alignItemsHorizontally();
  const engine::Size visible = visibleSize();
  menu->setPosition(visible.width / 2, visible.height - 57);
  menu->setTouchPriority(kControlPriority);
  addChild(menu, 2);
  setItems(items);
  setMenu(menu);
}

// Returns the first box whose hall and room ids both match, or -1 when either id is unset or no
// box fits. dataSource_ must be set, as it is not checked here.
int TreatureInfoLayer::indexOfRoom() const {
  if (!hallID_ || !roomID_) return -1;
  for (std::size_t i = 0; i < dataSource_->count(); ++i) {
    auto* box = dynamic_cast<TreatureInfoData*>(dataSource_->objectAtIndex(i));
    if (box && sameText(box->getHallID(), hallID_) && sameText(box->getRoomID(), roomID_)) {
      return int(i);
    }
  }
  return -1;
}

engine::MenuItem* TreatureInfoLayer::itemWithTitle(const char* title) {
  // Builds one look of a tab as a node of full tab height. Both looks get the same size, so the
  // caption stays in place when the tab changes between them.
  auto look = [title](const char* frame, float backgroundHeight, float y,
                      const engine::Color3B& colour, float width) -> engine::Node* {
    engine::Node* node = engine::Node::create();
    node->setContentSize({width, kTabHeight});
    if (engine::Scale9Sprite* background =
            engine::Scale9Sprite::createWithSpriteFrameName(frame, {44, 19, 1, 1})) {
      background->setContentSize({width, backgroundHeight});
      background->setAnchorPoint({0, 0});
      background->setPosition(0, y);
      node->addChild(background, 0);
    }
    if (engine::Label* caption = engine::Label::create(title ? title : "", "Arial", 22)) {
      caption->setColor(colour);
      caption->setPosition(width / 2, 21.5f);
      node->addChild(caption, 1);
    }
    return node;
  };
  // This label only measures the title and is not added to the tab. A title 60 wide needs 80 and
  // gets the minimum of 88; one 100 wide gets 120.
  engine::Label* measure = engine::Label::create(title ? title : "", "Arial", 22);
  const float width = std::max((measure ? measure->getContentSize().width : 0) + 20, kTabMinWidth);
  // The normal background is 38 high and raised by 3, so it ends 2 below the top of the tab, while
  // the selected one fills all 43.
  engine::Node* normal = look("shop_bt02.png", 38, 3, kDarkColour, width);
  engine::Node* selected = look("shop_bt03.png", kTabHeight, 0, kTextColour, width);
  return KyMenuItemSprite::create(normal, selected, this,
                                  engine::menuSelector(&TreatureInfoLayer::itemOnClick));
}

void TreatureInfoLayer::selectWithRoom(const char* hallID, const char* roomID) {
  // The ids are stored even when no boxes are loaded yet, so that the first reloadData can open
  // this room's tab. With boxes loaded, an unknown room leaves the current tab selected.
  setHallID(hallID ? engine::String::create(hallID) : nullptr);
  setRoomID(roomID ? engine::String::create(roomID) : nullptr);
  if (!dataSource_) return;
  const int index = indexOfRoom();
  if (index >= 0) selectWithIndex(index);
}

// Ignores an index outside the tabs, and any call made before the tabs exist.
void TreatureInfoLayer::selectWithIndex(int index) {
  if (!items_ || index < 0 || index >= int(items_->count())) return;
  auto* item = dynamic_cast<engine::MenuItem*>(items_->objectAtIndex(index));
  // Done before the test for the same index, so that a tap on the current tab leaves it in its
  // selected look.
  if (item) item->selected();
  if (index == selectedIndex_) return;
  if (selectedIndex_ >= 0) {
    auto* previous = dynamic_cast<engine::MenuItem*>(items_->objectAtIndex(selectedIndex_));
    if (previous) previous->unselected();
  }
  // Stored only after the previous tab was unselected, which needs the old index, and before
  // reloadData, which would otherwise find -1 on the first selection and call back here without
  // end.
  selectedIndex_ = index;
  reloadData();
}

void TreatureInfoLayer::itemOnClick(engine::Ref* sender) {
  if (!items_) return;
  for (std::size_t i = 0; i < items_->count(); ++i) {
    // The menu item is recognised by address, and its position in items_ is the index to select.
    if (items_->objectAtIndex(i) == sender) {
      selectWithIndex(int(i));
      return;
    }
  }
}

void TreatureInfoLayer::closeOnClick(engine::Ref*, engine::ControlEvent) {
  // Removal can release the last reference to this layer, so no member may be used after this
  // call.
  removeFromParent();
}

engine::Size TreatureInfoLayer::cellSizeForTable(engine::TableView*) {
  return {cellWidth_, cellHeight_};
}

unsigned TreatureInfoLayer::numberOfCellsInTableView(engine::TableView*) {
  const unsigned count = goods_ ? unsigned(goods_->count()) : 0;
  // Rounds up to whole rows of two: 5 prizes need 3 rows, 4 need 2 and none need 0. Before the
  // first load goods_ is null and the table is empty.
  return (count + 1) / 2;
}

engine::TableViewCell* TreatureInfoLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  // A cell that scrolled out of view is reused when the table offers one; the cast also gives null
  // when there is none, and a new cell is made.
  auto* cell = dynamic_cast<TreatureGoodsCell*>(table->dequeueCell());
  if (!cell) cell = TreatureGoodsCell::create(cellWidth_, cellHeight_);
  if (!cell || !goods_) return cell;
  // Row 2 shows prizes 4 and 5. With only 5 prizes, index 5 is past the end, so the right prize is
  // null and resetData hides whatever a reused cell showed there.
  const std::size_t left = 2 * std::size_t(idx);
  auto* first =
      left < goods_->count() ? dynamic_cast<ItemData*>(goods_->objectAtIndex(left)) : nullptr;
  // A row without its left prize stays as it was.
  if (!first) return cell;
  auto* second = left + 1 < goods_->count()
                     ? dynamic_cast<ItemData*>(goods_->objectAtIndex(left + 1))
                     : nullptr;
  cell->resetData(first, second);
  return cell;
}

void TreatureInfoLayer::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}
