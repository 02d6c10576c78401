/*
 * Lays out rows from a data source along one axis and keeps cells just for the rows that meet the
 * view. Measuring fills the start and length of each row, and positions, visibility and hit tests
 * are all worked out from those numbers, so they must be fresh before cells are shown. Scrolling
 * and reloading end in the same update pass, which recycles rows that left and asks the data
 * source for rows that came in. A cell is either shown, and listed by its row index, or waiting in
 * the free list with a reference held by the table.
 */
#include "engine/scene/TableView.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace engine {

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize,
                             Node* container) {
  auto* table = new TableView();
  if (!table->initWithViewSize(viewSize, container)) return finishCreate(table, false);
  table->dataSource_ = dataSource;
  // The base version is called because the override would reload here, and the next line does
  // that.
  table->ScrollView::setDirection(ScrollViewDirection::kVertical);
  table->reloadData();
  return finishCreate(table, true);
}

TableView::~TableView() {
  // These are the references taken in `recycle`.
  for (TableViewCell* cell : free_) cell->release();
}

void TableView::setTableDelegate(TableViewDelegate* delegate) {
  tableDelegate_ = delegate;
  setDelegate(delegate);
}

void TableView::setVerticalFillOrder(TableViewFillOrder order) {
  if (order == fillOrder_) return;
  fillOrder_ = order;
  reloadData();
}

void TableView::setDirection(ScrollViewDirection direction) {
  ScrollView::setDirection(direction);
  // The old offset means nothing along the new axis, so the next load goes back to the start of
  // the list.
  loadedOnce_ = false;
  reloadData();
}

// Heights 30, 50 and 20 give starts 0, 30 and 80 and a total of 100. Negative lengths count as 0,
// so starts never decrease.
void TableView::measureRows() {
  starts_.clear();
  lengths_.clear();
  total_ = 0;
  unsigned count = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
  for (unsigned i = 0; i < count; ++i) {
    Size size = dataSource_->tableCellSizeForIndex(this, i);
    float length = std::max(0.0f, isVertical() ? size.height : size.width);
    starts_.push_back(total_);
    lengths_.push_back(length);
    total_ += length;
  }
  const Size& view = getViewSize();
  ScrollView::setContentSize(isVertical() ? Size(view.width, total_) : Size(total_, view.height));
}

// With heights 30, 50 and 20, top-down row 0 sits at 100 − 0 − 30 = 70 and row 2 at 100 − 80 − 20
// = 0; bottom-up they sit at 0 and 80.
Vec2 TableView::offsetFromIndex(unsigned idx) const {
  if (idx >= starts_.size()) return {};
  if (!isVertical()) return {starts_[idx], 0};
  if (fillOrder_ == TableViewFillOrder::kBottomUp) return {0, starts_[idx]};
  return {0, total_ - starts_[idx] - lengths_[idx]};
}

void TableView::reloadData() {
  dropTouchedCell();
  // Walks a copy, since `recycle` calls out to the delegate, which may change the map.
  for (auto& [idx, cell] : std::map<unsigned, TableViewCell*>(used_)) recycle(cell);
  used_.clear();
  measureRows();
  Vec2 offset = getContentOffset();
  if (!loadedOnce_) {
    // The visible span starts at minus the offset, so the smallest offset shows the highest part
    // of the container.
    offset = isVertical() ? Vec2(0, minContainerOffset().y) : Vec2(0, 0);
    loadedOnce_ = true;
  }
  ScrollView::setContentOffset(clampedOffset(offset), false);
  updateVisibleCells();
}

void TableView::setViewSize(const Size& size) {
  ScrollView::setViewSize(size);
  if (!getContainer()) return;
  for (auto& [idx, cell] : std::map<unsigned, TableViewCell*>(used_)) recycle(cell);
  used_.clear();
  measureRows();
  ScrollView::setContentOffset(clampedOffset(getContentOffset()), false);
  updateVisibleCells();
}

void TableView::onOffsetChanged() {
  updateVisibleCells();
}

void TableView::recycle(TableViewCell* cell) {
  // The delegate hears of it while the cell is still in place and not yet reset.
  if (tableDelegate_) tableDelegate_->tableCellWillRecycle(this, cell);
  if (cell == touchedCell_) dropTouchedCell();
  // Retained before the removal, because the parent's reference may be the last one.
  cell->retain();
  free_.push_back(cell);
  cell->removeFromParentAndCleanup(false);
  cell->reset();
}

