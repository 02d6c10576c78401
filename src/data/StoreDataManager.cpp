#include "data/StoreDataManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/AppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "app/MTNotificationQueue.h"
#include "data/ConfigDocument.h"
#include "data/DownloadDataManager.h"
#include "data/GuideDataManager.h"
#include "data/ItemDataManager.h"
#include "data/SettingDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "net/PomeloManager.h"
#include "util/ZJSON.h"

namespace {

StoreDataManager* instance = nullptr;

constexpr const char* kPayTimesKey = "kDidPayRMBTimes";
constexpr const char* kBuyTimesKey = "kDidBuyTimes_";
constexpr const char* kQuickChargeCancelKey = "kQuickChargeCancelTime";
constexpr const char* kOrderStatusPath = "pay/order_status";
constexpr const char* kOrderStatusTag = "orderStatus";
constexpr const char* kAlipayNotifyPath = "/pay/alipay_callback";
constexpr const char* kWebPayPage = "/yeepay_mobilepay/pay.php";
constexpr const char* kUnknownGoods = "未知物品";
constexpr float kHighestGoldPackPrice = 30.0f;
constexpr int kOrderRetryLimit = 9;
constexpr int kCountedDeclinePrice = 4;
constexpr int kQuickChargeTags[] = {201, 202, 203, 205, 207, 209, 211, 213, 215, 217, 219};

AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}

engine::UserDefault* store() {
  return engine::UserDefault::getInstance();
}

SettingDataManager* settings() {
  return SettingDataManager::sharedManager();
}

void post(const char* name, engine::Ref* object = nullptr) {
  engine::NotificationCenter::getInstance()->postNotification(name, object);
}

void queue(const char* name, engine::Ref* object = nullptr) {
  MTNotificationQueue::sharedNotificationQueue()->postNotification(name, object);
}

std::string buyTimesKey(int itemID) {
  return kBuyTimesKey + std::to_string(itemID);
}

bool given(const char* text) {
  return text && *text;
}

std::string titleOf(GoodsData* goods) {
  engine::String* title = goods ? goods->getUITitle() : nullptr;
  return title ? title->getString() : std::string();
}

int goodsKind(GoodsData* goods) {
  if (goods->getType() != 0) return goods->getType();
  ItemData* item = goods->getItemData();
  return item ? item->getType() : 0;
}

bool isGiftPackageKind(int kind) {
  return kind == 11 || kind == 12 || kind == 14;
}

// The amount handed to a channel: the price in fen, to the nearest fen (a
// price kept as 0.53 in single precision is 52.99... fen).
int fenOf(float price) {
  return static_cast<int>(std::lround(static_cast<double>(price) * 100.0));
}

// Reads an array file of records made by make(), or logs why not.
template <class Make>
engine::Array* readRecords(const char* file, const char* reader, Make make) {
  engine::Ref* document = nullptr;
  if (!ConfigDocument::read(file, reader, document)) return nullptr;
  engine::Array* records = engine::Array::create();
  auto* elements = engine::as<engine::Array>(document);
  if (!elements) return records;
  for (engine::Ref* element : *elements) {
    if (engine::Ref* record = make(engine::as<engine::Dictionary>(element))) {
      records->addObject(record);
    }
  }
  return records;
}

template <class Make>
auto* readRecord(const char* file, const char* reader, Make make) {
  engine::Ref* document = nullptr;
  bool read = ConfigDocument::read(file, reader, document);
  return make(read ? engine::as<engine::Dictionary>(document) : nullptr);
}

}  // namespace

StoreDataManager* StoreDataManager::sharedManager() {
  return sharedInstance(instance);
}

void StoreDataManager::ExitManager() {
  exitInstance(instance);
}

bool StoreDataManager::init() {
  return DataManager::init();
}

StoreDataManager::~StoreDataManager() {
  setPayData(nullptr);
  engine::assignRetained<engine::IntDictionary>(goods_, nullptr);
  engine::assignRetained<engine::IntDictionary>(typeCache_, nullptr);
  engine::assignRetained<engine::Array>(storeList_, nullptr);
  engine::assignRetained<engine::Array>(exchangeList_, nullptr);
  engine::assignRetained<engine::Array>(giftPackages_, nullptr);
  engine::assignRetained<engine::Array>(adPackages_, nullptr);
  engine::assignRetained<GiftPackage>(fristCharge_, nullptr);
  engine::assignRetained<GoodsData>(aloneGoods_, nullptr);
  engine::assignRetained<engine::Array>(orderList_, nullptr);
  engine::assignRetained<engine::Array>(languageOrders_, nullptr);
}

