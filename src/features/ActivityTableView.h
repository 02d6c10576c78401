#pragma once

#include <string>

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "features/ActivityTableCell.h"
#include "ui/ActivityTableCellDelegate.h"

// The activities list: a table view (w, h − 30) at the list's origin,
// filled top-down with one `ActivityTableCell` per activity; a 30-point
// strip stays free at the top. A touch on a row with a short text expands
// it for the rest of the visit (rows never collapse) and scrolls so that
// its top stays in view; see `expandedOffset`. Its cells report to
// `delegate`.
class ActivityTableView : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
 public:
  static ActivityTableView* create(const engine::Size& size);
  ~ActivityTableView() override;
  virtual bool initWithSize(const engine::Size& size);

  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* value) { engine::assignRetained(table_, value); }
  virtual engine::Array* getActivitys() const { return activitys_; }
  virtual void setActivitys(engine::Array* value) { engine::assignRetained(activitys_, value); }
  virtual engine::Array* getShowMoreCells() const { return showMoreCells_; }
  virtual ActivityTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(ActivityTableCellDelegate* value) { delegate_ = value; }

  virtual void reloadData();
  bool isExpanded(const engine::String* id) const;

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // The vertical offset after expanding a row at y of height h (after the
  // reload), with the view V and the content C high and the offset oy
  // before: the row's top at the view's top when it would be above it;
  // otherwise oy kept within [V − C, 0], or V − C when the content is
  // shorter than the view.
  static float expandedOffset(float viewHeight, float contentHeight, float rowY, float rowHeight,
                              float offsetY);

  static constexpr float kTopStrip = 30;
  static constexpr float kPlainRowHeight = 96;
  static constexpr int kInitialTouchPriority = 10;

 protected:
  ActivityTableView() = default;

 private:
  engine::TableView* table_ = nullptr;
  engine::Array* activitys_ = nullptr;
  engine::Array* showMoreCells_ = nullptr;
  ActivityTableCellDelegate* delegate_ = nullptr;
};
