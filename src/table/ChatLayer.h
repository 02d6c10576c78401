#pragma once

#include "data/ChatData.h"
#include "data/CommonData.h"
#include "data/ExpressionData.h"
#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"
#include "engine/scene/Control.h"
#include "engine/scene/ControlButton.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"
#include "ui/ChatLayerDelegate.h"
#include "ui/KyMenuItemSprite.h"

// The table's chat: a panel with an emoticon tab (the families of the chat
// manager, five emoticons a row) and a phrase tab, from which the own
// player picks one item for the delegate; and the bubbles of every item the
// chat manager posts as ChatDataManager::kDidOnChat, own and opponent's
// alike, for 2.5 s each.
//
// - The layer never draws a chosen item itself: only what the chat manager
//   posts becomes a bubble. Those are the manager's copies of its own
//   catalogue records, so the frames, texts and voice names shown are the
//   catalogue's, never a peer's.
// - An own item's bubble sits near the own strip (emoticons at 0.3 H,
//   phrases at `ACommonPos`), the opponent's near the top (0.7 H,
//   `BCommonPos`); a phrase also speaks its voice line in the dialect.
// - A family whose sprite sheet cannot be found is left out.
class ChatLayer : public engine::Layer,
                  public engine::TableViewDataSource,
                  public engine::TableViewDelegate {
 public:
  static constexpr float kPanelWidth = 484;
  static constexpr float kPanelHeight = 340;
  static constexpr float kCellWidth = 460;
  static constexpr float kCellHeight = 55;
  static constexpr int kPerRow = 5;
  static constexpr float kBubbleSeconds = 2.3f;
  static constexpr float kBubbleShrink = 0.2f;
  static constexpr float kMinPhraseBubble = 180;
  static constexpr float kPhraseBubbleHeight = 89;
  static constexpr int kCatcherPriority = -133;
  static constexpr int kTabPriority = -135;
  static constexpr int kIconPriority = -136;
  static constexpr int kTablePriority = -137;
  // The tag of a bubble node.
  static constexpr int kBubbleTag = 7301;

  static ChatLayer* create();
  bool init() override;
  ~ChatLayer() override;

  virtual engine::Node* getMenuNode() const { return menuNode_; }
  virtual void setMenuNode(engine::Node* node) { menuNode_ = node; }
  virtual engine::Node* getExpressionNode() const { return expressionNode_; }
  virtual void setExpressionNode(engine::Node* node) { expressionNode_ = node; }
  virtual engine::Node* getCommonNode() const { return commonNode_; }
  virtual void setCommonNode(engine::Node* node) { commonNode_ = node; }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* table) { table_ = table; }
  virtual engine::Menu* getExpressionMenu() const { return expressionMenu_; }
  virtual void setExpressionMenu(engine::Menu* menu) { expressionMenu_ = menu; }
  virtual engine::Menu* getFamilyMenu() const { return familyMenu_; }
  virtual void setFamilyMenu(engine::Menu* menu) { familyMenu_ = menu; }
  virtual engine::Array* getExpressionTypes() const { return expressionTypes_; }
  virtual void setExpressionTypes(engine::Array* types) { expressionTypes_ = types; }
  virtual engine::Array* getExpressionItems() const { return expressionItems_; }
  virtual void setExpressionItems(engine::Array* items) { expressionItems_ = items; }
  virtual engine::Array* getExpressions() const { return expressions_; }
  virtual void setExpressions(engine::Array* items) { expressions_ = items; }
  virtual engine::Array* getCommons() const { return commons_; }
  virtual void setCommons(engine::Array* items) { commons_ = items; }
  virtual engine::Array* getTypeItems() const { return typeItems_; }
  virtual void setTypeItems(engine::Array* items) { typeItems_ = items; }
  virtual engine::Array* getFamilyItems() const { return familyItems_; }
  virtual void setFamilyItems(engine::Array* items) { familyItems_ = items; }
  virtual ChatLayerDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(ChatLayerDelegate* delegate) { delegate_ = delegate; }
  virtual int getTypeIndex() const { return typeIndex_; }
  virtual void setTypeIndex(int index) { typeIndex_ = index; }
  virtual int getFamilyIndex() const { return familyIndex_; }
  virtual void setFamilyIndex(int index) { familyIndex_ = index; }
  virtual engine::Vec2 getACommonPos() const { return ACommonPos_; }
  virtual void setACommonPos(engine::Vec2 at) { ACommonPos_ = at; }
  virtual engine::Vec2 getBCommonPos() const { return BCommonPos_; }
  virtual void setBCommonPos(engine::Vec2 at) { BCommonPos_ = at; }
  virtual engine::String* getSelfID() const { return selfID_; }
  virtual void setSelfID(engine::String* uid) { selfID_ = uid; }

  // engine::TableViewDataSource / TableViewDelegate
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  engine::Size cellSizeForTable(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  void onEnter() override;
  void onExit() override;

  void show();
  void hide();
  bool isShown() const { return shown_; }
  void cancelOnClick(engine::Ref* sender, engine::ControlEvent event);
  void typeItemOnClick(engine::Ref* sender);
  void familyItemOnClick(engine::Ref* sender);
  void expressionItemOnClick(engine::Ref* sender);
  void reloadData();
  // Draws the bubble of one item; null when the item shows nothing.
  engine::Node* showChat(ChatData* item);
  void handleOnChat(engine::Ref* object);

  // The frame name of an emoticon's item: prefix + name + default frame
  // (or the default frame alone without prefix or name).
  static std::string expressionFrameName(ExpressionData* expression);
  // Where the emoticon menu puts its n-th item.
  static engine::Vec2 expressionPlace(int n);

 protected:
  ChatLayer() = default;

 private:
  engine::Vec2 panelCentre() const;
  KyMenuItemSprite* typeItem(const char* title);
  KyMenuItemSprite* familyItem(const std::string& frame);
  KyMenuItemSprite* expressionItem(ExpressionData* expression);
  void loadFamilies();
  void setCatching(bool on);
  engine::Node* emoticonBubble(ExpressionData* expression, bool own);
  engine::Node* phraseBubble(CommonData* phrase, bool own);

  engine::RefPtr<engine::Node> menuNode_;
  engine::RefPtr<engine::Node> expressionNode_;
  engine::RefPtr<engine::Node> commonNode_;
  engine::RefPtr<engine::TableView> table_;
  engine::RefPtr<engine::Menu> expressionMenu_;
  engine::RefPtr<engine::Menu> familyMenu_;
  engine::RefPtr<engine::Menu> typeMenu_;
  engine::RefPtr<engine::ControlButton> catcher_;
  engine::RefPtr<engine::Array> expressionTypes_;
  engine::RefPtr<engine::Array> expressionItems_;
  engine::RefPtr<engine::Array> expressions_;
  engine::RefPtr<engine::Array> commons_;
  engine::RefPtr<engine::Array> typeItems_;
  engine::RefPtr<engine::Array> familyItems_;
  ChatLayerDelegate* delegate_ = nullptr;
  int typeIndex_ = 0;
  int familyIndex_ = 0;
  engine::Vec2 ACommonPos_;
  engine::Vec2 BCommonPos_;
  engine::RefPtr<engine::String> selfID_;
  bool typeDirty_ = true;
  bool familyDirty_ = true;
  bool shown_ = false;
};