// ------------------------------------------------------------ configuration

void StoreDataManager::reloadConfig() {
  reloadStoreConfig();
  reloadExchangeConfig();
  reloadGiftPackageConfig();
  reloadFristChargeConfig();
  reloadADConfig();
  reloadAloneGoodsConfig();
}

void StoreDataManager::reloadStoreConfig() {
  engine::assignRetained<engine::Array>(storeList_, nullptr);
  engine::assignRetained(storeList_,
                         readRecords("store_config.json", "StoreDataManager::reloadStoreConfig",
                                     [](engine::Dictionary* d) { return StoreData::create(d); }));
}

void StoreDataManager::reloadExchangeConfig() {
  engine::assignRetained<engine::Array>(exchangeList_, nullptr);
  engine::assignRetained(
      exchangeList_, readRecords("exchange_config.json", "StoreDataManager::reloadExchangeConfig",
                                 [](engine::Dictionary* d) { return StoreData::create(d); }));
}

void StoreDataManager::reloadGiftPackageConfig() {
  engine::assignRetained<engine::Array>(giftPackages_, nullptr);
  engine::assignRetained(
      giftPackages_,
      readRecords("gift_package_config.json", "StoreDataManager::reloadGiftPackageConfig",
                  [](engine::Dictionary* d) { return GiftPackage::create(d); }));
}

void StoreDataManager::reloadFristChargeConfig() {
  engine::assignRetained<GiftPackage>(fristCharge_, nullptr);
  engine::assignRetained(
      fristCharge_,
      readRecord("frist_charge_config.json", "StoreDataManager::reloadFristChargeConfig",
                 [](engine::Dictionary* d) { return GiftPackage::create(d); }));
}

void StoreDataManager::reloadADConfig() {
  engine::assignRetained<engine::Array>(adPackages_, nullptr);
  engine::assignRetained(adPackages_,
                         readRecords("ad_config.json", "StoreDataManager::reloadADConfig",
                                     [](engine::Dictionary* d) { return GiftPackage::create(d); }));
}

void StoreDataManager::reloadAloneGoodsConfig() {
  engine::assignRetained<GoodsData>(aloneGoods_, nullptr);
  engine::assignRetained(aloneGoods_,
                         readRecord("alone_config.json", "StoreDataManager::reloadAloneGoodsConfig",
                                    [](engine::Dictionary* d) { return GoodsData::create(d); }));
}

engine::Array* StoreDataManager::storeList() {
  if (!storeList_) reloadStoreConfig();
  return storeList_;
}

engine::Array* StoreDataManager::exchangeList() {
  if (!exchangeList_) reloadExchangeConfig();
  return exchangeList_;
}

GoodsData* StoreDataManager::goodsForAloneSeat() {
  if (!aloneGoods_) reloadAloneGoodsConfig();
  return aloneGoods_;
}

// ----------------------------------------------------------- server lists

void StoreDataManager::didConnectedServer() {
  isRequestingGoods_ = false;
  observeRoutes(true);
}

void StoreDataManager::didDisconnectedServer() {
  isRequestingGoods_ = false;
  observeRoutes(false);
}

void StoreDataManager::observeRoutes(bool observe) {
  switchObservers<StoreDataManager>(
      this,
      {
          {kGoodsRoute, &StoreDataManager::handleGoodsConfig},
          {kExchangeListRoute, &StoreDataManager::handleExchangeList},
          {kShoppingRoute, &StoreDataManager::handleShopping},
          {kExchangeVoucherRoute, &StoreDataManager::handleExchangeVoucher},
      },
      observe);
}

void StoreDataManager::requestGoodsConfig() {
  if (isRequestingGoods_) return;
  // Without a connection nothing is sent, and the next lookup asks again.
  isRequestingGoods_ = PomeloManager::sharedManger()->addRequest(kGoodsRoute, nullptr);
}

void StoreDataManager::requestExchangeList() {
  PomeloManager::sharedManger()->addRequest(kExchangeListRoute, nullptr);
}

