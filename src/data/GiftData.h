#pragma once

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// One gift of a confirmed order ("gifts" of an order-status reply).
class GiftData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static GiftData* create(engine::Dictionary* dictionary);
  ~GiftData() override;

  virtual engine::String* getGiftName() const { return giftName_; }
  virtual void setGiftName(engine::String* value) { engine::assignRetained(giftName_, value); }
  virtual engine::String* getGiftPrice() const { return giftPrice_; }
  virtual void setGiftPrice(engine::String* value) { engine::assignRetained(giftPrice_, value); }

  virtual bool init();
  // "name" and "price".
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  GiftData() = default;

 private:
  engine::String* giftName_ = nullptr;
  engine::String* giftPrice_ = nullptr;
};
