/*
 * Loads goods records over fixed defaults, finds the item definition behind them on first need and
 * turns both into the texts for prices and buttons. The item's buy type picks the currency in
 * those texts; getCostString() quotes the item's base price, while getDiscountString() and
 * getBTNDesc() quote the goods' own price fields. For dialect packs, btnStatus() combines orders,
 * ownership and download state, and getBTNDesc() and isUsing() both build on its answer. That
 * status is worked out anew on each call, so it follows the other managers without being told of
 * changes.
 */
#include "data/GoodsData.h"

#include <string>

#include "app/AppMiddleLayer.h"
#include "app/GameApplicationBridge.h"
#include "data/DownloadDataManager.h"
#include "data/ItemDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "util/KyUtil.h"

namespace {

// Null when the value is not a String, which readers treat the same as a missing key.
engine::String* textAt(const engine::Dictionary* dictionary, const char* key) {
  return engine::as<engine::String>(dictionary->objectForKey(key));
}

// Falls back to plain digits when the shortener gives no text, so 1500 would then read "1500".
std::string amount(std::int64_t value) {
  engine::String* text = KyUtil::shortcutWithNumber(value, 1);
  return text ? text->getString() : std::to_string(value);
}

// Patterns may hold one or two %s and nothing else. With one, the second argument is passed but
// ignored, as printf-style formatting allows.
engine::String* format(const char* pattern, const std::string& a, const std::string& b = {}) {
  return engine::String::createWithFormat(pattern, a.c_str(), b.c_str());
}

// Counts as owned once the player's owned list has any entry, even if this id is not in it; see
// btnStatus().
constexpr int kMandarinPackID = 89;

// The list carries its ids as strings, so they are compared by number. Entries of another kind are
// skipped, and a null list holds nothing.
bool listHolds(const engine::Array* ids, int itemID) {
  if (!ids) return false;
  for (engine::Ref* entry : *ids) {
    auto* id = engine::as<engine::String>(entry);
    if (id && id->intValue() == itemID) return true;
  }
  return false;
}

}  // namespace

GoodsData* GoodsData::create(engine::Dictionary* dictionary) {
  if (!dictionary) return nullptr;
  auto* goods = new GoodsData();
  return engine::finishCreate(goods, goods->initWithDictionary(dictionary));
}

GoodsData::~GoodsData() {
  // Setting null gives up each held reference. In a destructor these virtual calls resolve to this
  // class's own setters, not to a subclass's.
  setItem(nullptr);
  setTitle(nullptr);
  setDescribe(nullptr);
  setStrongCode(nullptr);
  setWeekCode(nullptr);
  setProductID(nullptr);
}

bool GoodsData::init() {
  setItem(nullptr);
  type_ = 0;
  sequence_ = 0;
  itemID_ = 0;
  setTitle(nullptr);
  setDescribe(nullptr);
  // -1 marks a price that the record did not give.
  gold_ = -1;
  voucher_ = -1;
  rmb_ = -1.0f;
  // 100 means full price. It cannot start at 0, because getBTNDesc() shows goods with a discount
  // of 0 or less as free.
  discount_ = 100;
  isNew_ = false;
  isHot_ = false;
  setStrongCode(nullptr);
  setWeekCode(nullptr);
  setProductID(nullptr);
  return true;
}

bool GoodsData::initWithDictionary(engine::Dictionary* dictionary) {
  // The reset comes first, so a key missing from this dictionary ends at its default and not at a
  // value from an earlier load.
  if (!dictionary || !init()) return false;
  readGoods(dictionary);
  return true;
}