void StoreDataManager::ensureGoods() {
  if (!goods_) engine::assignRetained(goods_, engine::IntDictionary::create());
  if (!typeCache_) engine::assignRetained(typeCache_, engine::IntDictionary::create());
}

void StoreDataManager::storeGoodsRecord(GoodsData* goods) {
  goods_->setObject(goods, goods->getItemID());
}

void StoreDataManager::handleGoodsConfig(engine::Ref* object) {
  isRequestingGoods_ = false;
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  ensureGoods();
  if (engine::Array* records = reply->arrayForKey("goods_config")) {
    for (engine::Ref* record : *records) {
      GoodsData* goods = GoodsData::create(engine::as<engine::Dictionary>(record));
      if (!goods || goods->getItemID() == 0) continue;
      if (goods->getType() == kItemTypeGold && goods->getRMB() > kHighestGoldPackPrice) continue;
      storeGoodsRecord(goods);
    }
  }
  post(kDidGetGoodsList);
}

void StoreDataManager::handleExchangeList(engine::Ref* object) {
  isRequestingGoods_ = false;
  ensureGoods();
  engine::Array* tabs = exchangeList();
  if (auto* first = tabs ? engine::as<StoreData>(tabs->firstObject()) : nullptr) {
    first->setGoods(nullptr);
  }
  auto* reply = engine::as<engine::Dictionary>(object);
  engine::Array* records = reply ? reply->arrayForKey("exchanges") : nullptr;
  if (records) {
    for (engine::Ref* record : *records) {
      GoodsData* goods = GoodsData::create(engine::as<engine::Dictionary>(record));
      if (goods && goods->getItemID() != 0) storeGoodsRecord(goods);
    }
  }
  typeCache_->removeObjectForKey(kItemTypeExchange);
  post(kDidGetExchangeList);
}

// ---------------------------------------------------------------- lookups

GoodsData* StoreDataManager::goodsDataWithID(int itemID) {
  if (!goods_) {
    requestGoodsConfig();
    return nullptr;
  }
  if (auto* goods = engine::as<GoodsData>(goods_->objectForKey(itemID))) return goods;
  if (aloneGoods_ && aloneGoods_->getItemID() == itemID) {
    goods_->setObject(aloneGoods_, itemID);
    return aloneGoods_;
  }
  return nullptr;
}

engine::Array* StoreDataManager::goodsListWithIDList(const engine::Array* ids) {
  if (!ids || ids->empty()) return nullptr;
  engine::Array* found = engine::Array::create();
  for (engine::Ref* entry : *ids) {
    auto* id = engine::as<engine::String>(entry);
    if (GoodsData* goods = id ? goodsDataWithID(id->intValue()) : nullptr) found->addObject(goods);
  }
  return found;
}

engine::Array* StoreDataManager::goodsListWithType(int type) {
  if (typeCache_) {
    if (auto* cached = engine::as<engine::Array>(typeCache_->objectForKey(type))) return cached;
  }
  if (!goods_) {
    requestGoodsConfig();
    return nullptr;
  }
  std::vector<GoodsData*> collected;
  for (const auto& [id, entry] : goods_->entries()) {
    auto* goods = engine::as<GoodsData>(entry);
    if (goods && goods->getType() == type) collected.push_back(goods);
  }
  std::stable_sort(collected.begin(), collected.end(),
                   [](GoodsData* a, GoodsData* b) { return a->getSequence() < b->getSequence(); });
  engine::Array* list = engine::Array::createWithCapacity(collected.size());
  for (GoodsData* goods : collected) list->addObject(goods);
  typeCache_->setObject(list, type);
  return list;
}

engine::Array* StoreDataManager::goodsListWithTypeAndLevel(int type, int level) {
  engine::Array* all = goodsListWithType(type);
  if (!all) return nullptr;
  engine::Array* list = engine::Array::create();
  for (engine::Ref* entry : *all) {
    auto* goods = engine::as<GoodsData>(entry);
    ItemData* item = goods ? goods->getItemData() : nullptr;
    if (item && item->getLevel() == level) list->addObject(goods);
  }
  return list;
}

