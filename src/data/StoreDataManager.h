#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/GiftPackage.h"
#include "data/GoodsData.h"
#include "data/GuideData.h"
#include "data/ItemData.h"
#include "data/StoreData.h"
#include "engine/base/Array.h"
#include "engine/base/IntDictionary.h"

namespace engine {
class HttpResponse;
}  // namespace engine

// What a payment in progress came from: 0 none, 1 a store purchase, 2 a
// quick charge.
enum ChargeType { kChargeTypeNone = 0, kChargeTypeStore = 1, kChargeTypeQuickCharge = 2 };

// The channel of the payment in progress, for analytics: 2 Alipay, 3 bank or
// credit-card web pay, 5, 6, 7 SMS on operator 1, 2, 3; 0 none of these.
enum StorePayType {
  kStorePayTypeNone = 0,
  kStorePayTypeAlipay = 2,
  kStorePayTypeWebPay = 3,
  kStorePayTypeSMSMobile = 5,
  kStorePayTypeSMSUnicom = 6,
  kStorePayTypeSMSTelecom = 7,
};

// Result codes of the shell's payment report.
inline constexpr int ORDER_FEEDBACK_CODE_SUCCESS = 1;
inline constexpr int ORDER_FEEDBACK_CODE_FAIL = 0;

// The shop: what is on sale (the game server's goods list, the store and
// exchange tabs, gift packages, the first-charge package, advertisement
// offers and the single-player goods from their files) and how it is bought
// (real money through the shell's payment channels, confirmed by the back
// office's "pay/order_status"; gold and vouchers through the game server),
// with the pending orders, the quick-charge counters and the purchase
// analytics.
//
// Everything runs on the main thread. The shell's payment report reaches
// getOrderInfo there (its native method hands it over through the
// notification queue); the outcome notifications of a payment report and of
// the order status go through the notification queue as well.
class StoreDataManager : public DataManager {
 public:
  // Direct posts, no object.
  static constexpr const char* kDidGetGoodsList = "kDidGetGoodsList";
  static constexpr const char* kDidGetExchangeList = "kDidGetExchangeList";
  // Through the queue: engine::String, the paid goods' itemID in decimal.
  static constexpr const char* kOrderStatusSuccess = "kOrderStatusSuccess";
  // Through the queue: engine::Dictionary "fail_ordermsg", and when known
  // "fail_orderNum" and "fail_gid".
  static constexpr const char* kOrderStatusFail = "kOrderStatusFail";
  // Through the queue, each the order-status reply (engine::Dictionary):
  // confirmed (200), refused (500), already settled (901), charge failed
  // (904), not found yet (905).
  static constexpr const char* kOrderSueccss = "kOrderSueccss";
  static constexpr const char* kRequestOrderFailed = "kRequestOrderFailed";
  // The settled (901), charge-failed (904) and not-found (905) answers go
  // out under the request manager's names of those codes
  // (PomeloManager::kRequestChargeHasBeen and the others), and a refused
  // order of known goods under DownloadDataManager::kRefreshView, through
  // the queue.
  // Direct: engine::String, the itemID of an order dropped after its tenth
  // "not found", or none.
  static constexpr const char* kDisableGetOrderStatus = "kDisableGetOrderStatus";
  // Direct: engine::String, the reply's "gid", or none.
  static constexpr const char* kDidExchangeVoucher = "kDidExchangeVoucher";

  // Routes.
  static constexpr const char* kGoodsRoute = "game.storeHandler.get_goods_config";
  static constexpr const char* kExchangeListRoute = "game.storeHandler.get_exchange_list";
  static constexpr const char* kShoppingRoute = "game.storeHandler.shopping_goods";
  static constexpr const char* kExchangeVoucherRoute = "user.commonHandler.excharge_voucher";

  static StoreDataManager* sharedManager();
  static void ExitManager();

  bool init() override;
  // The six files, in the order store, exchange, gift package, first charge,
  // advertisement, single-player goods.
  void reloadConfig() override;
  void didConnectedServer() override;
  void didDisconnectedServer() override;

  virtual int getEntranceType() const { return entranceType_; }
  virtual void setEntranceType(int value) { entranceType_ = value; }
  virtual int getChargeType() const { return chargeType_; }
  virtual void setChargeType(int value) { chargeType_ = value; }
  virtual int getSTPayType() const { return stPayType_; }
  virtual void setSTPayType(int value) { stPayType_ = value; }
  virtual GoodsData* getPayData() const { return payData_; }
  virtual void setPayData(GoodsData* value) { engine::assignRetained(payData_, value); }
  virtual void STStoreBuyGoodsClick(GoodsData* goods);
  virtual void STStoreBuyGoodsConfirm(GoodsData* goods, KyPayType type);
  virtual void STStoreBuyGoodsSuccess(GoodsData* goods);
  virtual void STQuickChargeConfirm(GoodsData* goods, KyGuideType tag, KyPayType type);
  virtual void STQuickChargeCancel(GoodsData* goods, KyGuideType tag);
  virtual void STQuickChargeSuccess(GoodsData* goods, KyGuideType tag);

