/*
 * Manages the single shared holder of a pending LoadingData record, and lets go of that record
 * when destroyed.
 */
#include "data/LoadingDataManager.h"

namespace {

LoadingDataManager* instance = nullptr;

}  // namespace

LoadingDataManager* LoadingDataManager::sharedManager() {
  return sharedInstance(instance);
}

void LoadingDataManager::ExitManager() {
  exitInstance(instance);
}

bool LoadingDataManager::init() {
  return DataManager::init();
}

LoadingDataManager::~LoadingDataManager() {
  setData(nullptr);
}