GoodsData* StoreDataManager::goodsDataWithDelta(std::int64_t shortfall) {
  engine::Array* packs = goodsListWithType(kItemTypeGold);
  if (!packs || packs->empty()) return nullptr;
  float quickMax = static_cast<float>(settings()->quickChargeMax());
  float quickMin = static_cast<float>(settings()->quickChargeMin());
  GoodsData* quick = quickChargeGoods();
  if (quick && quick->getItemData() &&
      static_cast<std::int64_t>(quick->getItemData()->getGainGold()) >= shortfall) {
    return quick;
  }
  GoodsData* best = nullptr;
  int bestSurplus = -1;
  for (engine::Ref* entry : *packs) {
    auto* pack = engine::as<GoodsData>(entry);
    ItemData* item = pack ? pack->getItemData() : nullptr;
    if (!item) continue;
    auto surplus = static_cast<float>(static_cast<std::int64_t>(item->getGainGold()) - shortfall);
    float price = pack->getRMB();
    bool inRange = quickMin <= price && price <= quickMax;
    if (inRange && surplus >= 0 && (bestSurplus < 0 || surplus <= bestSurplus)) {
      best = pack;
      bestSurplus = static_cast<int>(surplus);
    } else if (price == quickMax && !best) {
      best = pack;  // the fallback, which any later adequate pack replaces
    }
  }
  return best;
}

GoodsData* StoreDataManager::quickChargeGoods() {
  return getQuickChargeStatus() ? goodsDataWithID(settings()->quickChargeID()) : nullptr;
}

GoodsData* StoreDataManager::getQuickVIP() {
  return goodsDataWithID(settings()->quickVIPID());
}

GiftPackage* StoreDataManager::fristChargeGoods() {
  int operatorType = DataManager::Operator();
  if (operatorType != kOperatorChinaMobile && operatorType != kOperatorChinaTelecom) {
    return nullptr;
  }
  if (store()->getIntegerForKey(kPayTimesKey, 0) > 0) return nullptr;
  if (!fristCharge_) reloadFristChargeConfig();
  return fristCharge_;
}

GiftPackage* StoreDataManager::firstOfferOf(engine::Array* packages) {
  if (!packages) return nullptr;
  for (engine::Ref* entry : *packages) {
    auto* package = engine::as<GiftPackage>(entry);
    if (!package) continue;
    bool unlimited = package->getCount() < 0;
    bool left =
        package->getItemID() != 0 &&
        store()->getIntegerForKey(buyTimesKey(package->getItemID()), 0) < package->getCount();
    if (unlimited || left) {
      return goodsDataWithID(package->getItemID()) ? package : nullptr;
    }
  }
  return nullptr;
}

GiftPackage* StoreDataManager::currentGiftPackage() {
  if (!giftPackages_) reloadGiftPackageConfig();
  return firstOfferOf(giftPackages_);
}

GiftPackage* StoreDataManager::currentAD() {
  // Without a bridge its default holds: advertisements are shown.
  if (bridge() && !bridge()->showAd()) return nullptr;
  if (!adPackages_) reloadADConfig();
  return firstOfferOf(adPackages_);
}

// --------------------------------------------------------------- payments

bool StoreDataManager::pay(GoodsData* goods, KyPayType type, KyGuideType tag) {
  if (!goods || type == 0 || !bridge()) return false;
  if (goods->getRMB() < 0) {
    // Goods without a real-money price (the record's -1) are not charged.
    engine::log("Warning: StoreDataManager::pay: goods %d have no price", goods->getItemID());
    return false;
  }
  if (IsQuickChargeWithTag(tag)) {
    chargeType_ = kChargeTypeQuickCharge;
    STQuickChargeConfirm(goods, tag, type);
  } else {
    chargeType_ = kChargeTypeStore;
    if (!isGiftPackageKind(goodsKind(goods))) STStoreBuyGoodsConfirm(goods, type);
  }
  setPayData(goods);
  int stPay = kStorePayTypeNone;
  if (!startChannel(goods, type, stPay)) {
    setPayData(nullptr);
    return false;
  }
  stPayType_ = stPay;
  return true;
}