  // ----- catalogue
  void reloadStoreConfig();
  void reloadExchangeConfig();
  void reloadGiftPackageConfig();
  void reloadFristChargeConfig();
  void reloadADConfig();
  void reloadAloneGoodsConfig();
  // Asks for the goods list unless a request is in flight.
  void requestGoodsConfig();
  void requestExchangeList();

  engine::Array* storeList();
  engine::Array* exchangeList();
  // Without a goods list, asks for it and answers null.
  GoodsData* goodsDataWithID(int itemID);
  // The goods of the ids (texts) found, in list order; null for no list.
  engine::Array* goodsListWithIDList(const engine::Array* ids);
  // By sequence; null (after asking for it) while the goods list is absent.
  engine::Array* goodsListWithType(int type);
  engine::Array* goodsListWithTypeAndLevel(int type, int level);
  // The gold pack to offer for a gold shortfall, or null.
  GoodsData* goodsDataWithDelta(std::int64_t shortfall);
  GoodsData* quickChargeGoods();
  GoodsData* getQuickVIP();
  GiftPackage* fristChargeGoods();
  GiftPackage* currentGiftPackage();
  GiftPackage* currentAD();
  GoodsData* goodsForAloneSeat();

  // ----- payments
  // Starts a real-money payment through a channel of the shell; tag is the
  // guide the purchase came from (0 for none). False when nothing started,
  // also for goods without a price.
  bool pay(GoodsData* goods, KyPayType type, KyGuideType tag);
  // The shell's payment report, on the main thread: a successful order is
  // kept for the back office's confirmation and kOrderStatusSuccess posted;
  // a failure posts kOrderStatusFail.
  void getOrderInfo(int code, const char* orderId, const char* msg, const char* gid);

  void addOrderWithID(const char* orderId, int itemID);
  void removeOrderWithID(const char* orderId);
  // Moves a pending order behind the others, or drops it (posting
  // kDisableGetOrderStatus) on its tenth call.
  void insertOrderToBottom(const char* orderId);
  bool containOrder(const char* orderId) const;
  bool containOrderWithID(int itemID) const;
  // The pending order ids, oldest first; null before the first order.
  engine::Array* getOrderList() const { return orderList_; }
  // The integer value of the id's last two characters; 0 for shorter ids.
  static int goodsIDWithOrder(const char* orderId);

  void addLanguageOrderWithID(int itemID);
  void removeLanguageOrderWithID(int itemID);
  bool containLanguageOrder(int itemID) const;

  // Asks the back office about an order; nothing while the last question
  // about the same order is unanswered.
  void requsetOrderStatus(const char* orderId);
  // Buys goods priced in gold from the game server; the text is not used.
  void requestBuyGoods(int itemID, const std::string& unused = std::string());
  void requestExchangeVoucher(int player, int itemID, int voucher);

  bool getEnableUserSMS() const;
  bool getDidInstallAlipay() const { return false; }
  float getBigPayLine() const;
  int getMaxPriceUseSMS() const;
  // The channel used without asking, or 0.
  int firstPayTypeWithGoods(GoodsData* goods);
  bool goodsIsOnlyPayBySMSAndDeviceDisable(GoodsData* goods);
  bool isClearQuickCharge() const;

  void addQuickChargeCancelTime(int n);
  int getQuickChargeCancelTime() const;
  bool getQuickChargeStatus() const;
  static bool IsQuickChargeWithTag(KyGuideType tag);
  static std::string GuideNameWithTag(KyGuideType tag);

  ~StoreDataManager() override;

 protected:
  friend class DataManager;
  StoreDataManager() = default;

 private:
  void observeRoutes(bool observe);
  void handleGoodsConfig(engine::Ref* reply);
  void handleExchangeList(engine::Ref* reply);
  void handleShopping(engine::Ref* reply);
  void handleExchangeVoucher(engine::Ref* reply);
  void handleOrderStatus(engine::HttpResponse* response);
  void ensureGoods();
  void storeGoodsRecord(GoodsData* goods);
  GiftPackage* firstOfferOf(engine::Array* packages);
  bool startChannel(GoodsData* goods, KyPayType type, int& stPay);

  int entranceType_ = kItemTypeGold;
  int chargeType_ = kChargeTypeNone;
  int stPayType_ = kStorePayTypeNone;
  GoodsData* payData_ = nullptr;

  engine::IntDictionary* goods_ = nullptr;
  engine::IntDictionary* typeCache_ = nullptr;
  bool isRequestingGoods_ = false;
  engine::Array* storeList_ = nullptr;
  engine::Array* exchangeList_ = nullptr;
  engine::Array* giftPackages_ = nullptr;
  engine::Array* adPackages_ = nullptr;
  GiftPackage* fristCharge_ = nullptr;
  GoodsData* aloneGoods_ = nullptr;

  engine::Array* orderList_ = nullptr;
  std::map<std::string, int> orderGoods_;
  std::map<std::string, int> orderRetries_;
  // Orders whose status query is in flight. Each mark lives as long as its
  // request: a request the HTTP client dropped unanswered (the client went)
  // lets its mark expire, so the order is asked for again.
  std::map<std::string, std::weak_ptr<const void>> ordersAsked_;
  engine::Array* languageOrders_ = nullptr;
};
