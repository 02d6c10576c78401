#pragma once

#include "lobby/RoomScene.h"

class RoomData;

// The online room list (scene id 4): the rooms of the first online hall,
// two stacked in each column. Choosing a room checks the network and the
// player's gold against the room's limits before a seat is asked for; the
// scene base opens the table when the seat is entered. A shortfall offers
// the quick-charge goods that cover it (guide 213, or 214 without goods);
// gold above a room's maximum shows guide 5; a negative maximum is no limit.
class OnlineScene : public RoomScene {
 public:
  static constexpr float kColumnWidth = 257;
  static constexpr float kColumnHeight = 280;
  static constexpr KyGuideType kGoldOfferGuide = 213;
  static constexpr KyGuideType kGoldShortGuide = 214;
  static constexpr KyGuideType kGoldAboveGuide = 5;

  static OnlineScene* create();
  ~OnlineScene() override;
  bool init() override;
  void onEnter() override;

  void infoOnClick(engine::Ref* sender, engine::ControlEvent event) override;
  void quickStartOnClick(engine::Ref* sender) override;
  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void roomCellDidSelected(RoomCell* cell) override;
  void profileDidClickedEdit(KyProfileLayer* layer) override;
  void profileDidClickedGold(KyProfileLayer* layer) override;
  void profileDidClickedVoucher(KyProfileLayer* layer) override;

  // The rooms of the first online hall become the row.
  void reloadData();

 protected:
  OnlineScene() = default;

 private:
  // False (and the guide shown) when the gold does not suit the room.
  bool goldSuitsRoom(RoomData* room);
};
