#pragma once

#include "engine/base/Array.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"
#include "ui/KyControlButton.h"
#include "ui/KySystemMessageCell.h"
#include "ui/KySystemMessageCellDelegate.h"
#include "ui/KySystemMessageLayerDelegate.h"
#include "ui/SimpleLoadingLayer.h"

// The modal message centre: a panel titled "消息中心" over the player's
// mailbox, at most 600 points wide (20 points from each side of a narrower
// screen). A message too long for its row shows its summary until a tap
// expands it for good; the expanded row's top edge stays in view. Row
// buttons go to the delegate (the scene, which runs the message's action).
//
// When it has been entered and a player is signed in, the dialog shows the
// manager's messages at once, clears the unread count and asks for the list,
// with a spinner until "kDidGetMessageList" arrives; the answer to a claim
// ("kDidReceiveMessage") reloads the list too. A full-screen blocker at
// touch priority -133 takes the touches behind it; the close button and the
// list are at -135, the row buttons at -137.
class KySystemMessageLayer : public engine::Layer,
                             public engine::TableViewDataSource,
                             public engine::TableViewDelegate,
                             public KySystemMessageCellDelegate {
 public:
  static constexpr int kBlockerPriority = -133;
  static constexpr int kPanelPriority = -135;
  static constexpr float kMaximumWidth = 600;
  static constexpr float kDefaultRowHeight = 96;

  static KySystemMessageLayer* create();
  ~KySystemMessageLayer() override;

  virtual engine::Scale9Sprite* getBackground() const { return background_; }
  virtual void setBackground(engine::Scale9Sprite* sprite) {
    engine::assignRetained(background_, sprite);
  }
  virtual engine::Node* getNode() const { return node_; }
  virtual void setNode(engine::Node* node) { engine::assignRetained(node_, node); }
  virtual KyControlButton* getCloseBTN() const { return closeButton_; }
  virtual void setCloseBTN(KyControlButton* button) {
    engine::assignRetained(closeButton_, button);
  }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { engine::assignRetained(table_, table); }
  virtual engine::Label* getTipsLabel() const { return tipsLabel_; }
  virtual void setTipsLabel(engine::Label* label) { engine::assignRetained(tipsLabel_, label); }
  virtual engine::Array* getMessages() const { return messages_; }
  virtual void setMessages(engine::Array* messages) { engine::assignRetained(messages_, messages); }
  virtual engine::Array* getShowMoreCells() const { return showMoreCells_; }
  virtual void setShowMoreCells(engine::Array* ids) { engine::assignRetained(showMoreCells_, ids); }
  virtual SimpleLoadingLayer* getLoading() const { return loading_; }
  virtual void setLoading(SimpleLoadingLayer* loading) {
    engine::assignRetained(loading_, loading);
  }
  virtual KySystemMessageLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(KySystemMessageLayerDelegate* delegate) { delegate_ = delegate; }

  void scrollViewDidScroll(engine::ScrollView*) override {}
  void scrollViewDidZoom(engine::ScrollView*) override {}
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView*, engine::TableViewCell*) override {}
  void tableCellUnhighlight(engine::TableView*, engine::TableViewCell*) override {}
  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  void systemMessageCellDidClickedButton(KySystemMessageCell* cell) override;

  bool init() override;
  void onEnter() override;
  void onExit() override;

  // Reloads the list; the tips label shows exactly when there are no messages.
  void reloadData();
  void showLoading();
  void hideLoading();
  void closeOnClick(engine::Ref* sender, engine::ControlEvent event);
  void handleMessageList(engine::Ref* object);
  // The list could not be had: the spinner goes, what is held stays shown.
  void handleMessageListFailed(engine::Ref* object);
  void handleReceiveMessage(engine::Ref* object);

  // Whether the row of the message is shown in full.
  bool isExpanded(MessageData* message) const;

 protected:
  KySystemMessageLayer() = default;

 private:
  void clearProperties();
  MessageData* messageAt(unsigned idx) const;
  float tableWidth() const;
  void expandRow(unsigned idx);

  engine::Scale9Sprite* background_ = nullptr;
  engine::Node* node_ = nullptr;
  KyControlButton* closeButton_ = nullptr;
  engine::TableView* table_ = nullptr;
  engine::Label* tipsLabel_ = nullptr;
  engine::Array* messages_ = nullptr;
  engine::Array* showMoreCells_ = nullptr;
  SimpleLoadingLayer* loading_ = nullptr;
  KySystemMessageLayerDelegate* delegate_ = nullptr;
};
