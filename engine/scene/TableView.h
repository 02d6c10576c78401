#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/ScrollView.h"
#include "engine/scene/TableViewCell.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"

namespace engine {

enum class TableViewFillOrder { kTopDown, kBottomUp };

// A scroll view of rows made on demand by a data source.
//
// - Vertical (the default) or horizontal. Content size: the sum of the row
//   heights (widths) by the view's width (height).
// - Row positions in the container (see ScrollView for the offsets):
//   top-down, row i's lower-left corner is at content height − the sum of
//   the heights of rows 0 to i, so row 0 is at the top; bottom-up (the
//   default), at the sum of the heights of rows 0 to i − 1, so row 0 is at
//   the bottom; horizontal, x is the sum of the widths of rows 0 to i − 1.
// - Only the rows that meet the view exist as children; a row that leaves
//   the view is recycled and waits to be handed out by `dequeueCell`.
// - `reloadData` asks the data source again for everything. The first
//   load shows the start of the list (the top of a vertical list,
//   whichever the fill order); later loads keep the offset, moved back
//   inside the bounds when the list shrank. A change of the view size
//   keeps the offset too, moved inside the new bounds.
// - Touches (claimed, not swallowed): touch-down on a row highlights it;
//   a move beyond the drag threshold, the end and a cancellation unhighlight
//   it; an end without such a move then reports it touched. A second
//   finger unhighlights it and no row is touched.
class TableView : public ScrollView {
 public:
  static TableView* create(TableViewDataSource* dataSource, const Size& viewSize,
                           Node* container = nullptr);
  ~TableView() override;

  void setDataSource(TableViewDataSource* dataSource) { dataSource_ = dataSource; }
  TableViewDataSource* getDataSource() const { return dataSource_; }
  void setTableDelegate(TableViewDelegate* delegate);
  TableViewDelegate* getTableDelegate() const { return tableDelegate_; }
  void setVerticalFillOrder(TableViewFillOrder order);
  TableViewFillOrder getVerticalFillOrder() const { return fillOrder_; }
  void setDirection(ScrollViewDirection direction);

  void reloadData();
  // A recycled cell with the identifier ("" takes any), or null.
  TableViewCell* dequeueCell(const std::string& identifier = {});
  // The shown cell of a row, or null.
  TableViewCell* cellAtIndex(unsigned idx) const;
  void updateCellAtIndex(unsigned idx);
  unsigned getNumberOfCells() const { return unsigned(starts_.size()); }
  // The lower-left corner of a row in the container.
  Vec2 offsetFromIndex(unsigned idx) const;
  void setViewSize(const Size& size) override;

  bool onTouchBegan(Touch* touch) override;
  void onTouchMoved(Touch* touch) override;
  void onTouchEnded(Touch* touch) override;
  void onTouchCancelled(Touch* touch) override;

 protected:
  TableView() = default;
  void onOffsetChanged() override;

 private:
  bool isVertical() const { return getDirection() != ScrollViewDirection::kHorizontal; }
  void measureRows();
  void updateVisibleCells();
  void showCell(unsigned idx);
  void recycle(TableViewCell* cell);
  TableViewCell* cellAtPoint(Vec2 containerPoint) const;
  void dropTouchedCell();

  TableViewDataSource* dataSource_ = nullptr;
  TableViewDelegate* tableDelegate_ = nullptr;
  TableViewFillOrder fillOrder_ = TableViewFillOrder::kBottomUp;
  std::vector<float> starts_;  // along the axis, rows in index order
  std::vector<float> lengths_;
  float total_ = 0;
  std::map<unsigned, TableViewCell*> used_;
  std::vector<TableViewCell*> free_;
  TableViewCell* touchedCell_ = nullptr;
  bool loadedOnce_ = false;
  bool updating_ = false;
};

}  // namespace engine
