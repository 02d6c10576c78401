/*
 * Switches one content area between a table and the web view. A tap goes through itemOnClick and
 * selectWithIndex to reloadData, which fetches the sections if there are none yet, builds the tabs
 * once and hands the selected section to showSection. That method decides by the section's address
 * whether the table gets new rows or a page is opened. The layer is also the table's data source,
 * and its callbacks read the rows from tableDataSource_.
 */
#include "features/HelpTabLayer.h"

#include "data/HelpDataManager.h"
#include "data/PointHelpList.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Scale9Sprite.h"
#include "features/FeatureScreen.h"
#include "ui/KyMenuItemSprite.h"

namespace {

engine::Size visibleSize() {
  return engine::Director::getInstance()->getVisibleSize();
}

// Without a GL view the visible height stands in, which makes the scale in webRect 1.
float frameHeight() {
  engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
  return view ? view->getFrameSize().height : visibleSize().height;
}

bool hasText(const engine::String* text) {
  return text && !text->getString().empty();
}

}  // namespace

HelpTabLayer* HelpTabLayer::create() {
  auto* layer = new HelpTabLayer();
  return engine::finishCreate(layer, layer->init());
}

HelpTabLayer::~HelpTabLayer() {
  // As a child of this layer the table can outlive this body, so it must stop asking the layer for
  // rows first.
  if (table_) table_->setDataSource(nullptr);
  setMenu(nullptr);
  setItems(nullptr);
  setTable(nullptr);
  setTableDataSource(nullptr);
  setDataSource(nullptr);
}

// The height gives one scale for both axes. For a visible size of 1000 × 640 on 1280 pixels, s is
// 2 and the margin 50, so the result is x 100, y 220, width 1800 and height 1010. The 110 is the
// gap above the list: 640 − 25 − 505.
engine::Rect HelpTabLayer::webRect(const engine::Size& visible, float frameHeight) {
  const double margin = FeatureScreen::sideMargin(visible.width);
  const double s = double(frameHeight) / visible.height;
  return {float(margin * s), float(110 * s), float((visible.width - 2 * margin) * s),
          float((visible.height - 135) * s)};
}

bool HelpTabLayer::init() {
  if (!engine::Layer::init()) return false;
  const engine::Size visible = visibleSize();
  const float margin = float(FeatureScreen::sideMargin(visible.width));
  listWidth_ = float(visible.width - 2 * FeatureScreen::sideMargin(visible.width));
  const float contentHeight = visible.height - 135;

  if (auto* frame =
          engine::Scale9Sprite::createWithSpriteFrameName("frame_03.png", {15, 15, 1, 1})) {
    // Being 10 larger each way and starting at y 20 rather than 25, the frame shows a border of 5
    // points around the list.
    frame->setContentSize({listWidth_ + 10, contentHeight + 10});
    frame->setAnchorPoint({0.5f, 0});
    frame->setPosition(visible.width / 2, 20);
    addChild(frame, 1);
  }
  setTable(engine::TableView::create(this, {listWidth_, contentHeight}));
  if (table_) {
    table_->setDirection(engine::ScrollViewDirection::kVertical);
    table_->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
    table_->setTableDelegate(this);
    table_->setPosition(margin, 25);
    table_->setTouchPriority(kTableTouchPriority);
    addChild(table_, 3);
  }
  return true;
}

void HelpTabLayer::reloadData() {
  // A list set from outside beforehand is kept; only a missing or empty one is fetched.
  if (!dataSource_ || dataSource_->count() == 0) {
    setDataSource(HelpDataManager::sharedManager()->getHelpList());
  }
  // With no sections nothing is built, so a later call can start afresh.
  if (!dataSource_ || dataSource_->count() == 0) return;
  if (!menu_) buildTabMenu();
  // A preselected section beyond the list opens the first one.
  if (selectedIndex_ < 0 || std::size_t(selectedIndex_) >= dataSource_->count()) {
    // Going back to −1 makes section 0 count as a move, so selectWithIndex marks its tab and calls
    // reloadData again, this time with a valid index.
    selectedIndex_ = -1;
    selectWithIndex(0);
    return;
  }
  showSection(dataSource_->objectAtIndex(selectedIndex_));
}

