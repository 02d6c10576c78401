#include "data/AloneDataManager.h"

#include <string>

#include "data/HallData.h"
#include "data/RoomDataManager.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "util/ZJSON.h"

namespace {

AloneDataManager* instance = nullptr;

constexpr const char* kAKey = "aa";
constexpr const char* kRobotKey = "bb";
constexpr const char* kAloneHallID = "3";
constexpr int kAloneMaxRedouble = 3;

PlayerData* defaultPlayer(const char* uid, std::int64_t gold, const char* name) {
  PlayerData* player = PlayerData::create();
  player->setUid(engine::String::create(uid));
  player->setGold(gold);
  player->setName(engine::String::create(name));
  return player;
}

const char* robotName() {
  SeatDataManager* seats = SeatDataManager::sharedManager();
  engine::String* name = seats ? seats->aloneNameWithIndex(0) : nullptr;
  return name ? name->getCString() : "Bobo";
}

}  // namespace

AloneDataManager* AloneDataManager::sharedManager() {
  return sharedInstance(instance);
}

void AloneDataManager::ExitManager() {
  exitInstance(instance);
}

AloneDataManager::~AloneDataManager() {
  setA(nullptr);
  setRobot(nullptr);
}

bool AloneDataManager::init() {
  if (!DataManager::init()) return false;
  setA(getAPlayer());
  setRobot(getRobotPlayer());
  return true;
}

PlayerData* AloneDataManager::storedPlayer(const char* key) {
  std::string text = engine::UserDefault::getInstance()->getStringForKey(key, "");
  if (text.empty()) return nullptr;
  auto* record = engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(text.data(), text.size()));
  return record ? PlayerData::create(record) : nullptr;
}

void AloneDataManager::storePlayer(const char* key, PlayerData* player) {
  engine::String* text = ZJSON::stringWithObject(player->dictionary());
  engine::UserDefault::getInstance()->setStringForKey(key, text->getString());
}

PlayerData* AloneDataManager::getAPlayer() {
  PlayerData* player = storedPlayer(kAKey);
  if (player && player->getUid() && player->getUid()->getString() == "0") return player;
  return defaultPlayer("0", kUserGold2, "主人");
}

PlayerData* AloneDataManager::getRobotPlayer() {
  if (PlayerData* player = storedPlayer(kRobotKey)) return player;
  return defaultPlayer("1", kRobotGold2, robotName());
}

void AloneDataManager::saveAPlayer(PlayerData* player) {
  if (!player) return;
  storePlayer(kAKey, player);
  setA(player);
}

void AloneDataManager::saveRobotPlayer(PlayerData* player) {
  if (!player) return;
  storePlayer(kRobotKey, player);
  setRobot(player);
}

void AloneDataManager::setAGold(std::int64_t gold) {
  if (!A_) return;
  A_->setGold(gold);
  saveAPlayer(A_);
}

void AloneDataManager::setRobotGold(std::int64_t gold) {
  if (!robot_) return;
  robot_->setGold(gold);
  saveRobotPlayer(robot_);
}

void AloneDataManager::addGold(std::int64_t delta) {
  if (!A_) return;
  A_->setGold(A_->getGold() + delta);
  saveAPlayer(A_);
  engine::NotificationCenter::getInstance()->postNotification(kDidUpdateAloneGold);
}

engine::Array* AloneDataManager::aloneRooms() {
  RoomDataManager* rooms = RoomDataManager::sharedManager();
  return rooms ? rooms->roomsWithHallID(kAloneHallID) : nullptr;
}

SeatData* AloneDataManager::createAloneSeat(RoomData* room) {
  if (!room) return nullptr;
  SeatData* seat = SeatData::create();
  if (!seat) return nullptr;
  if (A_) {
    A_->setIsReady(false);
    A_->setStartHintTingAndPoint(true);
    A_->setMaxRedouble(kAloneMaxRedouble);
  }
  if (robot_) {
    robot_->setIsReady(true);
    robot_->setRobot(true);
    robot_->setMaxRedouble(kAloneMaxRedouble);
  }
  seat->setIsPlaying(false);
  seat->setType(kHallTypeAlone);
  seat->setHallID(room->getHallID());
  seat->setRoomID(room->getID());
  seat->setName(room->getName());
  seat->setA(A_);
  seat->setB(robot_);
  seat->addPlayer(A_);
  seat->addPlayer(robot_);
  seat->setRemainTiles(nullptr);
  seat->setRemainCount(0);
  seat->setOpenTiles(engine::Array::create());
  seat->setLastAction(nullptr);
  seat->setActionList(engine::Array::create());
  seat->setEachPoint(room->getEachPoint());
  seat->setMinPoint(room->getMinPoint());
  seat->setBestChance(static_cast<float>(room->getBestChance() / 100.0));
  seat->setClearPercent(static_cast<float>(room->getClearPercent() / 100.0));
  seat->setAILevel(kAILevelNormal);
  return seat;
}

void AloneDataManager::enterRoom(RoomData* room) {
  if (!room) {
    engine::Array* rooms = aloneRooms();
    room = rooms ? engine::as<RoomData>(rooms->lastObject()) : nullptr;
  }
  SeatData* seat = createAloneSeat(room);
  if (!seat) return;
  SeatDataManager* seats = SeatDataManager::sharedManager();
  if (!seats) return;
  seats->setData(seat);
  seats->setType(kHallTypeAlone);
  engine::NotificationCenter::getInstance()->postNotification(kDidEnterAloneSeat);
}
