#pragma once

#include "data/DataManager.h"
#include "data/HallData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/IntDictionary.h"

// The halls of "hall_config.json" by id, and per `HallType` the sorted list
// of its halls, cached until the next reload. Loaded on first use; the rooms
// are read before the halls, since a hall keeps the room list of the moment
// it was built.
class HallDataManager : public DataManager {
 public:
  static HallDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void reloadAllHall();

  // The cached, shared list; null when no hall file could be loaded.
  engine::Array* hallsWithType(int type);
  engine::Array* findHallsWithType(int type);

  static void SortHalls(engine::Array* halls);
  static bool SortHallAsc(const HallData* a, const HallData* b);

  ~HallDataManager() override;

 protected:
  friend class DataManager;
  HallDataManager() = default;

 private:
  bool ensureLoaded();
  void storeHalls(engine::Ref* document);

  engine::Dictionary* halls_ = nullptr;
  engine::IntDictionary* hallsByType_ = nullptr;
  bool loading_ = false;
};
