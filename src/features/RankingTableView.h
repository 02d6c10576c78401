#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"

// The list of the tournament standings: a vertical table view of the given
// size, filled from the top with one `RankingTableCell` (37 high, the table's
// width) per entry of `Rankings`.
class RankingTableView : public engine::Layer,
                         public engine::TableViewDataSource,
                         public engine::TableViewDelegate {
 public:
  static RankingTableView* create(const engine::Size& size);

  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { table_ = table; }
  virtual engine::Array* getRankings() const { return rankings_; }
  virtual void setRankings(engine::Array* rankings) { rankings_ = rankings; }
  virtual bool initWithSize(const engine::Size& size);

  void reloadData();

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  RankingTableView() = default;

 private:
  engine::RefPtr<engine::TableView> table_;
  engine::RefPtr<engine::Array> rankings_;
};
