/*
 * Feeds a vertical table view from achievements_, acting as its data source. The owner sets the
 * delegate and the list and then calls reloadData; the table asks this class for the row count,
 * the row sizes and the cells. The delegate has to be set before the first cards are made, since a
 * card is given it only when it is created.
 */
#include "features/AchievementTableView.h"

#include "data/AchievementData.h"
#include "features/AchievementTableCell.h"
#include "features/FeatureScreen.h"

AchievementTableView* AchievementTableView::create(const engine::Size& size) {
  auto* view = new AchievementTableView();
  return engine::finishCreate(view, view->initWithSize(size));
}

bool AchievementTableView::initWithSize(const engine::Size& size) {
  if (!engine::Layer::init()) return false;
  setContentSize(size);
  setTable(engine::TableView::create(this, size));
  if (!table_) return false;
  table_->setDirection(engine::ScrollViewDirection::kVertical);
  table_->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table_->setTouchPriority(10);
  addChild(table_, 1);
  return true;
}

void AchievementTableView::reloadData() {
  if (!table_) return;
  table_->reloadData();
  // The table keeps its offset across loads; a list that arrives after the
  // empty first load would otherwise open at its end.
  FeatureScreen::scrollToTop(table_);
}

engine::Size AchievementTableView::tableCellSizeForIndex(engine::TableView* table, unsigned idx) {
  return {table->getViewSize().width, idx == 0 ? kFirstRowHeight : kRowHeight};
}

unsigned AchievementTableView::numberOfCellsInTableView(engine::TableView*) {
  // No list yet counts as an empty one, so the table can load before any data arrives.
  return achievements_ ? unsigned(achievements_->count()) : 0;
}

engine::TableViewCell* AchievementTableView::tableCellAtIndex(engine::TableView* table,
                                                              unsigned idx) {
  auto* cell = engine::as<AchievementTableCell>(table->dequeueCell());
  if (!cell) {
    // Built at kRowHeight for row 0 too, so a recycled card fits any row.
    cell = AchievementTableCell::create(table->getViewSize().width, kRowHeight);
    if (!cell) return nullptr;
    cell->setDelegate(delegate_);
  }
  if (achievements_ && idx < achievements_->count()) {
    if (auto* data = engine::as<AchievementData>(achievements_->objectAtIndex(idx))) {
      cell->resetData(data);
    }
  }
  return cell;
}
