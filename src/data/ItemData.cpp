/*
 * Fills an item from a configuration dictionary and answers questions about it: payment methods,
 * privileges, downloaded sound, display title and icon. Both initialisers end in readDictionary;
 * initWithDictionary starts from the default field values and initWithData from another item's, so
 * a key the dictionary lacks keeps that starting value. The display title and the icon address are
 * worked out on first request and stored in title_ and iconUrl_, where later calls find them.
 * Privilege lookups go through ItemDataManager, which in turn builds its items with
 * ItemData::create.
 */
#include "data/ItemData.h"

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/DownloadDataManager.h"
#include "data/ItemDataManager.h"
#include "data/SettingDataManager.h"

namespace {

// Null both for a missing key and for a value that is not a string; the read helpers below rely on
// this to skip the setter and leave the field alone.
engine::String* textAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

template <class Setter>
void readText(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::String* text = textAt(dictionary, key)) set(text);
}

template <class Setter>
void readInt(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::String* text = textAt(dictionary, key)) set(text->intValue());
}

template <class Setter>
void readFloat(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::String* text = textAt(dictionary, key)) set(text->floatValue());
}

template <class Setter>
void readArray(const engine::Dictionary* dictionary, const char* key, Setter set) {
  if (engine::Array* array = dictionary->arrayForKey(key)) set(array);
}

bool isChannelPricedGame() {
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Without a bridge the answer is false, so the prices of the record stand.
  return bridge && bridge->isCMGame();
}

}  // namespace

ItemData* ItemData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* item = new ItemData();
  return engine::finishCreate(item, item->initWithDictionary(dictionary));
}

// Setting a field to null gives up the reference its setter took. A new object field needs a line
// here and one in copyFrom.
ItemData::~ItemData() {
  setTitle(nullptr);
  setName(nullptr);
  setDescribe(nullptr);
  setIconName(nullptr);
  setIconUrl(nullptr);
  setGivings(nullptr);
  setPrivileges(nullptr);
  setPayList(nullptr);
  setSoundUrl(nullptr);
  setVoiceUrl(nullptr);
  setFileName(nullptr);
}

// Resets by copying a freshly constructed item, so the defaults are written once, as the field
// initialisers of the class. Some of them are not zero: remainDay_ and the gold and voucher gains
// start at -1. Texts and arrays held before are replaced by null.
bool ItemData::init() {
  ItemData initial;
  copyFrom(initial);
  return true;
}

bool ItemData::initWithDictionary(engine::Dictionary* dictionary) {
  if (!dictionary || !init()) return false;
  readDictionary(dictionary);
  return true;
}

// Needs no init() because copyFrom assigns every field. For example, a definition with rmb 6
// merged with a record holding only "remainDays" = "3" keeps the price 6 and gets 3 remaining
// days.
bool ItemData::initWithData(const ItemData* definition, engine::Dictionary* dictionary) {
  if (!definition || !dictionary) return false;
  if (definition != this) copyFrom(*definition);
  // The title is a cache of name and remaining days, both of which may change.
  setTitle(nullptr);
  readDictionary(dictionary);
  return true;
}

// Must name every field of the class, since both init and initWithData depend on it: a field left
// out would keep its old value through a reset and miss the definition's value in a merge. Objects
// go through their setters so that the reference counts follow.
void ItemData::copyFrom(const ItemData& other) {
  id_ = other.id_;
  type_ = other.type_;
  level_ = other.level_;
  setTitle(other.title_);
  setName(other.name_);
  setDescribe(other.describe_);
  setIconName(other.iconName_);
  setIconUrl(other.iconUrl_);
  buyType_ = other.buyType_;
  gold_ = other.gold_;
  voucher_ = other.voucher_;
  rmb_ = other.rmb_;
  gainType_ = other.gainType_;
  gainGold_ = other.gainGold_;
  gainAloneGold_ = other.gainAloneGold_;
  gainVoucher_ = other.gainVoucher_;
  gainChanges_ = other.gainChanges_;
  gainDiscount_ = other.gainDiscount_;
  gainTimes_ = other.gainTimes_;
  gainStart_ = other.gainStart_;
  setGivings(other.givings_);
  setPrivileges(other.privileges_);
  setPayList(other.payList_);
  remainDay_ = other.remainDay_;
  setSoundUrl(other.soundUrl_);
  setVoiceUrl(other.voiceUrl_);
  setFileName(other.fileName_);
}

