#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"

// The settlement's list of matched fans: one SettlementCell a fan, top
// down, on the "suanfan_bg.png" backing that hangs from the list's origin
// (its anchor is its top-left corner: the contents lie at negative y).
//
// Rows are twice as wide as the text area and the view is shifted left by
// half a row less 15, so a row's visible name starts 15 points from the
// list's left edge and its value ends 15 points from its right edge. The
// list only displays: touching, scrolling and zooming do nothing. Fill it
// with `setDataSource` and `getTableView()->reloadData()`.
class SettlementTableView : public engine::Layer,
                            public engine::TableViewDelegate,
                            public engine::TableViewDataSource {
 public:
  static constexpr float kRowHeight = 32;

  static SettlementTableView* create(const engine::Size& size);
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* fans) { dataSource_ = fans; }
  virtual engine::TableView* getTableView() const { return tableView_; }
  virtual void setTableView(engine::TableView* view) { tableView_ = view; }
  using engine::Layer::init;
  virtual bool init(const engine::Size& size);

  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView* table) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView* view) override;

  const engine::Size& getSize() const { return size_; }
  const engine::Size& getCellSize() const { return cellSize_; }

 protected:
  SettlementTableView() = default;

 private:
  engine::RefPtr<engine::Array> dataSource_;
  engine::RefPtr<engine::TableView> tableView_;
  engine::Size size_;
  engine::Size cellSize_;
};
