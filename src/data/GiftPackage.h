#pragma once

#include "data/GoodsData.h"

// An offer package (gift package, first charge, advertisement): goods with
// how often the offer may be bought or declined and its long description.
class GiftPackage : public GoodsData {
 public:
  // Null for a null dictionary.
  static GiftPackage* create(engine::Dictionary* dictionary);
  ~GiftPackage() override;

  bool init() override;
  // The goods keys, then "times" and "b_desc".
  bool initWithDictionary(engine::Dictionary* dictionary) override;

  // Negative: without limit.
  virtual int getCount() const { return count_; }
  virtual void setCount(int value) { count_ = value; }
  virtual engine::String* getBDescribe() const { return bDescribe_; }
  virtual void setBDescribe(engine::String* value) { engine::assignRetained(bDescribe_, value); }

 protected:
  GiftPackage() = default;

 private:
  int count_ = 0;
  engine::String* bDescribe_ = nullptr;
};
