#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TableView.h"
#include "features/PointHelpCell.h"

// The help screen's content: one tab per section of "help.json"
// (`HelpDataManager::getHelpList()`), and under the tabs either the
// section's fan types as a list of `PointHelpCell`s or, for a section with
// an address, the shell's web view over the content area. Every reload
// removes the web view first, so switching to a list tab takes the page
// away; the screen removes it too when it is left.
//
// With m = max(0.05 W, 20): the list is W − 2m wide and H − 135 high at
// (m, 25); the web view covers the same rectangle, given in screen pixels
// from the top-left corner: x m·s, y 110·s, width (W − 2m)·s, height
// (H − 135)·s with s the screen's pixel height over H. Only http and https
// pages on an allowed host are shown.
class HelpTabLayer : public engine::Layer,
                     public engine::TableViewDataSource,
                     public engine::TableViewDelegate {
 public:
  static HelpTabLayer* create();
  ~HelpTabLayer() override;
  bool init() override;

  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* value) { engine::assignRetained(menu_, value); }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* value) { engine::assignRetained(items_, value); }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* value) { engine::assignRetained(table_, value); }
  virtual engine::Array* getTableDataSource() const { return tableDataSource_; }
  virtual void setTableDataSource(engine::Array* value) {
    engine::assignRetained(tableDataSource_, value);
  }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* value) { engine::assignRetained(dataSource_, value); }
  virtual int getSelectedIndex() const { return selectedIndex_; }
  virtual void setSelectedIndex(int value) { selectedIndex_ = value; }

  virtual void reloadData();
  virtual void selectWithIndex(int index);
  virtual void itemOnClick(engine::Ref* sender);

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

  // The web view's rectangle in screen pixels for a visible size and the
  // screen's pixel height.
  static engine::Rect webRect(const engine::Size& visible, float frameHeight);

  static constexpr float kRowHeight = 180;
  static constexpr float kShortRowHeight = 108;
  static constexpr int kTableTouchPriority = -1;
  static constexpr int kMenuTouchPriority = -131;

 protected:
  HelpTabLayer() = default;

 private:
  void buildTabMenu();
  void showSection(engine::Ref* section);

  engine::Menu* menu_ = nullptr;
  engine::Array* items_ = nullptr;
  engine::TableView* table_ = nullptr;
  engine::Array* tableDataSource_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  int selectedIndex_ = -1;
  float listWidth_ = 0;
};