bool StoreDataManager::startChannel(GoodsData* goods, KyPayType type, int& stPay) {
  UserDataManager* user = UserDataManager::sharedManager();
  std::string uid = user ? user->getUid() : std::string();
  std::string gid = engine::String::createWithFormat("%02d", goods->getItemID())->getString();
  engine::String* uiTitle = goods->getUITitle();
  std::string title = uiTitle ? uiTitle->getString() : "???";
  int fen = fenOf(goods->getRMB());
  switch (type) {
    case kPayTypeSMS: {
      if (!getEnableUserSMS()) return false;
      switch (DataManager::Operator()) {
        case kOperatorChinaMobile:
          stPay = kStorePayTypeSMSMobile;
          break;
        case kOperatorChinaUnicom:
          stPay = kStorePayTypeSMSUnicom;
          break;
        case kOperatorChinaTelecom:
          stPay = kStorePayTypeSMSTelecom;
          break;
        default:
          stPay = kStorePayTypeNone;
      }
      engine::String* strong = goods->getStrongCode();
      engine::String* week = goods->getWeekCode();
      return bridge()->payBySMS(uid.c_str(), gid.c_str(), fen, 1,
                                strong ? strong->getCString() : "", week ? week->getCString() : "");
    }
    case kPayTypeAlipay: {
      std::string notify = UserDataManager::backOfficeAddress() + kAlipayNotifyPath;
      float discount = static_cast<float>(settings()->alipayDiscount()) / 100.0f;
      stPay = kStorePayTypeAlipay;
      return bridge()->payByAlipay(uid.c_str(), gid.c_str(), title.c_str(), fen, notify.c_str(),
                                   discount);
    }
    case kPayTypeUnionPay:
    case kPayTypeCreditCard: {
      std::string page = DeploymentSettings::shared().paymentSiteAddress + kWebPayPage;
      stPay = kStorePayTypeWebPay;
      if (type == kPayTypeUnionPay) {
        return bridge()->payByBankcard(page.c_str(), uid.c_str(), gid.c_str(), title.c_str(), fen);
      }
      return bridge()->payByCreditcard(page.c_str(), uid.c_str(), gid.c_str(), title.c_str(), fen);
    }
    default:
      return false;
  }
}

void StoreDataManager::getOrderInfo(int code, const char* orderId, const char* msg,
                                    const char* gid) {
  int item = given(gid) ? engine::String::create(gid)->intValue() : goodsIDWithOrder(orderId);
  if (item == 0 && payData_) item = payData_->getItemID();
  setPayData(nullptr);
  GoodsData* goods = goodsDataWithID(item);
  if (goods && goods->getType() == kItemTypeDialectPack) addLanguageOrderWithID(item);
  if (code == ORDER_FEEDBACK_CODE_SUCCESS) {
    if (!given(orderId)) return;
    GoodsData* alone = goodsForAloneSeat();
    if (!alone || alone->getItemID() != item) addOrderWithID(orderId, item);
    queue(kOrderStatusSuccess, engine::String::createWithFormat("%d", item));
    return;
  }
  engine::Dictionary* failure = engine::Dictionary::create();
  failure->setObject(engine::String::create(msg ? msg : ""), "fail_ordermsg");
  if (given(orderId)) failure->setObject(engine::String::create(orderId), "fail_orderNum");
  if (item > 0) failure->setObject(engine::String::createWithFormat("%d", item), "fail_gid");
  queue(kOrderStatusFail, failure);
}

// ----------------------------------------------------------------- orders

void StoreDataManager::addOrderWithID(const char* orderId, int itemID) {
  if (!given(orderId)) return;
  if (!orderList_) engine::assignRetained(orderList_, engine::Array::create());
  orderGoods_[orderId] = itemID;
  orderRetries_[orderId] = 0;
  orderList_->addObject(engine::String::create(orderId));
}

void StoreDataManager::removeOrderWithID(const char* orderId) {
  if (!orderId) return;
  if (orderList_) {
    for (std::size_t i = orderList_->count(); i-- > 0;) {
      auto* listed = engine::as<engine::String>(orderList_->objectAtIndex(i));
      if (listed && listed->getString() == orderId) orderList_->removeObjectAtIndex(i);
    }
  }
  orderGoods_.erase(orderId);
  orderRetries_.erase(orderId);
}

