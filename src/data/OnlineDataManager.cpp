/*
 * Sends the two requests for a seat and handles both replies in one place. Each route doubles as
 * the notification name of its reply, so didEnterSeat serves a quick start and a chosen room
 * alike. The seat goes into the table manager before kDidEnterSeat is posted.
 */
#include "data/OnlineDataManager.h"

#include "engine/base/Integer.h"
#include "engine/core/NotificationCenter.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"

namespace {

OnlineDataManager* instance = nullptr;

constexpr const char* kQuickEnterRoute = "game.seatHandler.quick_enter_seat";
constexpr const char* kEnterRoute = "game.seatHandler.enterSeat";
// Connecting and disconnecting both walk this list, so each observer added is also removed. A new
// seat route belongs here.
constexpr const char* kReplyRoutes[] = {kQuickEnterRoute, kEnterRoute};

// `HallType` of the online hall.
constexpr int kOnlineHallType = 1;

// The network type travels as a number, not as text.
engine::Dictionary* bodyWithNetworkType() {
  auto* body = engine::Dictionary::create();
  body->setObject(engine::Integer::create(DataManager::APN()), "apn");
  return body;
}

}  // namespace

OnlineDataManager* OnlineDataManager::sharedManager() {
  return sharedInstance(instance);
}

void OnlineDataManager::ExitManager() {
  exitInstance(instance);
}

bool OnlineDataManager::init() {
  return DataManager::init();
}

void OnlineDataManager::didConnectedServer() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  for (const char* route : kReplyRoutes) {
    center->addObserver(this, &OnlineDataManager::didEnterSeat, route);
  }
}

void OnlineDataManager::didDisconnectedServer() {
  engine::NotificationCenter* center = engine::NotificationCenter::getInstance();
  for (const char* route : kReplyRoutes) center->removeObserver(this, route);
}

bool OnlineDataManager::requestQuickStart() {
  PomeloManager::sharedManger()->addRequest(kQuickEnterRoute, bodyWithNetworkType());
  return true;
}

bool OnlineDataManager::requestEnterRoom(RoomData* room) {
  if (!room || !room->getID() || !room->getHallID()) return false;
  // Done only after the room has passed the checks, so a rejected call leaves the current table in
  // place. A quick start does not clear it.
  SeatDataManager::sharedManager()->setData(nullptr);
  engine::Dictionary* body = bodyWithNetworkType();
  body->setObject(room->getID(), "roomId");
  body->setObject(room->getHallID(), "hallId");
  PomeloManager::sharedManger()->addRequest(kEnterRoute, body);
  return true;
}

void OnlineDataManager::didEnterSeat(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  SeatData* seat = reply ? SeatData::create(reply->dictionaryForKey("seat")) : nullptr;
  // A reply that yields no seat changes nothing and posts nothing.
  if (!seat) return;
  SeatDataManager* seats = SeatDataManager::sharedManager();
  seats->setType(kOnlineHallType);
  seats->setData(seat);
  // The type and the seat are in place before events start, and the notification comes last, so
  // its observers find the finished table.
  seats->startOnEvent();
  engine::NotificationCenter::getInstance()->postNotification(kDidEnterSeat);
}
