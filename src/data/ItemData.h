#pragma once

#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/String.h"

// The kind of an item or goods (plain integers in configuration records).
// 11, 12 and 14 are gift-package kinds without names.
enum KyItemType {
  kItemTypeVIP = 1,
  kItemTypeGold = 2,
  kItemTypeProp = 3,
  kItemTypeDialectPack = 7,
  kItemTypeExchange = 8,
  kItemTypeAloneGold = 13,
};

// The currency an item is priced in.
enum KyBuyType { kBuyTypeRMB = 1, kBuyTypeVoucher = 2, kBuyTypeGold = 4 };

// A payment method (plain integers in an item's "payList").
enum KyPayType {
  kPayTypeSMS = 1,
  kPayTypeAlipay = 2,
  kPayTypeUnionPay = 3,
  kPayTypePrepaidCard = 4,
  kPayTypeCreditCard = 5,
  kPayTypeTenpay = 6,
};

// One item definition of the catalogue ("item_config.json"), or an item the
// player owns (the "goods" of a profile) merged over its definition. Every
// scalar of a record arrives as a string; a key that is absent, or whose value
// is not of the kind its field needs, leaves the field as it was.
class ItemData : public engine::Ref {
 public:
  // Null for a null dictionary.
  static ItemData* create(engine::Dictionary* dictionary);
  ~ItemData() override;

  virtual int getId() const { return id_; }
  virtual void setId(int value) { id_ = value; }
  virtual int getType() const { return type_; }
  virtual void setType(int value) { type_ = value; }
  virtual int getLevel() const { return level_; }
  virtual void setLevel(int value) { level_ = value; }
  virtual engine::String* getTitle() const { return title_; }
  virtual void setTitle(engine::String* value) { engine::assignRetained(title_, value); }
  virtual engine::String* getName() const { return name_; }
  virtual void setName(engine::String* value) { engine::assignRetained(name_, value); }
  virtual engine::String* getDescribe() const { return describe_; }
  virtual void setDescribe(engine::String* value) { engine::assignRetained(describe_, value); }
  virtual engine::String* getIconName() const { return iconName_; }
  virtual void setIconName(engine::String* value) { engine::assignRetained(iconName_, value); }
  virtual engine::String* getIconUrl() const { return iconUrl_; }
  virtual void setIconUrl(engine::String* value) { engine::assignRetained(iconUrl_, value); }
  virtual int getBuyType() const { return buyType_; }
  virtual void setBuyType(int value) { buyType_ = value; }
  virtual std::int64_t getGold() const { return gold_; }
  virtual void setGold(std::int64_t value) { gold_ = value; }
  virtual int getVoucher() const { return voucher_; }
  virtual void setVoucher(int value) { voucher_ = value; }
  virtual float getRmb() const { return rmb_; }
  virtual void setRmb(float value) { rmb_ = value; }
  virtual int getGainType() const { return gainType_; }
  virtual void setGainType(int value) { gainType_ = value; }
  virtual int getGainGold() const { return gainGold_; }
  virtual void setGainGold(int value) { gainGold_ = value; }
  virtual int getGainAloneGold() const { return gainAloneGold_; }
  virtual void setGainAloneGold(int value) { gainAloneGold_ = value; }
  virtual int getGainVoucher() const { return gainVoucher_; }
  virtual void setGainVoucher(int value) { gainVoucher_ = value; }
  virtual float getGainChanges() const { return gainChanges_; }
  virtual void setGainChanges(float value) { gainChanges_ = value; }
  virtual float getGainDiscount() const { return gainDiscount_; }
  virtual void setGainDiscount(float value) { gainDiscount_ = value; }
  virtual float getGainTimes() const { return gainTimes_; }
  virtual void setGainTimes(float value) { gainTimes_ = value; }
  virtual int getGainStart() const { return gainStart_; }
  virtual void setGainStart(int value) { gainStart_ = value; }
  virtual engine::Array* getGivings() const { return givings_; }
  virtual void setGivings(engine::Array* value) { engine::assignRetained(givings_, value); }
  virtual engine::Array* getPrivileges() const { return privileges_; }
  virtual void setPrivileges(engine::Array* value) { engine::assignRetained(privileges_, value); }
  virtual engine::Array* getPayList() const { return payList_; }
  virtual void setPayList(engine::Array* value) { engine::assignRetained(payList_, value); }
  virtual int getRemainDay() const { return remainDay_; }
  virtual void setRemainDay(int value) { remainDay_ = value; }
  virtual engine::String* getSoundUrl() const { return soundUrl_; }
  virtual void setSoundUrl(engine::String* value) { engine::assignRetained(soundUrl_, value); }
  virtual engine::String* getVoiceUrl() const { return voiceUrl_; }
  virtual void setVoiceUrl(engine::String* value) { engine::assignRetained(voiceUrl_, value); }
  virtual engine::String* getFileName() const { return fileName_; }
  virtual void setFileName(engine::String* value) { engine::assignRetained(fileName_, value); }

