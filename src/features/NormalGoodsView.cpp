/*
 * Shows an array of goods in a table and passes a row's purchase on. The view serves the table as
 * data source and delegate and is also the delegate of the cells it hands out, so a press travels
 * from cell to view to delegate_. setDataSource only swaps the array; the table has to be reloaded
 * afterwards for the rows to follow.
 */
#include "features/NormalGoodsView.h"

NormalGoodsView* NormalGoodsView::create(int width, int height) {
  auto* view = new NormalGoodsView();
  return engine::finishCreate(view, view->initWithSize(width, height));
}

NormalGoodsView::~NormalGoodsView() {
  clearProperties();
}

void NormalGoodsView::clearProperties() {
  // A table retained elsewhere could outlive the view, so its links back are cut before it is let
  // go.
  if (tableView_) {
    tableView_->setDataSource(nullptr);
    tableView_->setTableDelegate(nullptr);
  }
  setTableView(nullptr);
  setDataSource(nullptr);
  delegate_ = nullptr;
}

bool NormalGoodsView::initWithSize(int width, int height) {
  if (!engine::Layer::init()) return false;
  // Also drops dataSource_ and delegate_, so both have to be set after this call; the reloadData
  // below therefore finds 0 rows.
  clearProperties();
  width_ = width;
  height_ = height;
  engine::TableView* table = engine::TableView::create(this, {float(width), float(height)});
  if (!table) return false;
  table->setTableDelegate(this);
  table->setDirection(engine::ScrollViewDirection::kVertical);
  table->setVerticalFillOrder(engine::TableViewFillOrder::kTopDown);
  table->setPosition(5, float(-height - 5));
  setTableView(table);
  addChild(table, 1);
  table->reloadData();
  return true;
}

engine::Size NormalGoodsView::tableCellSizeForIndex(engine::TableView*, unsigned) {
  // Integer division: a height of 400 gives slots of 133.
  return {float(width_), float(height_ / 3)};
}

unsigned NormalGoodsView::numberOfCellsInTableView(engine::TableView*) {
  return dataSource_ ? unsigned(dataSource_->count()) : 0;
}

engine::TableViewCell* NormalGoodsView::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  auto* cell = engine::as<GoodsCell>(table->dequeueCell());
  if (!cell) cell = GoodsCell::create(width_, height_ / 5);
  if (!cell) return nullptr;
  cell->setDelegate(this);
  auto* goods = dataSource_ && idx < dataSource_->count()
                    ? engine::as<GoodsData>(dataSource_->objectAtIndex(idx))
                    : nullptr;
  if (goods) cell->resetData(goods, PriceBtnStatus(goods->btnStatus()));
  return cell;
}

void NormalGoodsView::goodsCellDidSelectedWithData(GoodsCell*, GoodsData* goods) {
  if (delegate_) delegate_->normalGoodsViewDidSelectedWithData(this, goods);
}
