/*
 * Loads all rooms into one dictionary and answers lookups by id, by hall and by the player's gold.
 * Lookups pass through ensureLoaded, which reads the file when no rooms are held. Hall lists are
 * filtered from that dictionary, sorted, and then cached in a second one; the gold and next-room
 * searches walk these sorted lists. Both dictionaries are dropped and rebuilt together, so a
 * cached list does not outlive the rooms it was made from.
 */
#include "data/RoomDataManager.h"

#include <algorithm>
#include <vector>

#include "data/ConfigDocument.h"

namespace {

RoomDataManager* instance = nullptr;

constexpr const char* kOnlineHallID = "1";

bool isEmpty(const char* text) {
  return !text || !*text;
}

int idValue(const engine::String* id) {
  return id ? id->intValue() : 0;
}

// The retain and autorelease pair keeps the room alive for the caller until the autorelease pool
// drains, even if a reload drops the manager's own reference in the meantime.
RoomData* retainedForCaller(RoomData* room) {
  if (!room) return nullptr;
  room->retain();
  room->autorelease();
  return room;
}

}  // namespace

RoomDataManager* RoomDataManager::sharedManager() {
  return sharedInstance(instance);
}

void RoomDataManager::ExitManager() {
  exitInstance(instance);
}

RoomDataManager::~RoomDataManager() {
  engine::assignRetained<engine::Dictionary>(rooms_, nullptr);
  engine::assignRetained<engine::Dictionary>(roomsByHall_, nullptr);
}

bool RoomDataManager::init() {
  return DataManager::init();
}

void RoomDataManager::reloadConfig() {
  reloadRoomConfig();
}

void RoomDataManager::reloadRoomConfig() {
  // The old data goes before the read, so a failed read leaves both dictionaries null and no stale
  // rooms behind.
  engine::assignRetained<engine::Dictionary>(rooms_, nullptr);
  engine::assignRetained<engine::Dictionary>(roomsByHall_, nullptr);
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("room_config.json", "RoomDataManager::reloadRoomConfig", document)) {
    return;
  }
  // Both are created before any room is stored: storeRooms writes to rooms_ unchecked, and
  // roomsWithHallID uses roomsByHall_ as soon as rooms_ is set.
  engine::assignRetained(rooms_, engine::Dictionary::create());
  engine::assignRetained(roomsByHall_, engine::Dictionary::create());
  storeRooms(document);
}

void RoomDataManager::storeRooms(engine::Ref* document) {
  auto* elements = engine::as<engine::Array>(document);
  if (!elements) return;
  for (engine::Ref* element : *elements) {
    if (!element) break;
    RoomData* room = RoomData::create(engine::as<engine::Dictionary>(element));
    // The key needs both ids, so a room lacking either one is skipped. Hall "1" and room "3" give
    // the key "1_3".
    if (!room || !room->getID() || !room->getHallID()) continue;
    engine::String* key = engine::String::createWithFormat("%s_%s", room->getHallID()->getCString(),
                                                           room->getID()->getCString());
    rooms_->setObject(room, key->getString());
  }
}

// The loading guard stops a lookup made while the file is read from
// reading it again.
bool RoomDataManager::ensureLoaded() {
  if (!rooms_ && !loading_) {
    loading_ = true;
    reloadConfig();
    loading_ = false;
  }
  // After a failed read rooms_ is still null, so the next lookup tries the file again. A file that
  // was read but held no rooms leaves an empty dictionary, which counts as loaded.
  return rooms_ != nullptr;
}

RoomData* RoomDataManager::roomDataWithID(const char* hallId, const char* roomId) {
  if (isEmpty(hallId) || isEmpty(roomId) || !ensureLoaded()) return nullptr;
  engine::String* key = engine::String::createWithFormat("%s_%s", hallId, roomId);
  return retainedForCaller(engine::as<RoomData>(rooms_->objectForKey(key->getString())));
}

engine::Array* RoomDataManager::roomsWithHallID(const char* hallId) {
  if (isEmpty(hallId) || !ensureLoaded()) return nullptr;
  // Callers get the cached array itself, so changing it would change what later callers see.
  if (auto* cached = roomsByHall_->arrayForKey(hallId)) return cached;
  engine::Array* found = findRoomsWithHallID(hallId);
  if (found && roomsByHall_) roomsByHall_->setObject(found, hallId);
  return found;
}

engine::Array* RoomDataManager::findRoomsWithHallID(const char* hallId) {
  if (isEmpty(hallId) || !ensureLoaded()) return nullptr;
  auto* found = engine::Array::create();
  for (const auto& [key, object] : rooms_->entries()) {
    auto* room = engine::as<RoomData>(object);
    if (room && room->getHallID() && room->getHallID()->getString() == hallId) {
      found->addObject(room);
    }
  }
  // The dictionary's order says nothing about the rooms' order, and nextRoomDataWithID depends on
  // the sorted one.
  SortRooms(found);
  return found;
}

bool RoomDataManager::SortRoomAsc(const RoomData* a, const RoomData* b) {
  int hallA = idValue(a->getHallID());
  int hallB = idValue(b->getHallID());
  // Ids are compared as numbers, so room "2" comes before room "10", which a text comparison would
  // reverse. A missing id counts as 0.
  if (hallA != hallB) return hallA < hallB;
  return idValue(a->getID()) < idValue(b->getID());
}

void RoomDataManager::SortRooms(engine::Array* rooms) {
  if (!rooms) return;
  std::vector<RoomData*> sorted;
  for (engine::Ref* object : *rooms) {
    // Only RoomData objects are collected, so anything else in the array is gone after the refill.
    if (auto* room = engine::as<RoomData>(object)) sorted.push_back(room);
  }
  std::stable_sort(sorted.begin(), sorted.end(), SortRoomAsc);
  // The vector holds plain pointers. Without this second array, removeAllObjects could release the
  // last reference to a room before it is added back.
  engine::Array* keep = engine::Array::createWithArray(rooms);  // holds them while refilling
  rooms->removeAllObjects();
  for (RoomData* room : sorted) rooms->addObject(room);
  (void)keep;
}

RoomData* RoomDataManager::highestOnlineRoomDataWithGold(std::int64_t gold) {
  engine::Array* rooms = roomsWithHallID(kOnlineHallID);
  if (!rooms || rooms->empty()) return nullptr;
  RoomData* best = nullptr;
  // Starting below 0 lets a room with a minimum of 0 win. With 5000 gold and minimums of 0, 3000
  // and 10000, the room at 3000 is chosen; on a tie the earlier room stays.
  std::int64_t bestMinimum = -1;
  for (engine::Ref* object : *rooms) {
    auto* room = engine::as<RoomData>(object);
    if (!room || room->getMinGold() > gold) continue;
    if (room->getMinGold() > bestMinimum) {
      best = room;
      bestMinimum = room->getMinGold();
    }
  }
  return retainedForCaller(best);
}

RoomData* RoomDataManager::nextRoomDataWithID(const char* hallId, const char* roomId) {
  if (isEmpty(hallId) || isEmpty(roomId)) return nullptr;
  engine::Array* rooms = roomsWithHallID(hallId);
  if (!rooms) return nullptr;
  bool passed = false;
  for (engine::Ref* object : *rooms) {
    auto* room = engine::as<RoomData>(object);
    if (!room) continue;
    // Tested before the flag is updated, so the match itself is not returned. The last room of a
    // hall, or an unknown id, gives null.
    if (passed) return retainedForCaller(room);
    passed = room->getID() && room->getID()->getString() == roomId;
  }
  return nullptr;
}
