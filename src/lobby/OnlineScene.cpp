/*
 * Lists the rooms of the first online hall, two to a column, and decides whether the player may
 * enter the one tapped. Entering the scene reloads the data source, from which the table callbacks
 * then count and fill the columns. A tapped card comes back through roomCellDidSelected, which
 * sends the enter request only after the selection, network and gold checks pass. The help button
 * and the profile bar mostly add a usage report to the base class's handling.
 */
#include "lobby/OnlineScene.h"

#include <string>

#include "data/HallData.h"
#include "data/HallDataManager.h"
#include "data/HelpDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/PlayerData.h"
#include "data/RoomData.h"
#include "data/UserDataManager.h"
#include "engine/render/TextureCache.h"
#include "lobby/OnlineDoubleCell.h"

namespace {

constexpr int kHelpPage = 4;

// Without player data the gold counts as 0, so a room with a positive minimum turns the player
// away.
std::int64_t playerGold() {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  return player ? player->getGold() : 0;
}

}  // namespace

OnlineScene* OnlineScene::create() {
  auto* scene = new OnlineScene();
  return engine::finishCreate(scene, scene->init());
}

OnlineScene::~OnlineScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool OnlineScene::init() {
  if (!RoomScene::init()) return false;
  sceneName = "OnlineScene";
  backgroundMusic = "";
  addTitle("[b]联机场[/b]");
  addInfoButton();
  addQuickStartButton("快速联机");
  addProfileBar(false, UserDataManager::sharedManager()->getData(), kProfileZOrder);
  return true;
}

void OnlineScene::onEnter() {
  RoomScene::onEnter();
  // Reloading on each entry, not once in init, picks up rooms that changed while another scene was
  // showing.
  reloadData();
}

void OnlineScene::reloadData() {
  engine::Array* halls = HallDataManager::sharedManager()->hallsWithType(kHallTypeOnline);
  // With no online hall the method stops here, and the table keeps the rows it had.
  if (!halls || halls->count() == 0) return;
  auto* hall = engine::as<HallData>(halls->objectAtIndex(0));
  // The source must be set before the table reloads, because the column count and the cells are
  // read from it.
  setDataSource(hall ? hall->getRooms() : nullptr);
  if (engine::TableView* table = getTableView()) table->reloadData();
  centreRow(kColumnWidth * float(numberOfCellsInTableView(getTableView())), kColumnHeight);
}

// ------------------------------------------------------------ the table

unsigned OnlineScene::numberOfCellsInTableView(engine::TableView*) {
  engine::Array* rooms = getDataSource();
  // Rounds up so that an odd last room still gets a column: 5 rooms give (5 + 1) / 2 = 3 columns.
  return rooms ? unsigned((rooms->count() + 1) / 2) : 0;
}

engine::Size OnlineScene::tableCellSizeForIndex(engine::TableView*, unsigned) {
  return {kColumnWidth, kColumnHeight};
}

engine::TableViewCell* OnlineScene::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  OnlineDoubleCell* column = reusableCard<OnlineDoubleCell>(table);
  if (!column) return nullptr;
  // Column 2 takes rooms 4 and 5; when roomAt returns null for the second, resetDatas hides the
  // lower card.
  if (RoomData* up = roomAt(2 * idx)) column->resetDatas(up, roomAt(2 * idx + 1));
  return column;
}

void OnlineScene::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellTouched(table, cell);
}

void OnlineScene::tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellHighlight(table, cell);
}

void OnlineScene::tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellUnhighlight(table, cell);
}

// ------------------------------------------------------------ entering a room

bool OnlineScene::goldSuitsRoom(RoomData* room) {
  const std::int64_t gold = playerGold();
  const std::int64_t minimum = room->getMinGold();
  const std::int64_t maximum = room->getMaxGold();
  // Both limits are inclusive. With a minimum of 1000 and a maximum of 50000, 400 gold leads to an
  // offer for the missing 600, while 1000 and 50000 are both let in.
  if (gold < minimum) {
    // The plain guide is the fallback for when no offer could be made; entry is refused either
    // way.
    if (!offerGoldGoods(minimum - gold, kGoldOfferGuide)) {
      showGuide(kGoldShortGuide, nullptr, nullptr);
    }
    return false;
  }
  // A negative maximum means the room has no upper limit.
  if (maximum >= 0 && gold > maximum) {
    showGuide(kGoldAboveGuide, nullptr, nullptr);
    return false;
  }
  return true;
}

void OnlineScene::roomCellDidSelected(RoomCell* cell) {
  // Every refusal returns before showLoading, so a rejected tap leaves no loading message on the
  // screen.
  if (!takeSelection()) return;
  RoomData* room = cell ? cell->getData() : nullptr;
  if (!room) return;
  if (!checkNetwork()) return;
  if (!goldSuitsRoom(room)) return;
  // A room without a name can still be entered: the message just omits it, and the report, which
  // needs the name as its value, is skipped.
  const char* name = room->getName() ? room->getName()->getCString() : "";
  showLoading(visibleCentre(), true, ("正在进入" + std::string(name) + "...").c_str());
  OnlineDataManager::sharedManager()->requestEnterRoom(room);
  if (room->getName()) report("2player_room", name);
}

void OnlineScene::quickStartOnClick(engine::Ref*) {
  hideLoading();
  showQuickStart("正在快速进入联机...", nullptr);
  report("2player_quickgame");
}

// ------------------------------------------------------------ buttons and the bar

void OnlineScene::infoOnClick(engine::Ref* sender, engine::ControlEvent event) {
  report("2player_help");
  // The page index is shared static state, so it is set before the base handler runs.
  HelpDataManager::selectedHelpIndex = kHelpPage;
  RoomScene::infoOnClick(sender, event);
}

void OnlineScene::profileDidClickedEdit(KyProfileLayer* layer) {
  RoomScene::profileDidClickedEdit(layer);
  report("2player_head");
}

void OnlineScene::profileDidClickedGold(KyProfileLayer*) {
  report("2player_charge");
  // The report counts the tap even when the network check then stops the charge.
  if (checkNetwork()) quickCharge(0, 201);
}

void OnlineScene::profileDidClickedVoucher(KyProfileLayer* layer) {
  RoomScene::profileDidClickedVoucher(layer);
  report("2player_exchange");
}
