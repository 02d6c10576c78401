/*
 * Shows the rooms of one hall as a centred row of cards and enters the room that is tapped.
 * onEnter() loads the row, starts listening for balance changes and then runs the currency check.
 * The table asks this scene for count, size and cards, all drawn from the data source that
 * reloadData() sets. A tap comes back through roomCellDidSelected(), which checks the currency
 * again before entering.
 */
#include "lobby/AloneScene.h"

#include "data/AloneDataManager.h"
#include "data/HallData.h"
#include "data/HallDataManager.h"
#include "data/HelpDataManager.h"
#include "data/RoomData.h"
#include "engine/core/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/SpriteFrameCache.h"
#include "lobby/AloneRoomCell.h"

AloneScene* AloneScene::create() {
  auto* scene = new AloneScene();
  return engine::finishCreate(scene, scene->init());
}

AloneScene::~AloneScene() {
  engine::TextureCache::getInstance()->removeUnusedTextures();
}

bool AloneScene::init() {
  // The sprite frames are loaded before the base class builds its parts, so parts made by frame
  // name can already find them.
  engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("alone_pack.plist");
  if (!RoomScene::init()) return false;
  sceneName = "AloneScene";
  backgroundMusic = "";
  addTitle("[b]单机场[/b]");
  addInfoButton();
  addQuickStartButton("快速单机");
  addProfileBar(true, AloneDataManager::sharedManager()->getA(), kProfileZOrder);
  return true;
}

void AloneScene::onEnter() {
  RoomScene::onEnter();
  reloadData();
  engine::NotificationCenter::getInstance()->addObserver(this, &AloneScene::handleDidAddAloneGold,
                                                         AloneDataManager::kDidUpdateAloneGold);
  // The observer is registered first, so a balance change announced during this check already
  // reaches the profile bar. The two flags are the reverse of those used when a room is tapped.
  checkAloneGoldIsEnought(false, true);
}

void AloneScene::reloadData() {
  engine::Array* halls = HallDataManager::sharedManager()->hallsWithType(kHallTypeAlone);
  // Without a hall the method stops here, and the earlier data source and row position stay as
  // they were.
  if (!halls || halls->count() == 0) return;
  auto* hall = engine::as<HallData>(halls->objectAtIndex(0));
  setDataSource(hall ? hall->getRooms() : nullptr);
  if (engine::TableView* table = getTableView()) table->reloadData();
  // The row's full width is card width times room count: five cards of 250 make 1250.
  centreRow(AloneRoomCell::aloneSize().width * float(numberOfCellsInTableView(getTableView())),
            kCardHeight);
}

void AloneScene::handleDidAddAloneGold(engine::Ref*) {
  RoomProfileLayer* bar = getProfile();
  PlayerData* player = AloneDataManager::sharedManager()->getA();
  if (bar && player) bar->resetData(player);
}

// ------------------------------------------------------------ the table

unsigned AloneScene::numberOfCellsInTableView(engine::TableView*) {
  engine::Array* rooms = getDataSource();
  return rooms ? unsigned(rooms->count()) : 0;
}

engine::Size AloneScene::tableCellSizeForIndex(engine::TableView*, unsigned) {
  return AloneRoomCell::aloneSize();
}

engine::TableViewCell* AloneScene::tableCellAtIndex(engine::TableView* table, unsigned idx) {
  AloneRoomCell* card = reusableCard<AloneRoomCell>(table);
  if (!card) return nullptr;
  // If no room belongs to the index, the card is still returned, with whatever it showed before.
  if (RoomData* room = roomAt(idx)) card->resetData(room);
  return card;
}

void AloneScene::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellTouched(table, cell);
}

void AloneScene::tableCellHighlight(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellHighlight(table, cell);
}

void AloneScene::tableCellUnhighlight(engine::TableView* table, engine::TableViewCell* cell) {
  RoomScene::tableCellUnhighlight(table, cell);
}

// ------------------------------------------------------------ entering a room

void AloneScene::roomCellDidSelected(RoomCell* cell) {
  // takeSelection() comes first; when it refuses, the tap is dropped before the room or the
  // balance is looked at.
  if (!takeSelection()) return;
  RoomData* room = cell ? cell->getData() : nullptr;
  if (!room) return;
  if (!checkAloneGoldIsEnought(true, false)) return;
  AloneDataManager::sharedManager()->enterRoom(room);
}

void AloneScene::quickStartOnClick(engine::Ref*) {
  hideLoading();
  showQuickStartAlone(nullptr);
}

void AloneScene::infoOnClick(engine::Ref* sender, engine::ControlEvent event) {
  report("2player_help");
  // The help index is set before the base handler runs, so that handler already finds entry 0
  // selected.
  HelpDataManager::selectedHelpIndex = 0;
  RoomScene::infoOnClick(sender, event);
}
