#include "data/StoreData.h"

#include "data/StoreDataManager.h"

StoreData* StoreData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* store = new StoreData();
  return engine::finishCreate(store, store->initWithDictionary(dictionary));
}

StoreData::~StoreData() {
  setGoods(nullptr);
  setId(nullptr);
  setName(nullptr);
}

bool StoreData::init() {
  setGoods(nullptr);
  setId(nullptr);
  setName(nullptr);
  type_ = 0;
  return true;
}

bool StoreData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  setId(engine::as<engine::String>(dictionary->objectForKey("id")));
  setName(engine::as<engine::String>(dictionary->objectForKey("name")));
  if (auto* type = engine::as<engine::String>(dictionary->objectForKey("type"))) {
    type_ = type->intValue();
  }
  return true;
}

engine::Array* StoreData::getGoodsList() {
  if (!goods_) {
    StoreDataManager* store = StoreDataManager::sharedManager();
    if (store) setGoods(store->goodsListWithType(type_));
  }
  return goods_;
}
