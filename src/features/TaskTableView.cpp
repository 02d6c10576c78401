/*
 * Feeds a vertical table with task cards. The owner sets the delegate, then the tasks, then calls
 * reloadData(); the table asks back for the row count, the slot sizes and the cards.
 */
#include "features/TaskTableView.h"

TaskTableView* TaskTableView::create(const engine::Size& size) {
  auto* view = new TaskTableView();
  return engine::finishCreate(view, view->initWithSize(size));
}

TaskTableView::~TaskTableView() {
  // The table is still a child and outlives this destructor body, so its pointer back to this
  // object is cut first.
  if (table_) table_->setDataSource(nullptr);
  setTable(nullptr);
  setTasks(nullptr);
  delegate_ = nullptr;
}

bool TaskTableView::initWithSize(const engine::Size& size) {
  if (!engine::Layer::init()) return false;
  setContentSize(size);
  engine::TableView* table = engine::TableView::create(this, size);
  if (!table) return false;
  table->setDirection(engine::ScrollViewDirection::kVertical);
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  setTable(table);
  addChild(table, 1);
  table->reloadData();
  return true;
}

void TaskTableView::reloadData() {
  if (table_) table_->reloadData();
}

unsigned TaskTableView::numberOfCellsInTableView(engine::TableView*) {
  return tasks_ ? unsigned(tasks_->count()) : 0;
}

engine::Size TaskTableView::tableCellSizeForIndex(engine::TableView* table, unsigned idx) {
  return {table->getViewSize().width, idx == 0 ? kFirstRowHeight : kRowHeight};
}

engine::TableViewCell* TaskTableView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<TaskTableCell>(table->dequeueCell());
  if (!cell) {
    // Made at the common row height even for row 0, so a card can be reused in any slot.
    cell = TaskTableCell::create(table->getViewSize().width, kRowHeight);
    if (!cell) return nullptr;
    // Given only when a card is made; a delegate set later does not reach existing cards.
    cell->setDelegate(delegate_);
  }
  if (tasks_ && idx < tasks_->count()) {
    if (auto* task = engine::as<TaskData>(tasks_->objectAtIndex(idx))) cell->resetData(task);
  }
  return cell;
}
