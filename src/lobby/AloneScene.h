#pragma once

#include "lobby/RoomScene.h"

// The single-player room list (scene id 6): the rooms of the first
// single-player hall in one row of tall cards. The stakes and the balance
// are in the single-player currency the device keeps, so a room is entered
// without the server, after the scene base's currency check (which tops the
// balance up or shows guides 52, 203 and 204). Entering the list grants the
// daily free currency when it is due, without the shortfall guides.
class AloneScene : public RoomScene {
 public:
  static constexpr float kCardHeight = 280;

  static AloneScene* create();
  ~AloneScene() override;
  bool init() override;
  void onEnter() override;

  void infoOnClick(engine::Ref* sender, engine::ControlEvent event) override;
  void quickStartOnClick(engine::Ref* sender) override;
  // "kDidUpdateAloneGold": the bar shows the local player's new balance.
  virtual void handleDidAddAloneGold(engine::Ref* object);

  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void roomCellDidSelected(RoomCell* cell) override;

  // The rooms of the first single-player hall become the row.
  void reloadData();

 protected:
  AloneScene() = default;
};
