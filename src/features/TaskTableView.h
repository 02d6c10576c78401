#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "features/TaskTableCell.h"
#include "ui/TaskTableCellDelegate.h"

// The list of the tasks screen: a table view filled top-down with one
// `TaskTableCell` per task. Row 0's slot is 126 high and every other 96, and
// a card sits at the bottom of its slot, so the first card has 30 points of
// room above it. Every card it makes reports to `delegate`.
class TaskTableView : public engine::Layer,
                      public engine::TableViewDataSource,
                      public engine::TableViewDelegate {
 public:
  static TaskTableView* create(const engine::Size& size);
  ~TaskTableView() override;

  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* value) { engine::assignRetained(table_, value); }
  virtual engine::Array* getTasks() const { return tasks_; }
  virtual void setTasks(engine::Array* value) { engine::assignRetained(tasks_, value); }
  virtual TaskTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(TaskTableCellDelegate* value) { delegate_ = value; }

  virtual bool initWithSize(const engine::Size& size);
  virtual void reloadData();

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

  static constexpr float kFirstRowHeight = 126;
  static constexpr float kRowHeight = 96;

 protected:
  TaskTableView() = default;

 private:
  engine::TableView* table_ = nullptr;
  engine::Array* tasks_ = nullptr;
  TaskTableCellDelegate* delegate_ = nullptr;
};
