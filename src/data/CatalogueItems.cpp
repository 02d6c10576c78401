/*
 * Turns id lists into arrays of item records through the shared item manager, and builds an item's
 * title from its name and remaining days.
 */
#include "data/CatalogueItems.h"

#include "data/ItemDataManager.h"

engine::Array* CatalogueItems::withIDList(const engine::Array* ids) {
  if (!ids || ids->empty()) return nullptr;
  engine::Array* items = engine::Array::create();
  for (engine::Ref* entry : *ids) {
    auto* id = engine::as<engine::String>(entry);
    if (!id) continue;
    if (ItemData* item = ItemDataManager::sharedManager()->itemDataWithID(id->intValue())) {
      items->addObject(item);
    }
  }
  return items;
}

std::string CatalogueItems::displayTitle(const ItemData* item) {
  if (!item || !item->getName()) return "";
  // Zero or negative days give the plain name; 1 gives the name followed by (1天).
  if (item->getRemainDay() >= 1) {
    return engine::String::createWithFormat("%s(%d天)", item->getName()->getCString(),
                                            item->getRemainDay())
        ->getString();
  }
  return item->getName()->getString();
}
