#pragma once

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One tab of the store or of the exchange: its goods are the goods list's
// goods of the tab's kind, taken on first use.
class StoreData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static StoreData* create(engine::Dictionary* dictionary);
  ~StoreData() override;

  virtual engine::Array* getGoods() const { return goods_; }
  virtual void setGoods(engine::Array* value) { engine::assignRetained(goods_, value); }
  virtual engine::String* getId() const { return id_; }
  virtual void setId(engine::String* value) { engine::assignRetained(id_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual int getType() const { return type_; }
  virtual void setType(int value) { type_ = value; }

  virtual bool init();
  // "id", "name" and "type".
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

  // The goods, taken from StoreDataManager::goodsListWithType(type) when the
  // tab has none yet; null while the goods list has not arrived.
  engine::Array* getGoodsList();

 protected:
  StoreData() = default;

 private:
  engine::Array* goods_ = nullptr;
  engine::String* id_ = nullptr;
  engine::String* name_ = nullptr;
  int type_ = 0;
};
