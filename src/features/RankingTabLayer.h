#pragma once

#include "data/RankingData.h"
#include "data/RankingTypeData.h"
#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/TableView.h"
#include "features/RankingCell.h"
#include "table/SeatPlayerDetailLayer.h"
#include "ui/KyControlButton.h"
#include "ui/RankingTabDelegate.h"
#include "ui/SimpleLoadingLayer.h"

// The leaderboards' content: one tab per ranking type of
// `RankingDataManager::rankingTypeList()`, the selected type's entries in a
// list, the own entry in a fixed row under it beside the type's action
// button, and the player detail popup for a touched row.
//
// A tab's entries are asked from the server the first time it is shown
// while they are missing; they stay in the type until the screen is left.
// Every reload shows the selected tab, so an answer for another tab shows
// the selected one again (and asks again while its list is still missing).
//
// With m = max(0.05 W, 20), the list is W − 2m wide, its rows 80 high, and
// the content H − 164 high (the list H − 244 above the 80-point own row).
// The layer observes "kDidGetProfile" from its creation to its end, so a
// fresh record of the last touched player replaces the entry's.
class RankingTabLayer : public engine::Layer,
                        public engine::TableViewDataSource,
                        public engine::TableViewDelegate {
 public:
  static RankingTabLayer* create();
  ~RankingTabLayer() override;
  bool init() override;

  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* value) { engine::assignRetained(menu_, value); }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* value) { engine::assignRetained(items_, value); }
  virtual engine::TableView* getTable() const { return table_; }
  virtual void setTable(engine::TableView* value) { engine::assignRetained(table_, value); }
  virtual engine::Array* getRankings() const { return rankings_; }
  virtual void setRankings(engine::Array* value) { engine::assignRetained(rankings_, value); }
  virtual engine::Array* getTypeDatas() const { return typeDatas_; }
  virtual void setTypeDatas(engine::Array* value) { engine::assignRetained(typeDatas_, value); }
  virtual RankingCell* getSelfCell() const { return selfCell_; }
  virtual void setSelfCell(RankingCell* value) { engine::assignRetained(selfCell_, value); }
  virtual KyControlButton* getActionBTN() const { return actionBTN_; }
  virtual void setActionBTN(KyControlButton* value) { engine::assignRetained(actionBTN_, value); }
  virtual RankingTypeData* getSelectedType() const { return selectedType_; }
  virtual void setSelectedType(RankingTypeData* value) {
    engine::assignRetained(selectedType_, value);
  }
  virtual int getSelectedIndex() const { return selectedIndex_; }
  virtual void setSelectedIndex(int value) { selectedIndex_ = value; }
  virtual RankingTabDelegate* getDelegate() const { return delegate_; }
  virtual void setDelegate(RankingTabDelegate* value) { delegate_ = value; }
  virtual RankingData* getSelectedData() const { return selectedData_; }
  virtual void setSelectedData(RankingData* value) { engine::assignRetained(selectedData_, value); }
  virtual SeatPlayerDetailLayer* getPlayerDetail() const { return playerDetail_; }
  virtual void setPlayerDetail(SeatPlayerDetailLayer* value) {
    engine::assignRetained(playerDetail_, value);
  }
  virtual SimpleLoadingLayer* getLoading() const { return loading_; }
  virtual void setLoading(SimpleLoadingLayer* value) { engine::assignRetained(loading_, value); }

  virtual void reloadData();
  virtual void selectWithIndex(int index);
  virtual void itemOnClick(engine::Ref* sender);
  virtual void actionOnClick(engine::Ref* sender, engine::ControlEvent event);
  virtual void showLoading();
  virtual void hidLoading();
  virtual void handleProfile(engine::Ref* object);

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;

  // The list's width for a visible width: W − 2 max(0.05 W, 20).
  static float listWidth(float visibleWidth);

  static constexpr float kRowHeight = 80;
  static constexpr int kTouchPriority = -2;
  static constexpr const char* kLoadingTitle = "加载中...";
  static constexpr const char* kDefaultActionTip = "奋斗去";
  static constexpr const char* kGuideEvent = "rank_guide";

 protected:
  RankingTabLayer() = default;

 private:
  void buildTabMenu();
  void showSelectedType();
  std::string guideLabel() const;

  engine::Menu* menu_ = nullptr;
  engine::Array* items_ = nullptr;
  engine::TableView* table_ = nullptr;
  engine::Array* rankings_ = nullptr;
  engine::Array* typeDatas_ = nullptr;
  RankingCell* selfCell_ = nullptr;
  KyControlButton* actionBTN_ = nullptr;
  RankingTypeData* selectedType_ = nullptr;
  int selectedIndex_ = -1;
  RankingTabDelegate* delegate_ = nullptr;
  RankingData* selectedData_ = nullptr;
  SeatPlayerDetailLayer* playerDetail_ = nullptr;
  SimpleLoadingLayer* loading_ = nullptr;
  float listWidth_ = 0;
  float contentHeight_ = 0;
};