void HelpTabLayer::buildTabMenu() {
  const engine::Size visible = visibleSize();
  setItems(engine::Array::create());
  engine::Menu* menu = engine::Menu::create();
  for (std::size_t i = 0; i < dataSource_->count(); ++i) {
    auto* section = engine::as<PointHelpList>(dataSource_->objectAtIndex(i));
    engine::String* name = section ? section->getName() : nullptr;
    KyMenuItemSprite* item =
        FeatureScreen::createTabItem(hasText(name) ? name->getCString() : " ", this,
                                     engine::menuSelector(&HelpTabLayer::itemOnClick));
    if (!item) continue;
    FeatureScreen::setTabSelected(item, int(i) == selectedIndex_);
    items_->addObject(item);
    menu->addChild(item);
  }
  menu->alignItemsHorizontally();
  menu->setPosition(visible.width / 2, visible.height - 87);
  menu->setTouchPriority(kMenuTouchPriority);
  setMenu(menu);
  addChild(menu, 2);
}

void HelpTabLayer::showSection(engine::Ref* object) {
  auto* section = engine::as<PointHelpList>(object);
  engine::String* url = section ? section->getURL() : nullptr;
  // Comes before the branch, so a page is also taken away when the next section opens another
  // page.
  FeatureScreen::removeWebView();
  if (!hasText(url)) {
    if (table_) {
      table_->setVisible(true);
      engine::Array* entries = section ? section->getList() : nullptr;
      // Compared before the setter replaces the old pointer. A section with a page leaves
      // tableDataSource_ alone, so going from a list to a page and back to that list doesn't count
      // as a change and causes no jump to the top.
      const bool changed = entries != tableDataSource_;
      setTableDataSource(entries);
      table_->reloadData();
      if (changed) FeatureScreen::scrollToTop(table_);
    }
    return;
  }
  if (table_) table_->setVisible(false);
  const engine::Rect rect = webRect(visibleSize(), frameHeight());
  FeatureScreen::showWebView(url->getCString(), rect.origin.x, rect.origin.y, rect.size.width,
                             rect.size.height);
}

void HelpTabLayer::selectWithIndex(int index) {
  // Reloads only when the helper reports a move, as a reload would take down the page on show and
  // open it again.
  if (FeatureScreen::moveTabSelection(items_, selectedIndex_, index)) reloadData();
}

void HelpTabLayer::itemOnClick(engine::Ref* sender) {
  selectWithIndex(FeatureScreen::tabIndexOf(items_, sender));
}

engine::Size HelpTabLayer::tableCellSizeForIndex(engine::TableView*, unsigned idx) {
  PointHelpData* entry = nullptr;
  if (tableDataSource_ && idx < tableDataSource_->count()) {
    entry = engine::as<PointHelpData>(tableDataSource_->objectAtIndex(idx));
  }
  // Only an entry with an example hand gets the tall row of 180; others, a missing entry included,
  // get 108.
  return {listWidth_, entry && entry->getHandTiles() ? kRowHeight : kShortRowHeight};
}

unsigned HelpTabLayer::numberOfCellsInTableView(engine::TableView*) {
  return tableDataSource_ ? unsigned(tableDataSource_->count()) : 0;
}

engine::TableViewCell* HelpTabLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<PointHelpCell>(table->dequeueCell());
  // Cells are made for the tall row whatever the entry, since a reused one may serve either kind
  // next.
  if (!cell) cell = PointHelpCell::create(listWidth_, kRowHeight);
  if (cell && tableDataSource_ && idx < tableDataSource_->count()) {
    cell->resetData(engine::as<PointHelpData>(tableDataSource_->objectAtIndex(idx)));
  }
  return cell;
}
