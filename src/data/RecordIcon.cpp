/*
 * Picks a record's icon address without changing the record, so the caller has to store the
 * result, including a newly joined string.
 */
#include "data/RecordIcon.h"

#include "data/SettingDataManager.h"

engine::String* RecordIcon::resolve(engine::String* iconURL, engine::String* iconName) {
  if (iconURL && iconURL->length() > 0) return iconURL;
  if (!iconName || iconName->length() == 0) return iconURL;
  engine::String* base = SettingDataManager::sharedManager()->iconBaseUrl();
  return engine::String::create((base ? base->getString() : std::string()) + iconName->getString());
}
