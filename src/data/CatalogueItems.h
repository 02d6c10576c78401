#pragma once

#include <string>

#include "data/ItemData.h"
#include "engine/base/Array.h"

// Item lists of the reward and prize readers, resolved against the item
// catalogue (ItemDataManager) by the ids a record or reply names.
class CatalogueItems {
 public:
  // A new array of the catalogue items of the ids (strings), in list order;
  // ids not in the catalogue are skipped. Null for a null or empty list.
  static engine::Array* withIDList(const engine::Array* ids);
  // The title the player sees: "%s(%d天)" with the name and the remaining
  // days when there are some, else the name; "" without a name.
  static std::string displayTitle(const ItemData* item);
};
