/*
 * Creates and releases the process-wide managers around tests that run the launch. Both functions
 * work on global singletons, so a pointer from the list must not be used after `exitAll` unless
 * the caller holds its own reference.
 */
#include "tests/support/LaunchedManagers.h"

#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/AloneDataManager.h"
#include "data/ChatDataManager.h"
#include "data/DownloadDataManager.h"
#include "data/GuideDataManager.h"
#include "data/HallDataManager.h"
#include "data/HelpDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/MessageDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/RaceDataManager.h"
#include "data/RankingDataManager.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TreatureDataManager.h"
#include "data/UserDataManager.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"

// The calls inside the braces run left to right, as C++ guarantees for a braced list, so a manager
// that does not exist yet is made in exactly the order listed. Reordering the entries changes both
// the result and the creation order.
std::vector<engine::Ref*> LaunchedManagers::inCreationOrder() {
  return {AchievementDataManager::sharedManager(), ActivityDataManager::sharedManager(),
          ChatDataManager::sharedManager(),        GuideDataManager::sharedManager(),
          HallDataManager::sharedManager(),        HelpDataManager::sharedManager(),
          ItemDataManager::sharedManager(),        LoadingDataManager::sharedManager(),
          MessageDataManager::sharedManager(),     OnlineDataManager::sharedManager(),
          RaceDataManager::sharedManager(),        RankingDataManager::sharedManager(),
          RoomDataManager::sharedManager(),        SeatDataManager::sharedManager(),
          SettingDataManager::sharedManager(),     StoreDataManager::sharedManager(),
          TaskDataManager::sharedManager(),        TreatureDataManager::sharedManager(),
          UserDataManager::sharedManager(),        PomeloManager::sharedManger()};
}

// The server client goes first although it is created last, so the connection ends while the data
// managers still exist. The others follow in creation order, not in reverse.
void LaunchedManagers::exitAll() {
  PomeloManager::ExitManager(false);
  AchievementDataManager::ExitManager();
  ActivityDataManager::ExitManager();
  ChatDataManager::ExitManager();
  GuideDataManager::ExitManager();
  HallDataManager::ExitManager();
  HelpDataManager::ExitManager();
  ItemDataManager::ExitManager();
  LoadingDataManager::ExitManager();
  MessageDataManager::ExitManager();
  OnlineDataManager::ExitManager();
  RaceDataManager::ExitManager();
  RankingDataManager::ExitManager();
  RoomDataManager::ExitManager();
  SeatDataManager::ExitManager();
  SettingDataManager::ExitManager();
  StoreDataManager::ExitManager();
  TaskDataManager::ExitManager();
  TreatureDataManager::ExitManager();
  UserDataManager::ExitManager();
  // These two are absent from `inCreationOrder`, so a manager added to the launch or made on first
  // use needs its own line here.
  DownloadDataManager::ExitManager();
  AloneDataManager::ExitManager();
  // The provider is static state that no manager's release is relied on to clear; left set, it
  // would carry over into the next test.
  SeatData::setLocalUidProvider(nullptr);
}
