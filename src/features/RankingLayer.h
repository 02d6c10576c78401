#pragma once

#include "data/RankingData.h"
#include "engine/base/Array.h"
#include "engine/scene/Control.h"
#include "engine/scene/Layer.h"
#include "features/RankingTableCell.h"
#include "features/RankingTableView.h"

// The modal popup "当前排行" of the tournament waiting room: the standings
// of the running tournament in three columns (place, nickname, score) with
// the player's own line fixed above the list. It shows the list
// `RaceDataManager` already holds, or asks for it, and redraws on every
// "kDidGetRaceRankingList" while it lives. The close button removes it from
// its parent.
//
// With W the visible width the list is P = min(0.7 W, 550) wide and starts
// at L = (W − P) / 2; the columns sit at 0.06, 0.42 and 0.86 of P.
class RankingLayer : public engine::Layer {
 public:
  static constexpr int kBlockerPriority = -137;
  static constexpr int kControlPriority = -139;

  static RankingLayer* create();
  ~RankingLayer() override;

  virtual RankingTableView* getTableView() const { return tableView_; }
  virtual void setTableView(RankingTableView* view) { tableView_ = view; }
  virtual RankingTableCell* getSelfCell() const { return selfCell_; }
  virtual void setSelfCell(RankingTableCell* cell) { selfCell_ = cell; }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* list) { dataSource_ = list; }
  virtual RankingData* getSelfRank() const { return selfRank_; }
  virtual void setSelfRank(RankingData* entry) { selfRank_ = entry; }
  bool init() override;

  // Copies the standings and the own entry from the manager and redraws.
  void reloadData();
  void handleRaceRankingList(engine::Ref* object);

  // The list's width for a visible width, and its left edge.
  static float listWidth(float visibleWidth);
  static float listLeft(float visibleWidth);

 protected:
  RankingLayer() = default;

 private:
  void addBlocker(const engine::Size& visible);
  void addFrame(const engine::Size& visible, float panel);
  void addHeader(const engine::Size& visible, float panel, float left);
  void addSelfLine(const engine::Size& visible, float panel, float left);
  void closeOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<RankingTableView> tableView_;
  engine::RefPtr<RankingTableCell> selfCell_;
  engine::RefPtr<engine::Array> dataSource_;
  engine::RefPtr<RankingData> selfRank_;
};
