#pragma once

#include <cstdint>

#include "data/ItemData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// The state of a dialect pack's price button.
enum PriceBtnStatus {
  kPriceBtnStatusBuy = 0,
  kPriceBtnStatusOrdering = 1,
  kPriceBtnStatusDownloading = 2,
  kPriceBtnStatusUse = 3,
  kPriceBtnStatusDownload = 4,
};

// Goods on sale, from the game server's goods list or a store file: its own
// prices and flags over an item definition (names, icons, base prices, pay
// methods), which it looks up by itemID on first use. It also makes every
// price and button text the shop, the offers and the payment dialogs show.
class GoodsData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static GoodsData* create(engine::Dictionary* dictionary);
  ~GoodsData() override;

  virtual ItemData* getItem() const { return item_; }
  virtual void setItem(ItemData* value) { engine::assignRetained(item_, value); }
  virtual int getType() const { return type_; }
  virtual void setType(int value) { type_ = value; }
  virtual int getSequence() const { return sequence_; }
  virtual void setSequence(int value) { sequence_ = value; }
  virtual int getItemID() const { return itemID_; }
  virtual void setItemID(int value) { itemID_ = value; }
  virtual engine::String* getTitle() const { return title_; }
  virtual void setTitle(engine::String* value) { engine::assignRetained(title_, value); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* value) { engine::assignRetained(describe_, value); }
  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(std::int64_t value) { gold_ = value; }
  virtual int getVoucher() const { return voucher_; }
  virtual void setVoucher(int value) { voucher_ = value; }
  virtual float getRMB() const { return rmb_; }
  virtual void setRMB(float value) { rmb_ = value; }
  virtual int getDiscount() const { return discount_; }
  virtual void setDiscount(int value) { discount_ = value; }
  virtual bool getIsNew() const { return isNew_; }
  virtual void setIsNew(bool value) { isNew_ = value; }
  virtual bool getIsHot() const { return isHot_; }
  virtual void setIsHot(bool value) { isHot_ = value; }
  virtual engine::String* getStrongCode() const { return strongCode_; }
  virtual void setStrongCode(engine::String* value) { engine::assignRetained(strongCode_, value); }
  virtual engine::String* getWeekCode() const { return weekCode_; }
  virtual void setWeekCode(engine::String* value) { engine::assignRetained(weekCode_, value); }
  virtual engine::String* getProductID() const { return productID_; }
  virtual void setProductID(engine::String* value) { engine::assignRetained(productID_, value); }

  // The initial values of every field.
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // The dialect pack's button state (PriceBtnStatus); 0 for other goods.
  virtual int btnStatus();
  // A downloaded pack that is the player's current one.
  virtual bool isUsing();

  // The item definition of itemID, held once found; null while there is none.
  ItemData* getItemData();
  // title, else (kept) the item's UI title.
  engine::String* getUITitle();
  // describe, else (kept) a copy of the item's description or "".
  engine::String* getUIDesc();
  // The item's base price, "(%s金币)", "(%s元话费券)" or "(¥%.2f)".
  engine::String* getCostString();
  // The goods' price, "%s金币", "%s元话费券" or "¥%.2f", with "(%d天)" for
  // VIP goods with days left.
  engine::String* getDiscountString();
  // The price button's text; for a dialect pack its state once not buyable.
  engine::String* getBTNDesc();

 protected:
  GoodsData() = default;
  void readGoods(engine::Dictionary* dictionary);

 private:
  ItemData* item_ = nullptr;
  int type_ = 0;
  int sequence_ = 0;
  int itemID_ = 0;
  engine::String* title_ = nullptr;
  engine::String* describe_ = nullptr;
  std::int64_t gold_ = -1;
  int voucher_ = -1;
  float rmb_ = -1.0f;
  int discount_ = 100;
  bool isNew_ = false;
  bool isHot_ = false;
  engine::String* strongCode_ = nullptr;
  engine::String* weekCode_ = nullptr;
  engine::String* productID_ = nullptr;
};