// Overwrites only the fields whose key holds a String and resets nothing itself, so init() must
// have run before.
void GoodsData::readGoods(engine::Dictionary* dictionary) {
  if (engine::String* v = textAt(dictionary, "type")) type_ = v->intValue();
  if (engine::String* v = textAt(dictionary, "seq")) sequence_ = v->intValue();
  if (engine::String* v = textAt(dictionary, "itemId")) itemID_ = v->intValue();
  if (engine::String* v = textAt(dictionary, "title")) setTitle(v);
  if (engine::String* v = textAt(dictionary, "desc")) setDescribe(v);
  if (engine::String* v = textAt(dictionary, "gold")) gold_ = v->int64Value();
  if (engine::String* v = textAt(dictionary, "voucher")) voucher_ = v->intValue();
  if (engine::String* v = textAt(dictionary, "rmb")) rmb_ = v->floatValue();
  if (engine::String* v = textAt(dictionary, "discount")) discount_ = v->intValue();
  if (engine::String* v = textAt(dictionary, "is_new")) isNew_ = v->intValue() != 0;
  if (engine::String* v = textAt(dictionary, "is_hot")) isHot_ = v->intValue() != 0;
  if (engine::String* v = textAt(dictionary, "strong_code")) setStrongCode(v);
  if (engine::String* v = textAt(dictionary, "week_code")) setWeekCode(v);
  if (engine::String* v = textAt(dictionary, "pid")) setProductID(v);
  // The channel of that operator sells these two at its own fixed prices.
  AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer;
  // Has to follow the key reading, since it needs itemID_ and replaces rmb_: item 8 sent with
  // "rmb" "6" ends at 5.0. Without a bridge the sent price stands.
  if (bridge && bridge->isCMGame()) {
    if (itemID_ == 1) rmb_ = 3.0f;
    if (itemID_ == 8) rmb_ = 5.0f;
  }
}

// A failed lookup is not remembered, so the next call tries again. A found item stays even if
// setItemID() changes the id later; only setItem() or init() replaces it.
ItemData* GoodsData::getItemData() {
  if (!item_) {
    ItemDataManager* items = ItemDataManager::sharedManager();
    if (items) setItem(items->itemDataWithID(itemID_));
  }
  return item_;
}

engine::String* GoodsData::getUITitle() {
  // getItemData() is called here for its effect as well: once it returns non-null, item_ is set
  // and can be used directly.
  if (!title_ && getItemData()) setTitle(item_->getUITitle());
  return title_;
}

engine::String* GoodsData::getUIDesc() {
  // After an item is found, the result is stored even when the item has no description, so later
  // calls return that same string. Null comes back only while there is neither a description nor
  // an item.
  if (!describe_ && getItemData()) {
    engine::String* described = item_->getDescribe();
    setDescribe(engine::String::create(described ? described->getString() : std::string()));
  }
  return describe_;
}

engine::String* GoodsData::getCostString() {
  ItemData* item = getItemData();
  // A missing item takes the value 0 and must land in the default branch. The other branches use
  // item unchecked, so no kBuyType constant they name may be 0.
  switch (item ? item->getBuyType() : 0) {
    case kBuyTypeGold:
      return format("(%s金币)", amount(item->getGold()));
    case kBuyTypeVoucher:
      return format("(%s元话费券)", amount(item->getVoucher()));
    case kBuyTypeRMB:
      return engine::String::createWithFormat("(¥%.2f)", item->getRmb());
    default:
      return engine::String::create("");
  }
}

// Takes the currency from the item but the amount from the goods: an RMB item with rmb_ 6 gives
// "¥6.00", and "¥6.00(3天)" if it is VIP with 3 days left. Without an item the text is empty.
engine::String* GoodsData::getDiscountString() {
  ItemData* item = getItemData();
  std::string text;
  switch (item ? item->getBuyType() : 0) {
    case kBuyTypeGold:
      text = amount(gold_) + "金币";
      break;
    case kBuyTypeVoucher:
      text = amount(voucher_) + "元话费券";
      break;
    case kBuyTypeRMB:
      text = engine::String::createWithFormat("¥%.2f", rmb_)->getString();
      break;
    default:
      break;
  }
  if (item && type_ == kItemTypeVIP && item->getRemainDay() >= 1) {
    text += engine::String::createWithFormat("(%d天)", item->getRemainDay())->getString();
  }
  return engine::String::create(text);
}

