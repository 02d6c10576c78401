#pragma once

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/scene/Control.h"
#include "engine/scene/TableView.h"
#include "engine/scene/TableViewDataSource.h"
#include "engine/scene/TableViewDelegate.h"
#include "lobby/RoomBackgroundLayer.h"
#include "lobby/RoomCell.h"
#include "lobby/RoomProfileLayer.h"
#include "ui/KyControlButton.h"
#include "ui/KyProfileDelegate.h"
#include "ui/KyScene.h"
#include "ui/RoomCellDelegate.h"

// The base of the three room lists (online, tournament, single player): the
// backdrop, the back button to the lobby, a horizontally scrolling row of
// room cards between the title area and the player bar, and the relief
// check. The lists add the title, the info and quick-start buttons, the
// player bar and the rooms.
//
// - Entered: the scene base's entry, then "kDidGetProfile" is observed and
//   the relief check runs: a player with 100 gold or less asks for relief
//   (the manager sends it only once).
// - Touch guard: the table reports a touch-down on a card as highlighted
//   and the start of a drag as unhighlighted; `canSelectCell` follows, so
//   the list's `roomCellDidSelected` drops exactly one selection after a
//   drag (and arms itself again) and takes the next tap.
// - `centreRow` puts a row narrower than the screen in the middle without
//   bouncing; a wider one fills the width and bounces.
//
// Main thread only.
class RoomScene : public KyScene,
                  public engine::TableViewDelegate,
                  public engine::TableViewDataSource,
                  public RoomCellDelegate,
                  public KyProfileDelegate {
 public:
  static constexpr int kBackZOrder = 3;
  static constexpr int kTableZOrder = 3;
  static constexpr int kProfileZOrder = 2;
  static constexpr int kButtonPriority = -2;
  static constexpr int kTablePriority = -1;
  static constexpr float kTableBottom = 89;
  static constexpr float kTableMargin = 178;
  // Relief is asked for at this much gold or less.
  static constexpr std::int64_t kReliefGold = 100;

  bool init() override;
  ~RoomScene() override;
  void onEnter() override;

  virtual RoomBackgroundLayer* getBackground() const { return background_; }
  virtual void setBackground(RoomBackgroundLayer* v) { background_ = v; }
  virtual RoomProfileLayer* getProfile() const { return profile_; }
  virtual void setProfile(RoomProfileLayer* v) { profile_ = v; }
  virtual KyControlButton* getBackBTN() const { return backBTN_; }
  virtual void setBackBTN(KyControlButton* v) { backBTN_ = v; }
  virtual KyControlButton* getInfoBTN() const { return infoBTN_; }
  virtual void setInfoBTN(KyControlButton* v) { infoBTN_ = v; }
  virtual engine::TableView* getTableView() const { return tableView_; }
  virtual void setTableView(engine::TableView* v) { tableView_ = v; }
  virtual engine::Array* getDataSource() const { return dataSource_; }
  virtual void setDataSource(engine::Array* v) { dataSource_ = v; }

  // The help screen; the lists choose the page and report first.
  virtual void infoOnClick(engine::Ref* sender, engine::ControlEvent event);
  // The lists' quick start; nothing in the base.
  virtual void quickStartOnClick(engine::Ref* /*sender*/) {}

  // The table's data source and delegate: no rooms in the base.
  engine::Size tableCellSizeForIndex(engine::TableView* table, unsigned idx) override;
  engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned idx) override;
  unsigned numberOfCellsInTableView(engine::TableView* table) override;
  void scrollViewDidScroll(engine::ScrollView* view) override;
  void scrollViewDidZoom(engine::ScrollView* view) override;
  void tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) override;
  void tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) override;

  void roomCellDidSelected(RoomCell* cell) override;
  void roomCellDidClickedGold(RoomCell* cell) override;
  void roomCellDidClickedVoucher(RoomCell* cell) override;

  void profileDidClickedEdit(KyProfileLayer* layer) override;
  void profileDidClickedGold(KyProfileLayer* layer) override;
  void profileDidClickedVoucher(KyProfileLayer* layer) override;

  void backOnClick() override;

  // "kDidGetProfile": the online and tournament bar shows the new record.
  void handleProfile(engine::Ref* object);
  void checkUserInfo();

  bool getCanSelectCell() const { return canSelectCell; }

 protected:
  RoomScene() = default;

  // True when a selection may go ahead; a selection swallowed by the touch
  // guard arms the guard again.
  bool takeSelection();
  // Centres a row of the given total width and cell height (see above).
  void centreRow(float rowWidth, float cellHeight);
  // The list's top pieces: the strip and the rail under the title, the
  // title, and the info button.
  void addTitle(const char* markup);
  void addInfoButton();
  // The quick-start button of the lists, min(W − 460, 211) wide.
  void addQuickStartButton(const char* title);
  static float quickStartWidth(float visibleWidth);
  // The player bar at (0, 0), reporting to the list and showing the record.
  void addProfileBar(bool isAlone, PlayerData* record, int zOrder);
  // A gold shortfall offers the quick-charge goods that cover it through
  // the given guide (with a cancel button when quick charge is cleared);
  // false, with nothing shown, when no goods cover it.
  bool offerGoldGoods(std::int64_t shortfall, KyGuideType offerGuide);
  static void report(const char* event, const char* label = nullptr);
  // The card for a row: one the table frees for reuse, or a new one that
  // reports to the list; null when none can be made.
  template <class Card>
  Card* reusableCard(engine::TableView* table) {
    auto* card = engine::as<Card>(table ? table->dequeueCell() : nullptr);
    if (card) return card;
    card = Card::create();
    if (card) card->setDelegate(this);
    return card;
  }
  // The room at the index of the data source; null past its end.
  RoomData* roomAt(unsigned index) const;

  bool canSelectCell = true;

 private:
  void backButtonOnClick(engine::Ref* sender, engine::ControlEvent event);
  void quickStartButtonOnClick(engine::Ref* sender, engine::ControlEvent event);

  engine::RefPtr<RoomBackgroundLayer> background_;
  engine::RefPtr<RoomProfileLayer> profile_;
  engine::RefPtr<KyControlButton> backBTN_;
  engine::RefPtr<KyControlButton> infoBTN_;
  engine::RefPtr<engine::TableView> tableView_;
  engine::RefPtr<engine::Array> dataSource_;
};