void StoreDataManager::insertOrderToBottom(const char* orderId) {
  if (!orderId || !orderList_) return;
  std::size_t at = engine::Array::npos;
  for (std::size_t i = 0; i < orderList_->count(); ++i) {
    auto* listed = engine::as<engine::String>(orderList_->objectAtIndex(i));
    if (listed && listed->getString() == orderId) {
      at = i;
      break;
    }
  }
  if (at == engine::Array::npos) return;
  auto retry = orderRetries_.find(orderId);
  if (retry != orderRetries_.end()) {
    if (retry->second + 1 > kOrderRetryLimit) {
      auto goods = orderGoods_.find(orderId);
      engine::String* itemID = goods == orderGoods_.end()
                                   ? nullptr
                                   : engine::String::createWithFormat("%d", goods->second);
      std::string dropped = orderId;  // orderId may be the listed string itself
      engine::RefPtr<engine::String> keep(itemID);
      removeOrderWithID(dropped.c_str());
      post(kDisableGetOrderStatus, itemID);
      return;
    }
    retry->second += 1;
  }
  engine::RefPtr<engine::Ref> entry(orderList_->objectAtIndex(at));
  orderList_->removeObjectAtIndex(at);
  orderList_->addObject(entry.get());
}

bool StoreDataManager::containOrder(const char* orderId) const {
  if (!orderId || !orderList_) return false;
  return std::any_of(orderList_->begin(), orderList_->end(), [orderId](engine::Ref* entry) {
    auto* listed = engine::as<engine::String>(entry);
    return listed && listed->getString() == orderId;
  });
}

bool StoreDataManager::containOrderWithID(int itemID) const {
  if (!orderList_) return false;
  return std::any_of(orderList_->begin(), orderList_->end(), [&](engine::Ref* entry) {
    auto* listed = engine::as<engine::String>(entry);
    auto goods = listed ? orderGoods_.find(listed->getString()) : orderGoods_.end();
    return goods != orderGoods_.end() && goods->second == itemID;
  });
}

int StoreDataManager::goodsIDWithOrder(const char* orderId) {
  if (!orderId) return 0;
  std::string id(orderId);
  if (id.size() < 2) return 0;
  return engine::String::create(id.substr(id.size() - 2))->intValue();
}

void StoreDataManager::addLanguageOrderWithID(int itemID) {
  if (!languageOrders_) engine::assignRetained(languageOrders_, engine::Array::create());
  languageOrders_->addObject(engine::String::createWithFormat("%d", itemID));
}

void StoreDataManager::removeLanguageOrderWithID(int itemID) {
  if (!languageOrders_) return;
  std::string text = std::to_string(itemID);
  for (std::size_t i = languageOrders_->count(); i-- > 0;) {
    auto* listed = engine::as<engine::String>(languageOrders_->objectAtIndex(i));
    if (listed && listed->getString() == text) languageOrders_->removeObjectAtIndex(i);
  }
}

bool StoreDataManager::containLanguageOrder(int itemID) const {
  if (!languageOrders_) return false;
  std::string text = std::to_string(itemID);
  return std::any_of(languageOrders_->begin(), languageOrders_->end(), [&](engine::Ref* entry) {
    auto* listed = engine::as<engine::String>(entry);
    return listed && listed->getString() == text;
  });
}

void StoreDataManager::requsetOrderStatus(const char* orderId) {
  if (!orderId) return;
  // One query per order at a time: two answers of one confirmed order
  // would count its payment twice.
  auto asked = ordersAsked_.find(orderId);
  if (asked != ordersAsked_.end() && !asked->second.expired()) return;
  auto inFlight = std::make_shared<const char>(0);
  ordersAsked_[orderId] = inFlight;
  engine::HttpRequest* request = engine::HttpRequest::create();
  request->setUrl(engine::String::createWithFormat(
                      "%s/%s", UserDataManager::backOfficeAddress().c_str(), kOrderStatusPath)
                      ->getString());
  request->setMethod(engine::HttpRequest::Method::kPost);
  request->setTag(kOrderStatusTag);
  request->setFormBody({{"order_id", orderId}});
  request->setCallback(this, [this, order = std::string(orderId), inFlight](
                                 engine::HttpClient*, engine::HttpResponse* response) {
    auto mark = ordersAsked_.find(order);
    if (mark != ordersAsked_.end() && mark->second.lock() == inFlight) ordersAsked_.erase(mark);
    handleOrderStatus(response);
  });
  engine::HttpClient::getInstance()->send(request);
}

