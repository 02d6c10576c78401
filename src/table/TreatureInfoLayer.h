#pragma once

#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"

// The full-screen popup that explains the blood bar's treasure box and lists
// what a full bar can win: one tab per box of a hall type (the boxes of
// TreatureDataManager), the selected box's description and its prizes two
// to a row. It swallows every touch below it (a screen-sized button at
// priority -137); its controls sit at -139. The close button removes it.
class TreatureInfoLayer : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
 public:
  static constexpr int kCatcherPriority = -137;
  static constexpr int kControlPriority = -139;
  static constexpr float kRowHeight = 64;

  // Null on failure.
  static TreatureInfoLayer* create(int hallType);

  virtual int getType() const { return type_; }
  virtual void setType(int type) { type_ = type; }
  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* items) { items_ = items; }
  virtual engine::RichLabel* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::RichLabel* label) { describe_ = label; }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { table_ = table; }
  virtual engine::Array* getGoods() const { return goods_; }
  virtual void setGoods(engine::Array* goods) { goods_ = goods; }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* boxes) { dataSource_ = boxes; }
  virtual engine::String* getHallID() const { return hallID_; }
  virtual void setHallID(engine::String* id) { hallID_ = id; }
  virtual engine::String* getRoomID() const { return roomID_; }
  virtual void setRoomID(engine::String* id) { roomID_ = id; }
  virtual std::int32_t getSelectedIndex() const { return selectedIndex_; }
  virtual void setSelectedIndex(std::int32_t index) { selectedIndex_ = index; }
  virtual bool initWithType(int hallType);
  // Kept for the hall-id form of the popup; no creation path uses it.
  virtual bool initWithHallID(engine::String* hallID);

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // Selects the tab of the box of that room, when there is one.
  void selectWithRoom(const char* hallID, const char* roomID);
  void selectWithIndex(int index);
  void itemOnClick(engine::Ref* sender);
  void reloadData();
  void closeOnClick(engine::Ref* sender, engine::ControlEvent event);

  // A tab at least 88 wide: its normal and selected looks.
  engine::MenuItem* itemWithTitle(const char* title);

 protected:
  TreatureInfoLayer() = default;

 private:
  bool buildFrame();
  void buildTabs();
  int indexOfRoom() const;

  int type_ = 0;
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::Array> items_;
  engine::RefPtr<engine::RichLabel> describe_;
  engine::RefPtr<engine::TableView> table_;
  engine::RefPtr<engine::Array> goods_;
  engine::RefPtr<engine::Array> dataSource_;
  engine::RefPtr<engine::String> hallID_;
  engine::RefPtr<engine::String> roomID_;
  std::int32_t selectedIndex_ = -1;
  float cellWidth_ = 0;
  float cellHeight_ = kRowHeight;
};
