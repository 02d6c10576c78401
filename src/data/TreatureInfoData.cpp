#include "data/TreatureInfoData.h"

#include "data/CatalogueItems.h"

namespace {

engine::String* textAt(engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

}  // namespace

TreatureInfoData* TreatureInfoData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* box = new TreatureInfoData();
  return engine::finishCreate(box, box->initWithDictionary(dictionary));
}

TreatureInfoData::~TreatureInfoData() {
  init();
}

bool TreatureInfoData::init() {
  type_ = 0;
  setID(nullptr);
  setHallID(nullptr);
  setRoomID(nullptr);
  setTitle(nullptr);
  setDescribe(nullptr);
  setTreatures(nullptr);
  return true;
}

bool TreatureInfoData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!init() || !dictionary) return false;
  if (auto* value = textAt(dictionary, "type")) type_ = value->intValue();
  if (auto* value = textAt(dictionary, "id")) setID(value);
  if (auto* value = textAt(dictionary, "hallId")) setHallID(value);
  if (auto* value = textAt(dictionary, "roomId")) setRoomID(value);
  if (auto* value = textAt(dictionary, "title")) setTitle(value);
  if (auto* value = textAt(dictionary, "desc")) setDescribe(value);
  if (engine::Array* items = CatalogueItems::withIDList(dictionary->arrayForKey("goods"))) {
    setTreatures(items);
  }
  return true;
}
