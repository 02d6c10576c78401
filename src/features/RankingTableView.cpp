/*
 * Wraps a vertical table and acts as its data source, turning each entry of rankings_ into a
 * reusable cell. Setting the rankings does not redraw anything, so a caller follows setRankings
 * with reloadData.
 */
#include "features/RankingTableView.h"

#include "data/RankingData.h"
#include "features/RankingTableCell.h"

RankingTableView* RankingTableView::create(const engine::Size& size) {
  auto* view = new RankingTableView();
  return engine::finishCreate(view, view->initWithSize(size));
}

bool RankingTableView::initWithSize(const engine::Size& size) {
  if (!engine::Layer::init()) return false;
  setContentSize(size);
  setTable(engine::TableView::create(this, size));
  // Without a table the whole layer fails to initialise.
  if (!table_) return false;
  table_->setDirection(engine::ScrollViewDirection::kVertical);
  table_->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  addChild(table_);
  return true;
}

void RankingTableView::reloadData() {
  if (table_) table_->reloadData();
}

engine::Size RankingTableView::cellSizeForTable(engine::TableView* table) {
  return {table->getViewSize().width, RankingTableCell::kHeight};
}

unsigned RankingTableView::numberOfCellsInTableView(engine::TableView*) {
  // No rankings yet means zero rows, so the table can ask before any are set.
  return rankings_ ? unsigned(rankings_->count()) : 0;
}

engine::TableViewCell* RankingTableView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<RankingTableCell>(table->dequeueCell());
  if (!cell) cell = RankingTableCell::create(table->getViewSize().width);
  if (!cell) return nullptr;
  if (rankings_ && idx < rankings_->count()) {
    // Reused cells get their record here too, or they would keep showing an earlier row.
    cell->resetData(engine::as<RankingData>(rankings_->objectAtIndex(idx)));
  }
  return cell;
}
