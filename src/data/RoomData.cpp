/*
 * Fills a room from its configuration dictionary and works out its icon address on demand. create
 * runs initWithDictionary, which resets the numbers, copies the keys into the members and has
 * readAwards turn the prize list into RewardData objects. The destructor gives up each object
 * member through its setter.
 */
#include "data/RoomData.h"

#include "data/RewardData.h"
#include "data/SettingDataManager.h"

namespace {

engine::String* textFor(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

bool isSet(const engine::String* text) {
  return text && text->length() > 0;
}

}  // namespace

RoomData* RoomData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* room = new RoomData();
  return engine::finishCreate(room, room->initWithDictionary(dictionary));
}

RoomData::~RoomData() {
  setID(nullptr);
  setHallID(nullptr);
  setName(nullptr);
  setDetail(nullptr);
  setSubDetail(nullptr);
  setInfo(nullptr);
  setAwardList(nullptr);
  setDateCondision(nullptr);
  setIconName(nullptr);
  setIconURL(nullptr);
  setDefaultIcon(nullptr);
}

bool RoomData::init() {
  type_ = 0;
  eachPoint_ = 0;
  minPoint_ = 0;
  // -1 marks a bound or cost that was not configured, since 0 can be a real value. The same
  // defaults are passed again when the keys are read.
  maxGold_ = -1;
  minGold_ = 0;
  goldCondision_ = -1;
  voucherCondision_ = -1;
  headCount_ = 0;
  bestChance_ = 0;
  clearPercent_ = 0;
  return true;
}

bool RoomData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  type_ = dictionary->intForKey("type", 0);
  setID(textFor(dictionary, "id"));
  setHallID(textFor(dictionary, "hallId"));
  setName(textFor(dictionary, "name"));
  eachPoint_ = dictionary->intForKey("base", 0);
  minPoint_ = dictionary->intForKey("point", 0);
  maxGold_ = dictionary->int64ForKey("max", -1);
  minGold_ = dictionary->int64ForKey("min", 0);
  goldCondision_ = dictionary->int64ForKey("goldCds", -1);
  voucherCondision_ = dictionary->intForKey("voucherCds", -1);
  setDetail(textFor(dictionary, "detail"));
  setSubDetail(textFor(dictionary, "subDetail"));
  setInfo(textFor(dictionary, "info"));
  readAwards(dictionary);
  setDateCondision(textFor(dictionary, "dataTimer"));
  headCount_ = dictionary->intForKey("headCount", 0);
  bestChance_ = dictionary->intForKey("level", 0);
  // The key "gold" fills the clear percentage here; the gold bounds come from "min" and "max".
  clearPercent_ = dictionary->intForKey("gold", 0);
  setIconName(textFor(dictionary, "iconName"));
  setIconURL(textFor(dictionary, "iconUrl"));
  setDefaultIcon(textFor(dictionary, "default_icon"));
  return true;
}

void RoomData::readAwards(engine::Dictionary* dictionary) {
  engine::Array* rewards = dictionary->arrayForKey("rewards");
  if (!rewards) return;
  auto* list = engine::Array::create();
  for (engine::Ref* element : *rewards) {
    // create returns null for a null dictionary, so an element that is not a dictionary is left
    // out instead of ending the list.
    if (RewardData* reward = RewardData::create(engine::as<engine::Dictionary>(element))) {
      list->addObject(reward);
    }
  }
  setAwardList(list);
}

engine::String* RoomData::iconUrl() {
  if (isSet(iconURL_)) return iconURL_;
  if (isSet(iconName_)) {
    engine::String* base = SettingDataManager::sharedManager()
                               ? SettingDataManager::sharedManager()->iconBaseUrl()
                               : nullptr;
    // Base and name are joined without a separator: "pics/" and "a.png" give "pics/a.png". The
    // result is stored, so later calls return it even if the settings' base has changed since.
    setIconURL(engine::String::createWithFormat("%s%s", base ? base->getCString() : "",
                                                iconName_->getCString()));
  }
  return iconURL_;
}
