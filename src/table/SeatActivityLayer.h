#pragma once

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/SimpleLoadingLayer.h"

// The slide-out panel of table activities at online and tournament tables:
// a 44-point tab at the table's edge that slides the panel 200 points to
// the left (and back) to show the activities that apply at the table, a
// name and a progress line each. The list is fetched from the activity web
// API on the first opening after login and again on the first opening
// after each settled hand (the table scene sets `needsRequest`), with a
// spinner while it loads. The red badge on the tab shows "!" while no list
// is known, afterwards the count it is given while that is above 0.
class SeatActivityLayer : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
 public:
  static constexpr float kSlide = 200;
  static constexpr float kRowHeight = 55;
  static constexpr float kSlideSeconds = 0.2f;

  // Null when it cannot be built.
  static SeatActivityLayer* create(const engine::Size& listSize);
  using engine::Layer::init;
  virtual bool init(const engine::Size& listSize);

  void onEnter() override;
  void onExit() override;

  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { node_ = node; }
  virtual KyControlButton* getBTN() const { return BTN_; }
  virtual void setBTN(KyControlButton* button) { BTN_ = button; }
  virtual engine::Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Sprite* sprite) { background_ = sprite; }
  virtual engine::Sprite* getMark() const { return mark_; }
  virtual void setMark(engine::Sprite* sprite) { mark_ = sprite; }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { table_ = table; }
  virtual engine::Array* getActivitys() const { return activitys_; }
  virtual void setActivitys(engine::Array* activities) { activitys_ = activities; }
  virtual SimpleLoadingLayer* getLoading() const { return loading_; }
  virtual void setLoading(SimpleLoadingLayer* loading) { loading_ = loading; }
  virtual engine::Label* getUnreadActivity() const { return unreadActivity_; }
  virtual void setUnreadActivity(engine::Label* label) { unreadActivity_ = label; }
  virtual engine::Scale9Sprite* getUnreadActivityBG() const { return unreadActivityBG_; }
  virtual void setUnreadActivityBG(engine::Scale9Sprite* sprite) { unreadActivityBG_ = sprite; }
  virtual engine::Label* getTips() const { return tips_; }
  virtual void setTips(engine::Label* label) { tips_ = label; }
  virtual void setUnreadActivityCount(int count);

  engine::Size cellSizeForTable(engine::TableView* table) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  void show(bool animated);
  void hide(bool animated);
  void btnOnClick(engine::Ref* sender, engine::ControlEvent event);
  void reloadData();
  void showLoading();
  void hideLoading();
  void handleSeatActivityList(engine::Ref* object);

  bool isShowing = false;
  // Set by the table scene after every settled hand: the next opening
  // fetches a fresh list.
  bool needsRequest = true;

 protected:
  SeatActivityLayer() = default;

 private:
  engine::RefPtr<engine::Node> node_;
  engine::RefPtr<KyControlButton> BTN_;
  engine::RefPtr<engine::Sprite> background_;
  engine::RefPtr<engine::Sprite> mark_;
  engine::RefPtr<engine::TableView> table_;
  engine::RefPtr<engine::Array> activitys_;
  engine::RefPtr<SimpleLoadingLayer> loading_;
  engine::RefPtr<engine::Label> unreadActivity_;
  engine::RefPtr<engine::Scale9Sprite> unreadActivityBG_;
  engine::RefPtr<engine::Label> tips_;
  engine::Size listSize_;
};
