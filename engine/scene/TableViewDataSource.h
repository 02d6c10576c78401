#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class TableView;
class TableViewCell;

// Where a table view gets its rows. Not retained by the table.
class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;
  // The size of one row; by default every row has `cellSizeForTable`.
  virtual Size tableCellSizeForIndex(TableView* table, unsigned idx) {
    (void)idx;
    return cellSizeForTable(table);
  }
  virtual Size cellSizeForTable(TableView*) { return {}; }
  // A cell for the row: dequeued from the table or new. Null shows nothing.
  virtual TableViewCell* tableCellAtIndex(TableView* table, unsigned idx) = 0;
  virtual unsigned numberOfCellsInTableView(TableView* table) = 0;
};

}  // namespace engine
