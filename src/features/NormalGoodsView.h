#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "features/GoodsCell.h"
#include "ui/NormalGoodsViewDelegate.h"

// The goods list of every store tab but the VIP tab: a vertical table of
// `GoodsCell`s filled from the top, drawn below the view's origin (the
// table's lower-left corner is at (5, −height − 5)). Every row slot is a
// third of the list high while a row's frame is a fifth, so the frame sits
// at the bottom of its slot. A row's buy press reaches the delegate as
// `normalGoodsViewDidSelectedWithData`; touches on rows do nothing.
class NormalGoodsView : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate,
                        public GoodsCellDelegate {
 public:
  static NormalGoodsView* create(int width, int height);
  ~NormalGoodsView() override;

  virtual int getWidth() const { return width_; }
  virtual void setWidth(int value) { width_ = value; }
  virtual int getHeight() const { return height_; }
  virtual void setHeight(int value) { height_ = value; }
  virtual KyItemType getCurTabType() const { return curTabType_; }
  virtual void setCurTabType(KyItemType value) { curTabType_ = value; }
  virtual engine::TableView* getTableView() const { return tableView_; }
  virtual void setTableView(engine::TableView* value) { engine::assignRetained(tableView_, value); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* value) { engine::assignRetained(dataSource_, value); }
  virtual NormalGoodsViewDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(NormalGoodsViewDelegate* value) { delegate_ = value; }

  virtual bool initWithSize(int width, int height);

  // Data source.
  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  // Row delegate: the purchase goes to the store.
  void goodsCellDidSelectedWithData(GoodsCell* cell, GoodsData* goods) override;

 protected:
  NormalGoodsView() = default;

 private:
  void clearProperties();

  int width_ = 0;
  int height_ = 0;
  KyItemType curTabType_ = KyItemType(0);
  engine::TableView* tableView_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  NormalGoodsViewDelegate* delegate_ = nullptr;
};