TableViewCell* TableView::dequeueCell(const std::string& identifier) {
  auto found = std::find_if(free_.begin(), free_.end(), [&](TableViewCell* cell) {
    return identifier.empty() || cell->getReuseIdentifier() == identifier;
  });
  if (found == free_.end()) return nullptr;
  TableViewCell* cell = *found;
  free_.erase(found);
  // Passes the reference taken in `recycle` to the autorelease pool, so the caller must add or
  // retain the cell before the pool drains.
  cell->autorelease();
  return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
  auto found = used_.find(idx);
  return found == used_.end() ? nullptr : found->second;
}

void TableView::showCell(unsigned idx) {
  TableViewCell* cell = dataSource_ ? dataSource_->tableCellAtIndex(this, idx) : nullptr;
  // A row without a cell stays out of `used_`, so later updates ask for it again while it is
  // visible.
  if (!cell) return;
  cell->setIdx(idx);
  cell->setAnchorPoint({0, 0});
  cell->ignoreAnchorPointForPosition(false);
  cell->setPosition(offsetFromIndex(idx));
  if (cell->getParent() != getContainer()) {
    if (cell->getParent()) cell->removeFromParentAndCleanup(false);
    getContainer()->addChild(cell);
  }
  used_[idx] = cell;
}

// Replaces the cell but keeps the measured length; a row whose size changed needs `reloadData`.
void TableView::updateCellAtIndex(unsigned idx) {
  if (idx >= starts_.size()) return;
  if (TableViewCell* old = cellAtIndex(idx)) {
    used_.erase(idx);
    recycle(old);
  }
  showCell(idx);
}

void TableView::updateVisibleCells() {
  // Callbacks below may scroll the table and come back here; the nested call returns at once.
  if (updating_ || !getContainer()) return;
  updating_ = true;
  // The view's span in container space, along the axis.
  Vec2 offset = getContentOffset();
  const Size& view = getViewSize();
  float low = isVertical() ? -offset.y : -offset.x;
  float high = low + (isVertical() ? view.height : view.width);
  auto visible = [&](unsigned idx) {
    Vec2 origin = offsetFromIndex(idx);
    float start = isVertical() ? origin.y : origin.x;
    // Strict on both sides, so a row that merely touches an edge is out. For a span of 40 to 100,
    // a row at 20 to 70 is shown and one at 0 to 20 is not.
    return start < high && start + lengths_[idx] > low;
  };
  // Rows that left go first, so their cells can be dequeued for the new rows in the same pass. The
  // range check must precede `visible`, which indexes `lengths_`.
  for (auto& [idx, cell] : std::map<unsigned, TableViewCell*>(used_)) {
    if (idx >= starts_.size() || !visible(idx)) {
      used_.erase(idx);
      recycle(cell);
    }
  }
  for (unsigned idx = 0; idx < starts_.size(); ++idx) {
    if (visible(idx) && !used_.count(idx)) showCell(idx);
  }
  updating_ = false;
}

// Tests the row's full extent across the view, not the cell's own size.
TableViewCell* TableView::cellAtPoint(Vec2 point) const {
  for (const auto& [idx, cell] : used_) {
    Vec2 origin = offsetFromIndex(idx);
    Size size = isVertical() ? Size(getViewSize().width, lengths_[idx])
                             : Size(lengths_[idx], getViewSize().height);
    if (Rect(origin, size).containsPoint(point)) return cell;
  }
  return nullptr;
}

void TableView::dropTouchedCell() {
  TableViewCell* cell = touchedCell_;
  // Cleared before the callback, so a delegate that reloads the table does not cause a second
  // unhighlight.
  touchedCell_ = nullptr;
  if (cell && tableDelegate_) tableDelegate_->tableCellUnhighlight(this, cell);
}

bool TableView::onTouchBegan(Touch* touch) {
  if (!ScrollView::onTouchBegan(touch)) return false;
  if (getTouchCount() > 1) {
    dropTouchedCell();
    return true;
  }
  touchedCell_ = cellAtPoint(getContainer()->convertToNodeSpace(touch->getLocation()));
  if (touchedCell_ && tableDelegate_) tableDelegate_->tableCellHighlight(this, touchedCell_);
  return true;
}

void TableView::onTouchMoved(Touch* touch) {
  ScrollView::onTouchMoved(touch);
  if (touchedCell_ && isTouchMoved()) dropTouchedCell();
}

void TableView::onTouchEnded(Touch* touch) {
  TableViewCell* touched = isTouchMoved() ? nullptr : touchedCell_;
  // Keeps the cell alive through the unhighlight callback and the base class's handling, until it
  // has been reported touched.
  RefPtr<TableViewCell> keep(touched);
  dropTouchedCell();
  ScrollView::onTouchEnded(touch);
  if (touched && tableDelegate_) tableDelegate_->tableCellTouched(this, touched);
}

void TableView::onTouchCancelled(Touch* touch) {
  dropTouchedCell();
  ScrollView::onTouchCancelled(touch);
}

}  // namespace engine