  // The initial values of every field.
  virtual bool init();
  virtual bool initWithDictionary(engine::Dictionary* dictionary);
  // An owned item over its catalogue definition: every field of `definition`,
  // then every field that `dictionary` holds taken over it. False (nothing
  // changed) without a definition or a dictionary.
  virtual bool initWithData(const ItemData* definition, engine::Dictionary* dictionary);

  // The pay list holds the method.
  virtual bool isSupportWithPayType(KyPayType payType) const;
  // The pay list is not empty and holds nothing but the method.
  virtual bool isOnlySupportWithPayType(KyPayType payType) const;
  // Item 89 (the built-in Mandarin pack) always; otherwise both folders of
  // the pack named by fileName exist.
  virtual bool isDidDownloadSound() const;
  // The privilege item gives one for other (same type and level).
  virtual bool isContentPrivilege(const ItemData* other) const;
  // The first of this item's privileges with other's type and level, or null.
  virtual ItemData* privilegeWithItem(const ItemData* other) const;
  // The store sheet's frame of a VIP level; iconName for another level, null
  // for items that are not VIP.
  virtual engine::String* textruepackerIconName() const;

  // Name with the remaining days, "%s(%d天)", or the name alone; built once
  // and kept in title. The empty text without a name.
  engine::String* getUITitle();
  // iconUrl when set; otherwise the settings' icon base followed by
  // iconName, which is then kept in iconUrl; null without either.
  engine::String* iconUrl();

  // The display name and store-sheet frame of a pay method: "未知支付" and
  // null for an unknown one.
  static const char* nameWithType(KyPayType payType);
  static const char* iconNameWithType(KyPayType payType);

 protected:
  ItemData() = default;

 private:
  void copyFrom(const ItemData& other);
  void readDictionary(engine::Dictionary* dictionary);
  void readTexts(engine::Dictionary* dictionary);
  void readNumbers(engine::Dictionary* dictionary);
  void readArrays(engine::Dictionary* dictionary);
  void applyChannelPrices();

  int id_ = 0;
  int type_ = 0;
  int level_ = 0;
  engine::String* title_ = nullptr;
  engine::String* name_ = nullptr;
  engine::String* describe_ = nullptr;
  engine::String* iconName_ = nullptr;
  engine::String* iconUrl_ = nullptr;
  int buyType_ = 0;
  std::int64_t gold_ = 0;
  int voucher_ = 0;
  float rmb_ = 0;
  int gainType_ = 0;
  int gainGold_ = -1;
  int gainAloneGold_ = -1;
  int gainVoucher_ = -1;
  float gainChanges_ = 0;
  float gainDiscount_ = 0;
  float gainTimes_ = 0;
  int gainStart_ = 0;
  engine::Array* givings_ = nullptr;
  engine::Array* privileges_ = nullptr;
  engine::Array* payList_ = nullptr;
  int remainDay_ = -1;
  engine::String* soundUrl_ = nullptr;
  engine::String* voiceUrl_ = nullptr;
  engine::String* fileName_ = nullptr;
};