// The channel prices come last: they are chosen by id_, which readNumbers sets, and they have to
// replace the "rmb" value read there.
void ItemData::readDictionary(engine::Dictionary* dictionary) {
  readNumbers(dictionary);
  readTexts(dictionary);
  readArrays(dictionary);
  applyChannelPrices();
}

void ItemData::readNumbers(engine::Dictionary* dictionary) {
  readInt(dictionary, "id", [this](int v) { setId(v); });
  // Read after "id", so "gid" wins when a record has both: "id" = "5" with "gid" = "8" gives item
  // 8.
  readInt(dictionary, "gid", [this](int v) { setId(v); });
  readInt(dictionary, "type", [this](int v) { setType(v); });
  readInt(dictionary, "level", [this](int v) { setLevel(v); });
  readInt(dictionary, "payType", [this](int v) { setBuyType(v); });
  // Gold is taken as text and converted to 64 bits, because readInt would pass it through an int
  // and amounts above 2147483647 would not fit.
  readText(dictionary, "gold", [this](engine::String* v) { setGold(v->int64Value()); });
  readInt(dictionary, "voucher", [this](int v) { setVoucher(v); });
  readFloat(dictionary, "rmb", [this](float v) { setRmb(v); });
  readInt(dictionary, "gainType", [this](int v) { setGainType(v); });
  readInt(dictionary, "gainGold", [this](int v) { setGainGold(v); });
  readInt(dictionary, "gainAloneGold", [this](int v) { setGainAloneGold(v); });
  readInt(dictionary, "gainVoucher", [this](int v) { setGainVoucher(v); });
  readFloat(dictionary, "gainDiscount", [this](float v) { setGainDiscount(v); });
  readFloat(dictionary, "gainChanges", [this](float v) { setGainChanges(v); });
  readInt(dictionary, "gainTimes", [this](int v) { setGainTimes(static_cast<float>(v)); });
  readInt(dictionary, "gainStart", [this](int v) { setGainStart(v); });
  readInt(dictionary, "remainDays", [this](int v) { setRemainDay(v); });
}

void ItemData::readTexts(engine::Dictionary* dictionary) {
  readText(dictionary, "name", [this](engine::String* v) { setName(v); });
  // The record's "title" goes into name_, not title_, which is kept for the text getUITitle
  // builds. It is read after "name" so that it takes precedence; an empty title leaves the name as
  // it is.
  readText(dictionary, "title", [this](engine::String* v) {
    if (v->length() > 0) setName(v);
  });
  readText(dictionary, "desc", [this](engine::String* v) { setDescribe(v); });
  readText(dictionary, "iconName", [this](engine::String* v) { setIconName(v); });
  readText(dictionary, "iconUrl", [this](engine::String* v) { setIconUrl(v); });
  readText(dictionary, "fileName", [this](engine::String* v) { setFileName(v); });
  readText(dictionary, "soundUrl", [this](engine::String* v) { setSoundUrl(v); });
  readText(dictionary, "voiceUrl", [this](engine::String* v) { setVoiceUrl(v); });
}

void ItemData::readArrays(engine::Dictionary* dictionary) {
  readArray(dictionary, "givings", [this](engine::Array* v) { setGivings(v); });
  readArray(dictionary, "privileges", [this](engine::Array* v) { setPrivileges(v); });
  readArray(dictionary, "payList", [this](engine::Array* v) { setPayList(v); });
}

// The channel of that operator sells these two items at its own fixed prices.
void ItemData::applyChannelPrices() {
  if (!isChannelPricedGame()) return;
  if (id_ == 1) setRmb(3.0f);
  if (id_ == 8) setRmb(5.0f);
}

// ------------------------------------------------------------ derived values

namespace {

// The pay list's entries as methods; entries that are not text count as 0.
template <class Test>
bool everyPayType(const engine::Array* payList, Test test, bool all) {
  // Tested first because the loop would never run on an empty list and `all` would then come back
  // as true, making an item without payment methods support only the one asked for.
  if (!payList || payList->empty()) return false;
  for (engine::Ref* entry : *payList) {
    auto* text = engine::as<engine::String>(entry);
    // With the list "1", "3" and a test for 3, `all` false returns true at the second entry, while
    // `all` true returns false at the first. The 0 given to entries that are not text equals none
    // of the named methods, which run from 1 to 6.
    bool matches = test(text ? text->intValue() : 0);
    if (all && !matches) return false;
    if (!all && matches) return true;
  }
  return all;
}

constexpr int kMandarinPackID = 89;

}  // namespace

bool ItemData::isSupportWithPayType(KyPayType payType) const {
  return everyPayType(
      payList_, [payType](int entry) { return entry == payType; }, false);
}

