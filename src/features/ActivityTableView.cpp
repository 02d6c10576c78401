/*
 * Feeds a table view with activity rows and remembers by id which of them were expanded. The table
 * calls back for count, size and cell; size and cell both ask isExpanded, which keeps a row's
 * reserved height equal to its drawn one. A touch records the id, reloads the table and then sets
 * a scroll offset worked out from the new layout.
 */
#include "features/ActivityTableView.h"

#include <algorithm>

ActivityTableView* ActivityTableView::create(const engine::Size& size) {
  auto* view = new ActivityTableView();
  return engine::finishCreate(view, view->initWithSize(size));
}

ActivityTableView::~ActivityTableView() {
  // The table is also a child node and can outlive this body, so its raw pointers back to this
  // object are cleared before the reference is dropped.
  if (table_) {
    table_->setDataSource(nullptr);
    table_->setTableDelegate(nullptr);
  }
  setTable(nullptr);
  setActivitys(nullptr);
  engine::assignRetained(showMoreCells_, static_cast<engine::Array*>(nullptr));
}

bool ActivityTableView::initWithSize(const engine::Size& size) {
  if (!engine::Layer::init()) return false;
  setContentSize(size);
  // Made before the table, which calls back into this object on reload; tableCellTouched later
  // adds to the array without a null check.
  engine::assignRetained(showMoreCells_, engine::Array::create());
  engine::TableView* table = engine::TableView::create(this, {size.width, size.height - kTopStrip});
  if (!table) return false;
  table->setDirection(engine::ScrollViewDirection::kVertical);
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setTableDelegate(this);
  table->setPosition(0, 0);
  table->setTouchPriority(kInitialTouchPriority);
  setTable(table);
  addChild(table, 1);
  table->reloadData();
  return true;
}

void ActivityTableView::reloadData() {
  if (table_) table_->reloadData();
}

// Compares the text and not the pointer, because tableCellTouched stores a fresh copy of the id. A
// replaced list therefore keeps its expanded rows as long as the ids match.
bool ActivityTableView::isExpanded(const engine::String* id) const {
  if (!id || !showMoreCells_) return false;
  for (std::size_t i = 0; i < showMoreCells_->count(); ++i) {
    auto* known = engine::as<engine::String>(showMoreCells_->objectAtIndex(i));
    if (known && known->getString() == id->getString()) return true;
  }
  return false;
}

unsigned ActivityTableView::numberOfCellsInTableView(engine::TableView*) {
  return activitys_ ? unsigned(activitys_->count()) : 0;
}

engine::Size ActivityTableView::tableCellSizeForIndex(engine::TableView* table, unsigned idx) {
  const float width = table->getViewSize().width;
  ActivityData* entry = nullptr;
  if (activitys_ && idx < activitys_->count()) {
    entry = engine::as<ActivityData>(activitys_->objectAtIndex(idx));
  }
  if (!entry) return {width, kPlainRowHeight};
  return {width, isExpanded(entry->getID()) ? entry->maxHeight(width) : entry->minHeight(width)};
}

engine::TableViewCell* ActivityTableView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<ActivityTableCell>(table->dequeueCell());
  if (!cell) {
    cell = ActivityTableCell::create(table->getViewSize().width, kPlainRowHeight);
    if (!cell) return nullptr;
    // Reused cells keep the delegate they were created with, so the view's delegate has to be set
    // before its first rows are made.
    cell->setDelegate(delegate_);
  }
  if (activitys_ && idx < activitys_->count()) {
    if (auto* entry = engine::as<ActivityData>(activitys_->objectAtIndex(idx))) {
      cell->resetData(entry, isExpanded(entry->getID()));
    }
  }
  return cell;
}

// With view 400, row y 300, height 200 and offset -50, the row's top lies at 450, so the result is
// 400 - 500 = -100. With content 900 and offset -200 the top is at 300 and -200 stays, being
// within [-500, 0]. Content 250 high with its rows in view gives 150. The d < 0 test also keeps
// the bounds of std::clamp in order.
float ActivityTableView::expandedOffset(float viewHeight, float contentHeight, float rowY,
                                        float rowHeight, float offsetY) {
  if (rowY + rowHeight + offsetY > viewHeight) return viewHeight - (rowY + rowHeight);
  const float d = viewHeight - contentHeight;
  if (d < 0) return std::clamp(offsetY, d, 0.0f);
  return d;
}

void ActivityTableView::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
  auto* row = engine::as<ActivityTableCell>(cell);
  ActivityData* entry = row ? row->getData() : nullptr;
  // A row without a short text already shows its full one, so there is nothing to expand. The last
  // test keeps an id from being stored twice.
  if (!entry || !entry->getID() || !entry->getDescribe() ||
      entry->getDescribe()->getString().empty() || isExpanded(entry->getID())) {
    return;
  }
  // Index and offset are read before the reload, which may recycle the cell and move the content;
  // the row's position and height are read after it, when the expanded height counts.
  const unsigned index = cell->getIdx();
  showMoreCells_->addObject(engine::String::create(entry->getID()->getString()));
  const engine::Vec2 before = table->getContentOffset();
  table->reloadData();
  const float rowY = table->offsetFromIndex(index).y;
  const float rowHeight = tableCellSizeForIndex(table, index).height;
  const float y = expandedOffset(table->getViewSize().height, table->getContentSize().height, rowY,
                                 rowHeight, before.y);
  table->setContentOffset({before.x, y}, false);
}
