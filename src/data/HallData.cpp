/*
 * Builds a hall from its configuration record and then asks the shared RoomDataManager for the
 * rooms under the hall's id, so the id has to be set before the rooms.
 */
#include "data/HallData.h"

#include "data/RoomDataManager.h"

HallData* HallData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* hall = new HallData();
  return engine::finishCreate(hall, hall->initWithDictionary(dictionary));
}

HallData::~HallData() {
  setID(nullptr);
  setName(nullptr);
  setRooms(nullptr);
}

bool HallData::init() {
  type_ = 0;
  return true;
}

bool HallData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  type_ = dictionary->intForKey("type", 0);
  setID(engine::as<engine::String>(dictionary->objectForKey("id")));
  setName(engine::as<engine::String>(dictionary->objectForKey("name")));
  RoomDataManager* rooms = RoomDataManager::sharedManager();
  // A hall without a string id gets no rooms here, and HallDataManager::storeHalls() does not keep
  // it.
  if (rooms && ID_) setRooms(rooms->roomsWithHallID(ID_->getCString()));
  return true;
}
