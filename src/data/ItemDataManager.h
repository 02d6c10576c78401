#pragma once

#include "data/DataManager.h"
#include "data/ItemData.h"
#include "engine/base/IntDictionary.h"

// The catalogue of item definitions ("item_config.json"), keyed by item id,
// the per-kind lists built from it and the VIP privilege list
// ("vip_privilege_config.json", an array of item ids). It loads on first
// lookup and again on every reloadConfig(), which replaces all three; a
// missing or unreadable file leaves its container absent, with a warning,
// and the next lookup tries again.
class ItemDataManager : public DataManager {
 public:
  static ItemDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  void reloadConfig() override;
  void reloadItemConfig();
  void reloadVIPPrilegeConfig();

  // The definition of the item, or null.
  ItemData* itemDataWithID(int id);
  // The items of the ids (texts), in list order, unknown ids skipped; null
  // for a null or empty list.
  engine::Array* itemsWithIDList(const engine::Array* ids);
  // The items of a kind, dialect packs cheapest first and the others by id.
  // With unique, the first of several items with an equal name stands for
  // them. The first request of a kind decides what is kept for it until the
  // next reload. Never null.
  engine::Array* itemsWithType(int type, bool unique);
  // The privilege items in file order; never null.
  engine::Array* VIPPrilegeList();

  ~ItemDataManager() override;

 protected:
  friend class DataManager;
  ItemDataManager() = default;

 private:
  void storeItems(engine::Ref* document);

  void ensureLoaded();

  engine::IntDictionary* items_ = nullptr;
  engine::IntDictionary* typeCache_ = nullptr;
  engine::Array* privileges_ = nullptr;
  // A lookup while a reload runs must not start another one.
  bool reloading_ = false;
};
