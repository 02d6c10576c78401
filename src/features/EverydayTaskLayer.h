#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/RichLabel.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/TableView.h"
#include "ui/KyControlButton.h"
#include "ui/TaskTableCellDelegate.h"

// The lobby's daily task popup, "[b]每日必做四件事[/b]": up to four attendance
// tasks side by side (`EverydayTaskCell`, their buttons reporting to the
// delegate) and under them the shell's announcement in a small scrolling
// box. The popup's origin is the centre of the visible area; a dimmer and a
// touch blocker of the visible size lie under the panel, which is the
// visible width − 40 wide, at most 700, and 430 high.
//
// The announcement poll: while the shell has no announcement the box shows
// "加载中..." and asks again every second; the first text it gets is shown
// and the poll stops. The close button removes the popup (and its poll).
class EverydayTaskLayer : public engine::Layer,
                          public engine::TableViewDataSource,
                          public engine::TableViewDelegate {
 public:
  static EverydayTaskLayer* create();
  ~EverydayTaskLayer() override;
  bool init() override;

  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* value) { engine::assignRetained(node_, value); }
  virtual engine::RichLabel* getTitle() const { return title_; }
  virtual void setTitle(engine::RichLabel* value) { engine::assignRetained(title_, value); }
  virtual KyControlButton* getCancelBTN() const { return cancelBTN_; }
  virtual void setCancelBTN(KyControlButton* value) { engine::assignRetained(cancelBTN_, value); }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* value) { engine::assignRetained(table_, value); }
  virtual engine::ScrollView* getScrollView() const { return scrollView_; }
  virtual void setScrollView(engine::ScrollView* value) {
    engine::assignRetained(scrollView_, value);
  }
  virtual engine::RichLabel* getNotice() const { return notice_; }
  virtual void setNotice(engine::RichLabel* value) { engine::assignRetained(notice_, value); }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* value) { engine::assignRetained(dataSource_, value); }
  virtual TaskTableCellDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(TaskTableCellDelegate* value) { delegate_ = value; }
  float getPanelWidth() const { return panelWidth_; }
  float getPanelHeight() const { return panelHeight_; }

  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void updateTip(float dt);

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;

  static constexpr const char* kTitleText = "[b]每日必做四件事[/b]";
  static constexpr const char* kWaitingText = "加载中...";
  static constexpr float kMaxPanelWidth = 700;
  static constexpr float kRowHeight = 210;
  static constexpr unsigned kMaxRows = 4;
  static constexpr float kPollInterval = 1.0f;
  static constexpr int kBlockerTouchPriority = -129;
  static constexpr int kControlTouchPriority = -131;
  static constexpr int kNoticeTouchPriority = -132;
  // The panel's width on a screen this wide.
  static float panelWidthFor(float visibleWidth);

 protected:
  EverydayTaskLayer() = default;

 private:
  void clearProperties();
  void addPanel(const engine::Size& visible);
  void addTable();
  void addNotice();
  static std::string announcement();

  engine::Node* node_ = nullptr;
  engine::RichLabel* title_ = nullptr;
  KyControlButton* cancelBTN_ = nullptr;
  engine::TableView* table_ = nullptr;
  engine::ScrollView* scrollView_ = nullptr;
  engine::RichLabel* notice_ = nullptr;
  engine::Array* dataSource_ = nullptr;
  TaskTableCellDelegate* delegate_ = nullptr;
  float panelWidth_ = 0;
  float panelHeight_ = 430;
};
