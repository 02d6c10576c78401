#include "data/ItemDataManager.h"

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
}

void ItemDataManager::reloadConfig() {
  reloading_ = true;
  reloadItemConfig();
  reloading_ = false;
}

void ItemDataManager::reloadItemConfig() {
  engine::assignRetained<engine::IntDictionary>(items_, nullptr);
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read("item_config.json", "ItemDataManager::reloadItemConfig", document)) {
    return;
  }
  engine::assignRetained(items_, engine::IntDictionary::create());
  storeItems(document);
}

void ItemDataManager::storeItems(engine::Ref* document) {
  auto* records = engine::as<engine::Array>(document);
  if (!records) {
    engine::log("Warning: ItemDataManager::reloadItemConfig: the catalogue is not an array");
    return;
  }
  for (engine::Ref* record : *records) {
    ItemData* item = ItemData::create(engine::as<engine::Dictionary>(record));
    if (item && item->getId() != 0) items_->setObject(item, item->getId());
  }
}

ItemData* ItemDataManager::itemDataWithID(int id) {
  if (!items_ && !reloading_) reloadConfig();
  return items_ ? engine::as<ItemData>(items_->objectForKey(id)) : nullptr;
}
