/*
 * Shows an array of fans as a scrolling list, with the object acting as both data source and
 * delegate of its own table view. init fixes the row size and places the view; afterwards the
 * table asks for the row count, the size and the cells, which are read from the current data
 * source. Without a data source the list is empty.
 */
#include "table/SettlementTableView.h"

#include "engine/scene/Scale9Sprite.h"
#include "table/SettlementCell.h"

SettlementTableView* SettlementTableView::create(const engine::Size& size) {
  auto* list = new SettlementTableView();
  return engine::finishCreate(list, list->init(size));
}

bool SettlementTableView::init(const engine::Size& size) {
  if (!engine::Layer::init()) return false;
  size_ = size;
  // For a list 430 wide the text area is 400 and a row 800. The view then starts at x -385, so the
  // right half of a row covers 15 to 415.
  const float rowWidth = 2 * (size.width - 30);
  cellSize_ = {rowWidth, kRowHeight};
  if (engine::Scale9Sprite* backing =
          engine::Scale9Sprite::createWithSpriteFrameName("suanfan_bg.png")) {
    backing->setContentSize(size);
    backing->setAnchorPoint({0, 1});
    backing->setPosition(0, 0);
    addChild(backing, 0, 0);
  }
  engine::TableView* view = engine::TableView::create(this, {rowWidth, size.height - 20});
  if (!view) return false;
  view->setDirection(engine::ScrollViewDirection::kVertical);
  // Together with the height less 20 this leaves 10 points free above and below.
  view->setPosition(15 - (size.width - 30), 10 - size.height);
  view->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  view->setTableDelegate(this);
  addChild(view, 1);
  setTableView(view);
  return true;
}

void SettlementTableView::tableCellTouched(engine::TableView*, engine::TableViewCell*) {}

engine::TableViewCell* SettlementTableView::tableCellAtIndex(engine::TableView* table,
                                                             unsigned idx) {
  auto* cell = dynamic_cast<SettlementCell*>(table->dequeueCell());
  if (!cell) cell = SettlementCell::create(cellSize_);
  if (!cell) return nullptr;
  // Stays null for an index past the end or an object of another type. resetData is called even
  // then, because a dequeued cell may have served another row.
  PointTypeBase* fan = nullptr;
  if (dataSource_ && idx < dataSource_->count()) {
    fan = dynamic_cast<PointTypeBase*>(dataSource_->objectAtIndex(idx));
  }
  cell->resetData(fan, int(idx));
  return cell;
}

unsigned SettlementTableView::numberOfCellsInTableView(engine::TableView*) {
  return dataSource_ ? unsigned(dataSource_->count()) : 0;
}

engine::Size SettlementTableView::cellSizeForTable(engine::TableView*) {
  return cellSize_;
}

void SettlementTableView::scrollViewDidScroll(engine::ScrollView*) {}

void SettlementTableView::scrollViewDidZoom(engine::ScrollView*) {}
