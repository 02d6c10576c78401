#pragma once

#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

// A prize: gold, vouchers, yuan and items (the item ids as the configuration
// gives them, resolved by the readers). Read from {"gold", "voucher", "rmb",
// "items"}, every scalar a string.
class RewardData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static RewardData* create(engine::Dictionary* dictionary);
  ~RewardData() override;

  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(std::int64_t gold) { gold_ = gold; }
  virtual int getVoucher() const { return voucher_; }
  virtual void setVoucher(int voucher) { voucher_ = voucher; }
  virtual int getRMB() const { return rmb_; }
  virtual void setRMB(int rmb) { rmb_ = rmb; }
  virtual engine::Array* getItems() const { return items_; }
  virtual void setItems(engine::Array* items) { engine::assignRetained(items_, items); }
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);

 protected:
  RewardData() = default;

 private:
  std::int64_t gold_ = 0;
  int voucher_ = 0;
  int rmb_ = 0;
  engine::Array* items_ = nullptr;
};