bool ItemData::isOnlySupportWithPayType(KyPayType payType) const {
  return everyPayType(
      payList_, [payType](int entry) { return entry == payType; }, true);
}

bool ItemData::isDidDownloadSound() const {
  // Decided before fileName_ is looked at, so this pack counts as present without a folder name or
  // a download manager.
  if (id_ == kMandarinPackID) return true;
  if (!fileName_ || fileName_->length() == 0) return false;
  DownloadDataManager* downloads = DownloadDataManager::sharedManager();
  return downloads && downloads->checkLPIsExist(fileName_->getCString());
}

bool ItemData::isContentPrivilege(const ItemData* other) const {
  return privilegeWithItem(other) != nullptr;
}

// Resolves the ids in privileges_ through the catalogue on each call and compares kind and level,
// not id. The item returned is the catalogue's own object, so changing it changes the definition
// others look up.
ItemData* ItemData::privilegeWithItem(const ItemData* other) const {
  if (!other) return nullptr;
  ItemDataManager* items = ItemDataManager::sharedManager();
  engine::Array* privileges = items ? items->itemsWithIDList(privileges_) : nullptr;
  if (!privileges) return nullptr;
  for (engine::Ref* entry : *privileges) {
    auto* privilege = engine::as<ItemData>(entry);
    if (privilege && privilege->getType() == other->getType() &&
        privilege->getLevel() == other->getLevel()) {
      return privilege;
    }
  }
  return nullptr;
}

engine::String* ItemData::textruepackerIconName() const {
  // Levels 1 to 3 select a VIP frame only for this kind; another kind may carry the same level
  // numbers, so the kind is checked first.
  if (type_ != kItemTypeVIP) return nullptr;
  switch (level_) {
    case 1:
      return engine::String::create("shop_vip_huangjin01.png");
    case 2:
      return engine::String::create("shop_vip_baijin01.png");
    case 3:
      return engine::String::create("shop_vip_zuanshi01.png");
    default:
      return iconName_;
  }
}

engine::String* ItemData::getUITitle() {
  if (!title_) {
    std::string name = name_ ? name_->getString() : std::string();
    // A name "A" with 3 remaining days becomes "A(3天)"; with 0, or the default -1, it stays "A".
    // Without a name the suffix is left out as well, so the days never stand alone.
    if (name_ && remainDay_ >= 1) {
      setTitle(engine::String::createWithFormat("%s(%d天)", name.c_str(), remainDay_));
    } else {
      setTitle(engine::String::create(name));
    }
  }
  return title_;
}

// A non-empty iconUrl_ is returned as it is, whether it came from the record or from an earlier
// call. An empty one counts as unset.
engine::String* ItemData::iconUrl() {
  if (iconUrl_ && iconUrl_->length() > 0) return iconUrl_;
  if (!iconName_ || iconName_->length() == 0) return nullptr;
  SettingDataManager* settings = SettingDataManager::sharedManager();
  engine::String* base = settings ? settings->iconBaseUrl() : nullptr;
  // The two parts are joined without a separator, so the base has to end with its own: "icons/"
  // and "a.png" give "icons/a.png". With no base the icon name alone becomes the address.
  std::string address = (base ? base->getString() : std::string()) + iconName_->getString();
  setIconUrl(engine::String::create(address));
  return iconUrl_;
}

// Returns string literals, which callers must neither free nor modify.
const char* ItemData::nameWithType(KyPayType payType) {
  switch (payType) {
    case kPayTypeSMS:
      return "短信充值";
    case kPayTypeAlipay:
      return "支付宝";
    case kPayTypeUnionPay:
      return "手机银联";
    case kPayTypePrepaidCard:
      return "充值卡";
    case kPayTypeCreditCard:
      return "信用卡";
    case kPayTypeTenpay:
      return "财付通";
    default:
      return "未知支付";
  }
}

const char* ItemData::iconNameWithType(KyPayType payType) {
  switch (payType) {
    case kPayTypeSMS:
      return "shop_sms.png";
    case kPayTypeAlipay:
      return "shop_zhifubao.png";
    case kPayTypeUnionPay:
      return "shop_yinlian.png";
    case kPayTypePrepaidCard:
      return "shop_chongzhika.png";
    case kPayTypeCreditCard:
      return "shop_xinyongka.png";
    case kPayTypeTenpay:
      return "shop_caifutong.png";
    default:
      // Unlike nameWithType, this has no fallback text, so callers have to check for null before
      // using the frame name.
      return nullptr;
  }
}
