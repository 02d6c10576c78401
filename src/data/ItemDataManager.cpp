/*
 * Loads two configuration files and serves item lookups from them. reloadConfig reads the
 * catalogue first and the privilege list second, because the privilege ids are turned into items
 * through itemDataWithID. Lookups that find their container absent load it through ensureLoaded,
 * where reloading_ prevents a nested load. Lists by kind are built on request from items_ and kept
 * in typeCache_, which is dropped together with items_.
 */
#include "data/ItemDataManager.h"

#include <algorithm>
#include <vector>

#include "data/ConfigDocument.h"
#include "engine/base/Log.h"

namespace {

ItemDataManager* instance = nullptr;

}  // namespace

ItemDataManager* ItemDataManager::sharedManager() {
  return sharedInstance(instance);
}

void ItemDataManager::ExitManager() {
  exitInstance(instance);
}

bool ItemDataManager::init() {
  return DataManager::init();
}

ItemDataManager::~ItemDataManager() {
  engine::assignRetained<engine::IntDictionary>(items_, nullptr);
  engine::assignRetained<engine::IntDictionary>(typeCache_, nullptr);
  engine::assignRetained<engine::Array>(privileges_, nullptr);
}

void ItemDataManager::reloadConfig() {
  reloading_ = true;
  reloadItemConfig();
  reloadVIPPrilegeConfig();
  reloading_ = false;
}

void ItemDataManager::ensureLoaded() {
  // If the catalogue cannot be read, resolving the first privilege id finds items_ still null and
  // arrives here during the reload. Without the flag that would start reloadConfig again, and so
  // on without end.
  if (!reloading_) reloadConfig();
}

void ItemDataManager::reloadItemConfig() {
  // Both go before the file is read: the cached lists hold items of the old catalogue and must not
  // outlive it, even when reading fails.
  engine::assignRetained<engine::IntDictionary>(items_, nullptr);
  engine::assignRetained<engine::IntDictionary>(typeCache_, nullptr);
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("item_config.json", "ItemDataManager::reloadItemConfig", document)) {
    return;
  }
  engine::assignRetained(items_, engine::IntDictionary::create());
  engine::assignRetained(typeCache_, engine::IntDictionary::create());
  storeItems(document);
}

void ItemDataManager::reloadVIPPrilegeConfig() {
  engine::assignRetained<engine::Array>(privileges_, nullptr);
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("vip_privilege_config.json", "ItemDataManager::reloadVIPPrilegeConfig",
                            document)) {
    return;
  }
  // Created before the document's shape is checked, so a file that is not an array leaves an empty
  // list rather than an absent one, and later lookups do not read it again.
  engine::assignRetained(privileges_, engine::Array::create());
  auto* ids = engine::as<engine::Array>(document);
  if (!ids) {
    engine::log("Warning: ItemDataManager::reloadVIPPrilegeConfig: the list is not an array");
    return;
  }
  for (engine::Ref* entry : *ids) {
    auto* id = engine::as<engine::String>(entry);
    ItemData* item = id ? itemDataWithID(id->intValue()) : nullptr;
    if (item) privileges_->addObject(item);
  }
}

void ItemDataManager::storeItems(engine::Ref* document) {
  auto* records = engine::as<engine::Array>(document);
  if (!records) {
    engine::log("Warning: ItemDataManager::reloadItemConfig: the catalogue is not an array");
    return;
  }
  for (engine::Ref* record : *records) {
    ItemData* item = ItemData::create(engine::as<engine::Dictionary>(record));
    // Id 0 is what an item has when its record gives no id, so such records are skipped instead of
    // sharing one key.
    if (item && item->getId() != 0) items_->setObject(item, item->getId());
  }
}

ItemData* ItemDataManager::itemDataWithID(int id) {
  if (!items_) ensureLoaded();
  return items_ ? engine::as<ItemData>(items_->objectForKey(id)) : nullptr;
}

engine::Array* ItemDataManager::itemsWithIDList(const engine::Array* ids) {
  if (!ids || ids->empty()) return nullptr;
  engine::Array* found = engine::Array::create();
  for (engine::Ref* entry : *ids) {
    auto* id = engine::as<engine::String>(entry);
    if (ItemData* item = id ? itemDataWithID(id->intValue()) : nullptr) found->addObject(item);
  }
  return found;
}

namespace {

// Dialect packs cheapest first, everything else by id.
bool goesBefore(const ItemData* a, const ItemData* b) {
  // itemsWithType passes items of a single kind, so one rule holds for a whole sort. Mixed kinds
  // could form a circle: pack 1 at price 10 precedes item 2 by id, item 2 precedes pack 3, and
  // pack 3 at price 5 precedes pack 1.
  if (a->getType() == kItemTypeDialectPack && b->getType() == kItemTypeDialectPack) {
    return a->getRmb() < b->getRmb();
  }
  return a->getId() < b->getId();
}

bool sameName(const ItemData* a, const ItemData* b) {
  // Items without a name equal nothing, so unique never drops them.
  return a->getName() && b->getName() && a->getName()->isEqual(b->getName());
}

}  // namespace

engine::Array* ItemDataManager::itemsWithType(int type, bool unique) {
  if (!typeCache_ || !typeCache_->hasKey(type)) {
    if (!items_) ensureLoaded();
  }
  if (typeCache_) {
    if (auto* cached = engine::as<engine::Array>(typeCache_->objectForKey(type))) return cached;
  }
  std::vector<ItemData*> collected;
  if (items_) {
    for (const auto& [id, entry] : items_->entries()) {
      auto* item = engine::as<ItemData>(entry);
      if (!item || item->getType() != type) continue;
      // Duplicates are dropped before the sort, so the one kept is the first that entries()
      // yields, not the cheapest.
      if (unique && std::any_of(collected.begin(), collected.end(),
                                [item](const ItemData* kept) { return sameName(kept, item); })) {
        continue;
      }
      collected.push_back(item);
    }
  }
  std::stable_sort(collected.begin(), collected.end(), goesBefore);
  engine::Array* list = engine::Array::createWithCapacity(collected.size());
  for (ItemData* item : collected) list->addObject(item);
  // An empty result is stored too, which saves another scan for a kind with no items. With no
  // catalogue there is no cache either, so nothing is kept and the next request tries to load
  // again.
  if (typeCache_) typeCache_->setObject(list, type);
  return list;
}

engine::Array* ItemDataManager::VIPPrilegeList() {
  // An absent list triggers a reload of both files, so the catalogue and the lists by kind are
  // replaced as well.
  if (!privileges_) ensureLoaded();
  return privileges_ ? privileges_ : engine::Array::create();
}