engine::String* GoodsData::getBTNDesc() {
  ItemData* item = getItemData();
  std::string text;
  // discount_ only selects the wording; no price is calculated from it. For an RMB item with base
  // price 10 and rmb_ 8, a discount of 80 gives "¥10→¥8.00", 100 gives "¥8.00" and 0 gives the
  // free text.
  bool discounted = discount_ >= 1 && discount_ <= 99;
  bool free = discount_ <= 0;
  switch (item ? item->getBuyType() : 0) {
    case kBuyTypeGold:
      text = free         ? "限时免费"
             : discounted ? format("%s→%s金币", amount(item->getGold()), amount(gold_))->getString()
                          : amount(gold_) + "金币";
      break;
    case kBuyTypeVoucher:
      text =
          free ? "限时免费"
          : discounted
              ? format("%s→%s元话费券", amount(item->getVoucher()), amount(voucher_))->getString()
              : amount(voucher_) + "元话费券";
      break;
    case kBuyTypeRMB:
      text = free         ? "限时免费"
             : discounted ? engine::String::createWithFormat("¥%d→¥%.2f",
                                                             static_cast<int>(item->getRmb()), rmb_)
                                ->getString()
                          : engine::String::createWithFormat("¥%.2f", rmb_)->getString();
      break;
    default:
      break;
  }
  if (item && type_ == kItemTypeVIP && item->getRemainDay() > 0) {
    text += engine::String::createWithFormat("(%d天)", item->getRemainDay())->getString();
  }
  // Runs last because a pack's state replaces the whole price text, including the days. In the buy
  // state no case matches and the price stays.
  if (type_ == kItemTypeDialectPack) {
    switch (btnStatus()) {
      case kPriceBtnStatusOrdering:
        text = "购买中";
        break;
      case kPriceBtnStatusDownloading:
        text = "下载中";
        break;
      case kPriceBtnStatusUse:
        text = isUsing() ? "当前使用" : "应   用";
        break;
      case kPriceBtnStatusDownload:
        text = "下   载";
        break;
      default:
        break;
    }
  }
  return engine::String::create(text);
}

// Ownership is the gate for everything about downloading: a pack that is not owned can only be
// ordering or for sale.
int GoodsData::btnStatus() {
  ItemData* item = getItemData();
  if (type_ != kItemTypeDialectPack || !item) return kPriceBtnStatusBuy;
  StoreDataManager* store = StoreDataManager::sharedManager();
  bool ordering = store && store->containLanguageOrder(itemID_);
  UserDataManager* user = UserDataManager::sharedManager();
  engine::Array* owned = user ? user->getUserOwnLangList() : nullptr;
  // The list must be non-empty even for the Mandarin pack, so a player with no owned packs, or
  // with no list at all, is offered it for sale.
  bool isOwned =
      owned && !owned->empty() && (itemID_ == kMandarinPackID || listHolds(owned, itemID_));
  bool downloaded = false;
  bool downloading = false;
  bool downloadable = false;
  if (isOwned) {
    downloaded = item->isDidDownloadSound();
    engine::String* fileName = item->getFileName();
    // An owned pack that is not downloaded and has no file name sets neither flag, and so ends in
    // the buy state.
    if (!downloaded && fileName && fileName->length() > 0) {
      DownloadDataManager* downloads = DownloadDataManager::sharedManager();
      // Downloads are looked up by path prefix: a file name of "abc" is searched as "sound/abc".
      std::string prefix = "sound/" + fileName->getString();
      downloading = downloads && downloads->isContainInDownloadList(prefix.c_str());
      downloadable = !downloading;
    }
  }
  // A pending order wins over every download state. The three flags after it exclude one another,
  // so their order among themselves does not matter.
  if (ordering) return kPriceBtnStatusOrdering;
  if (downloaded) return kPriceBtnStatusUse;
  if (downloading) return kPriceBtnStatusDownloading;
  if (downloadable) return kPriceBtnStatusDownload;
  return kPriceBtnStatusBuy;
}

// Language ids and pack item ids share one numbering. The selected language alone is not enough:
// while its pack is being ordered or is not downloaded, the answer is false.
bool GoodsData::isUsing() {
  if (btnStatus() != kPriceBtnStatusUse) return false;
  SettingDataManager* settings = SettingDataManager::sharedManager();
  return settings && settings->getCurLanguageID() == itemID_;
}