void StoreDataManager::handleOrderStatus(engine::HttpResponse* response) {
  if (!response || !response->isSucceed()) return;
  auto* reply =
      engine::as<engine::Dictionary>(ZJSON::objectWithBuffer(response->getResponseData()));
  auto* code = reply ? engine::as<engine::String>(reply->objectForKey("code")) : nullptr;
  if (!code) {
    engine::log("Warning: StoreDataManager::requsetOrderStatus: the reply holds no code");
    return;
  }
  auto* gid = engine::as<engine::String>(reply->objectForKey("gid"));
  GoodsData* goods = gid ? goodsDataWithID(gid->intValue()) : nullptr;
  auto refuse = [&] {
    if (!goods) return;
    removeLanguageOrderWithID(goods->getItemID());
    queue(DownloadDataManager::kRefreshView);
  };
  switch (code->intValue()) {
    case 200:
      store()->setIntegerForKey(kPayTimesKey, store()->getIntegerForKey(kPayTimesKey, 0) + 1);
      if (goods) {
        std::string key = buyTimesKey(goods->getItemID());
        store()->setIntegerForKey(key, store()->getIntegerForKey(key, 0) + 1);
      }
      queue(kOrderSueccss, reply);
      break;
    case 500:
      refuse();
      queue(kRequestOrderFailed, reply);
      break;
    case 901:
      queue(PomeloManager::kRequestChargeHasBeen, reply);
      break;
    case 904:
      refuse();
      queue(PomeloManager::kRequestChargeFailed, reply);
      break;
    case 905:
      queue(PomeloManager::kRequestChargeNotExists, reply);
      break;
    default:
      break;
  }
}

// ------------------------------------------------------ game-server buying

void StoreDataManager::requestBuyGoods(int itemID, const std::string&) {
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::createWithFormat("%d", itemID), "gid");
  PomeloManager::sharedManger()->addRequest(kShoppingRoute, body);
}

void StoreDataManager::handleShopping(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  auto* gid = reply ? engine::as<engine::String>(reply->objectForKey("gid")) : nullptr;
  GoodsData* goods = gid ? goodsDataWithID(gid->intValue()) : nullptr;
  std::string title = titleOf(goods);
  std::string text =
      goods ? "您购买[color=ffff6600]" + title + "[/color]成功！" : "您购买道具成功！";
  STStoreBuyGoodsSuccess(goods);
  PomeloManager::postSystemMessage(text);
  if (UserDataManager* user = UserDataManager::sharedManager()) user->requestProfile();
}

void StoreDataManager::requestExchangeVoucher(int player, int itemID, int voucher) {
  engine::Dictionary* body = engine::Dictionary::create();
  body->setObject(engine::String::createWithFormat("%d", itemID), "gid");
  body->setObject(engine::String::createWithFormat("%d", player), "player");
  body->setObject(engine::String::createWithFormat("%d", voucher), "voucher");
  PomeloManager::sharedManger()->addRequest(kExchangeVoucherRoute, body);
}

void StoreDataManager::handleExchangeVoucher(engine::Ref* object) {
  auto* reply = engine::as<engine::Dictionary>(object);
  post(kDidExchangeVoucher,
       reply ? engine::as<engine::String>(reply->objectForKey("gid")) : nullptr);
  if (UserDataManager* user = UserDataManager::sharedManager()) user->requestProfile();
}

// ------------------------------------------------------- channel policies

bool StoreDataManager::getEnableUserSMS() const {
  return !DataManager::IsBlackListed() && DataManager::Operator() != 0;
}

float StoreDataManager::getBigPayLine() const {
  return static_cast<float>(settings()->bigPayLine());
}

int StoreDataManager::getMaxPriceUseSMS() const {
  return settings()->quickChargeMax();
}

int StoreDataManager::firstPayTypeWithGoods(GoodsData* goods) {
  ItemData* item = goods ? goods->getItemData() : nullptr;
  if (!item) return 0;
  if (getEnableUserSMS() && item->isSupportWithPayType(kPayTypeSMS)) {
    float price = goods->getRMB();
    if (price <= getBigPayLine() || price <= static_cast<float>(settings()->quickChargeMax())) {
      return kPayTypeSMS;
    }
  }
  if (getDidInstallAlipay() && item->isSupportWithPayType(kPayTypeAlipay)) return kPayTypeAlipay;
  return 0;
}

