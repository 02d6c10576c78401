#pragma once

#include "engine/base/Array.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableView.h"

// The strip at the top of every screen that drops down to show the game
// server's system notices (PomeloManager::SystemNotifys, newest first), one
// at a time from the oldest to the newest.
//
// - States: hidden; showing one (dropped down for 3 s, then hidden again);
//   list open (every notice counted as shown so far, the last one at the
//   bottom, at most 80 % of the screen high). A tap on a dropped-down
//   notice opens the list; a tap anywhere else closes it.
// - `DidShowCount` counts, process-wide, how many notices from the oldest
//   end have been shown; every reload while unshown notices remain counts
//   one more (the reload of `hide` included), so a notice drops down once
//   per process whatever the screen.
// - While the layer is in a running scene it polls the server for notices
//   every 180 s (first after 5 s; only with a player signed in) and offers
//   the next one every 30 s (first after 3 s).
// - Touch priorities: the open button and the full-screen close button
//   -137, the list's backing -138, the list -139; each takes touches only
//   in the states that use it.
// Every move of the strip takes 0.5 s. Main thread only.
class KySystemNotifyLayer : public engine::Layer,
                            public engine::TableViewDataSource,
                            public engine::TableViewDelegate {
 public:
  static int DidShowCount;

  static constexpr int kOpenPriority = -137;
  static constexpr int kClosePriority = -137;
  static constexpr int kTableBackingPriority = -138;
  static constexpr int kTablePriority = -139;
  static constexpr float kShowOneTime = 3.0f;
  static constexpr float kMoveTime = 0.5f;

  // Null on failure.
  static KySystemNotifyLayer* create(float width);
  ~KySystemNotifyLayer() override;

  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { engine::assignRetained(node_, node); }
  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) {
    engine::assignRetained(background_, sprite);
  }
  virtual engine::ControlButton* getOpenBTN() const { return openButton_; }
  virtual void setOpenBTN(engine::ControlButton* button) {
    engine::assignRetained(openButton_, button);
  }
  virtual engine::ControlButton* getCloseBTN() const { return closeButton_; }
  virtual void setCloseBTN(engine::ControlButton* button) {
    engine::assignRetained(closeButton_, button);
  }
  virtual engine::ControlButton* getTableBGBTN() const { return tableBackground_; }
  virtual void setTableBGBTN(engine::ControlButton* button) {
    engine::assignRetained(tableBackground_, button);
  }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { engine::assignRetained(table_, table); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* list) { engine::assignRetained(dataSource_, list); }
  virtual float getWidth() const { return width_; }
  virtual void setWidth(float width) { width_ = width; }
  virtual float getCellHeight() const { return cellHeight_; }
  virtual void setCellHeight(float height) { cellHeight_ = height; }

  bool init() override;
  virtual bool initWithWidth(float width);
  virtual void showAll();
  virtual void showOne();
  virtual void hide();
  virtual void reloadData();
  virtual void openOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void closeOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void scrollViewDidScroll(engine::ScrollView*) override {}
  void scrollViewDidZoom(engine::ScrollView*) override {}
  void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  void onEnter() override;
  void onExit() override;

  bool isShowingAll() const { return showingAll_; }
  bool isShowingOne() const { return showingOne_; }
  // The timers' bodies.
  void updateMessage(float dt);
  void updateShowOne(float dt);

  static constexpr const char* kHideKey = "KySystemNotifyLayer.hide";

 protected:
  KySystemNotifyLayer() = default;

 private:
  static engine::Array* notices();
  engine::ControlButton* makeTouchArea(const engine::Size& size, int priority);
  void enableTouches();
  float placeNode();
  void clearProperties();

  bool showingAll_ = false;
  bool showingOne_ = false;
  engine::Node* node_ = nullptr;
  engine::Scale9Sprite* background_ = nullptr;
  engine::ControlButton* openButton_ = nullptr;
  engine::ControlButton* closeButton_ = nullptr;
  engine::ControlButton* tableBackground_ = nullptr;
  engine::TableView* table_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  float width_ = 0;
  float cellHeight_ = 66;
};
