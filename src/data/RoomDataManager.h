#pragma once

#include <cstdint>

#include "data/DataManager.h"
#include "data/RoomData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"

// The rooms of every hall, from "room_config.json", keyed "<hallId>_<id>".
// Lists handed out are sorted by hall id, then room id, as integers, and
// cached per hall until the next reload. Loaded on first use.
class RoomDataManager : public DataManager {
 public:
  static RoomDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void reloadRoomConfig();

  RoomData* roomDataWithID(const char* hallId, const char* roomId);
  // The cached, shared list; null for an empty id or without rooms.
  engine::Array* roomsWithHallID(const char* hallId);
  engine::Array* findRoomsWithHallID(const char* hallId);
  // The online room with the highest entry bound the gold affords.
  RoomData* highestOnlineRoomDataWithGold(std::int64_t gold);
  // The room after the given one in its hall's list.
  RoomData* nextRoomDataWithID(const char* hallId, const char* roomId);

  static void SortRooms(engine::Array* rooms);
  static bool SortRoomAsc(const RoomData* a, const RoomData* b);

  ~RoomDataManager() override;

 protected:
  friend class DataManager;
  RoomDataManager() = default;

 private:
  bool ensureLoaded();
  void storeRooms(engine::Ref* document);

  engine::Dictionary* rooms_ = nullptr;
  engine::Dictionary* roomsByHall_ = nullptr;
  bool loading_ = false;
};