bool StoreDataManager::goodsIsOnlyPayBySMSAndDeviceDisable(GoodsData* goods) {
  ItemData* item = goods ? goods->getItemData() : nullptr;
  return item && item->isOnlySupportWithPayType(kPayTypeSMS) && !getEnableUserSMS();
}

bool StoreDataManager::isClearQuickCharge() const {
  return bridge() && bridge()->isShowCharge();
}

void StoreDataManager::addQuickChargeCancelTime(int n) {
  store()->setIntegerForKey(kQuickChargeCancelKey, getQuickChargeCancelTime() + n);
}

int StoreDataManager::getQuickChargeCancelTime() const {
  return store()->getIntegerForKey(kQuickChargeCancelKey, 0);
}

bool StoreDataManager::getQuickChargeStatus() const {
  return getQuickChargeCancelTime() < settings()->quickChargeCancelTime();
}

bool StoreDataManager::IsQuickChargeWithTag(KyGuideType tag) {
  return std::find(std::begin(kQuickChargeTags), std::end(kQuickChargeTags), tag) !=
         std::end(kQuickChargeTags);
}

std::string StoreDataManager::GuideNameWithTag(KyGuideType tag) {
  GuideDataManager* guides = GuideDataManager::sharedManager();
  GuideData* guide = guides ? guides->guideDataWithID(tag) : nullptr;
  return guide && guide->getName() ? guide->getName()->getString() : "未配置的引导";
}

// -------------------------------------------------------------- analytics

void StoreDataManager::STStoreBuyGoodsClick(GoodsData* goods) {
  if (!bridge()) return;
  bridge()->onEvent("store_item", goods ? titleOf(goods).c_str() : kUnknownGoods);
}

void StoreDataManager::STStoreBuyGoodsConfirm(GoodsData* goods, KyPayType type) {
  if (!bridge()) return;
  std::string label = (goods ? titleOf(goods) : kUnknownGoods) + "_" + ItemData::nameWithType(type);
  bridge()->onEvent("store_confirm", label.c_str());
}

void StoreDataManager::STStoreBuyGoodsSuccess(GoodsData* goods) {
  if (!bridge() || !goods) return;
  std::string title = titleOf(goods);
  ItemData* item = goods->getItemData();
  if (item && item->getBuyType() == kBuyTypeGold) {
    bridge()->buy(title.c_str(), 1, static_cast<double>(item->getGold()));
  }
  bridge()->onEvent("store_ok", title.c_str());
}

void StoreDataManager::STQuickChargeConfirm(GoodsData* goods, KyGuideType tag, KyPayType type) {
  if (!bridge() || !goods || !IsQuickChargeWithTag(tag)) return;
  std::string title = titleOf(goods);
  std::string offer =
      engine::String::createWithFormat("%s_¥%.2f_%s", title.empty() ? kUnknownGoods : title.c_str(),
                                       goods->getRMB(), ItemData::nameWithType(type))
          ->getString();
  std::string label = GuideNameWithTag(tag) + "_" + offer;
  bridge()->onEvent("quickcharge_confirm", label.c_str());
}

void StoreDataManager::STQuickChargeCancel(GoodsData* goods, KyGuideType tag) {
  if (!goods || !IsQuickChargeWithTag(tag)) return;
  if (bridge()) {
    std::string offer =
        engine::String::createWithFormat("%s_¥%.2f", titleOf(goods).c_str(), goods->getRMB())
            ->getString();
    std::string label = GuideNameWithTag(tag) + "_" + offer;
    bridge()->onEvent("quickcharge_cancel", label.c_str());
  }
  if (getQuickChargeStatus() && static_cast<int>(goods->getRMB()) == kCountedDeclinePrice) {
    addQuickChargeCancelTime(1);
  }
}

void StoreDataManager::STQuickChargeSuccess(GoodsData* goods, KyGuideType) {
  if (!bridge()) return;
  std::string label =
      goods ? engine::String::createWithFormat("%s_¥%.2f", titleOf(goods).c_str(), goods->getRMB())
                  ->getString()
            : kUnknownGoods;
  bridge()->onEvent("quickcharge_ok", label.c_str());
}
