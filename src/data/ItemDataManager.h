#pragma once

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/base/IntDictionary.h"

// The catalogue of item definitions ("item_config.json"), keyed by item id.
// It loads on first lookup and again on every reloadConfig(); a missing or
// unreadable file leaves it absent, with a warning, and the next lookup tries
// again.
class ItemDataManager : public DataManager {
 public:
  static ItemDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void reloadItemConfig();

  // The definition of the item, or null.
  ItemData* itemDataWithID(int id);

  ~ItemDataManager() override;

 protected:
  friend class DataManager;
  ItemDataManager() = default;

 private:
  void storeItems(engine::Ref* document);

  engine::IntDictionary* items_ = nullptr;
  // A lookup while a reload runs must not start another one.
  bool reloading_ = false;
};
