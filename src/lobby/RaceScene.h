#pragma once

#include "data/RoomData.h"
#include "engine/base/Array.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "lobby/RoomScene.h"
#include "ui/RaceRoomInfoDelegate.h"

class RaceRoomInfoLayer;

// The tournament room list: the rooms of the tournament halls as a row of
// cards. With one hall it shows the title "比赛场" and the quick sign-up
// button; with several, a tab per hall at the top right, the choice kept
// in `SelectedIndex` while the player visits the help, shop or user screens
// (the back button clears it). A sign-up from a card (after the network
// check) or from the room's details popup goes out at once; a shortfall of
// gold or vouchers shows its guide instead. "kDidSignUpRace" opens the
// waiting room.
class RaceScene : public RoomScene, public RaceRoomInfoDelegate {
 public:
  static constexpr float kCellWidth = 220;
  static constexpr float kCellHeight = 280;
  static constexpr KyGuideType kGoldOfferGuide = 219;
  static constexpr KyGuideType kGoldGuide = 220;
  static constexpr KyGuideType kVoucherGuide = 115;

  static RaceScene* create();
  ~RaceScene() override;

  // The tab the list opens on (the tournament hall), -1 for none.
  static int SelectedIndex;

  virtual engine::Node* getSingle() const { return single_; }
  virtual void setSingle(engine::Node* node) { single_ = node; }
  virtual engine::Node* getMult() const { return mult_; }
  virtual void setMult(engine::Node* node) { mult_ = node; }
  virtual engine::Menu* getMenu() const { return menu_; }
  virtual void setMenu(engine::Menu* menu) { menu_ = menu; }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* items) { items_ = items; }
  virtual RoomData* getSelectedData() const { return selectedData_; }
  virtual void setSelectedData(RoomData* room) { selectedData_ = room; }
  void quickStartOnClick(engine::Ref* sender) override;
  void raceRoomInfoDidClickCancel(RaceRoomInfoLayer* layer) override;
  void raceRoomInfoDidClickGold(RaceRoomInfoLayer* layer) override;
  void raceRoomInfoDidClickVoucher(RaceRoomInfoLayer* layer) override;

  bool init() override;
  void onEnter() override;
  void backOnClick() override;
  void handleSignUpRace(engine::Ref* object) override;
  void infoOnClick(engine::Ref* sender, engine::ControlEvent event) override;
  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void roomCellDidClickedGold(RoomCell* cell) override;
  void roomCellDidClickedVoucher(RoomCell* cell) override;
  void profileDidClickedEdit(KyProfileLayer* layer) override;
  void profileDidClickedGold(KyProfileLayer* layer) override;
  void profileDidClickedVoucher(KyProfileLayer* layer) override;

  void reloadData();
  // Chooses hall i; an index outside the tabs (or without tabs) selects the
  // first hall without a reload.
  void selectedIndex(int index);
  void itemOnClick(engine::Ref* sender);
  void signUpWithGold(RoomData* room);
  void signUpWithVoucher(RoomData* room);

 protected:
  RaceScene() = default;

 private:
  void buildSingle();
  void buildMult();
  void buildTabs(engine::Array* halls);
  engine::MenuItem* itemWithTitle(const char* title);
  void sendSignUp(RoomData* room);
  void quickButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<engine::Node> single_;
  engine::RefPtr<engine::Node> mult_;
  engine::RefPtr<engine::Menu> menu_;
  engine::RefPtr<engine::Array> items_;
  engine::RefPtr<RoomData> selectedData_;
};
