#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"
#include "ui/AchievementTableCellDelegate.h"

// The list of achievement cards: a vertical table view filled from the top,
// 126 points for the first row and 96 for the others, the cards at the
// bottom of their rows (so the first has 30 points free above it). Each
// reload shows the list from its top.
class AchievementTableView : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate {
 public:
  static constexpr float kFirstRowHeight = 126;
  static constexpr float kRowHeight = 96;

  static AchievementTableView* create(const engine::Size& size);

  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { table_ = table; }
  virtual engine::Array* getAchievements() const { return achievements_; }
  virtual void setAchievements(engine::Array* list) { achievements_ = list; }
  virtual AchievementTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(AchievementTableCellDelegate* delegate) { delegate_ = delegate; }
  virtual bool initWithSize(const engine::Size& size);

  void reloadData();

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

 protected:
  AchievementTableView() = default;

 private:
  engine::RefPtr<engine::TableView> table_;
  engine::RefPtr<engine::Array> achievements_;
  AchievementTableCellDelegate* delegate_ = nullptr;
};
