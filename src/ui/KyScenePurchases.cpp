// The scene base's purchases: the buy decision, the gold shortfall offers,
// the single-player gold check, the confirmation and payment dialogs'
// answers, the order poll and the outcome of every order.
#include <cinttypes>
#include <cstdio>
#include <optional>
#include <string>

#include "app/GameApplicationBridge.h"
#include "data/AloneDataManager.h"
#include "data/DownloadDataManager.h"
#include "data/GiftData.h"
#include "data/GoodsData.h"
#include "data/PlayerData.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "ui/KyBuyLayer.h"
#include "ui/KyPayLayer.h"
#include "ui/KyScene.h"

namespace {

// Guides of the purchase road (guide_config.json).
constexpr KyGuideType kReliefGrantedGuide = 3;
constexpr KyGuideType kAloneFreeGoldGuide = 52;
constexpr KyGuideType kNotLoggedInGuide = 103;
constexpr KyGuideType kVoucherShortGuide = 104;
constexpr KyGuideType kNoUserIDGuide = 105;
constexpr KyGuideType kNoItemIDGuide = 106;
constexpr KyGuideType kNoGoodsGuide = 107;
constexpr KyGuideType kPaymentFailedGuide = 125;
constexpr KyGuideType kPaymentFailedNoGoodsGuide = 126;
constexpr KyGuideType kVoucherChangeFailedGuide = 127;
constexpr KyGuideType kOnlySMSGuide = 128;
constexpr KyGuideType kOrderDroppedGuide = 130;
constexpr KyGuideType kExchangedVoucherGuide = 151;
constexpr KyGuideType kOrderWithGiftsGuide = 152;
constexpr KyGuideType kOrderDoneGuide = 153;
constexpr KyGuideType kOrderPaidGuide = 154;
constexpr KyGuideType kQuickChargeOffer = 201;
constexpr KyGuideType kAloneGoldOffer = 203;
constexpr KyGuideType kAloneGoldWaitGuide = 204;
constexpr KyGuideType kGoldShortOffer = 205;
constexpr KyGuideType kGoldShortGuide = 206;
constexpr KyGuideType kNoReliefOffer = 207;
constexpr KyGuideType kNoReliefGuide = 208;
constexpr KyGuideType kPlayerGoldOffer = 209;
constexpr KyGuideType kPlayerGoldGuide = 210;
constexpr KyGuideType kCompetitionGoldOffer = 211;
constexpr KyGuideType kCompetitionGoldGuide = 212;

constexpr const char* kFirstTimeCloseChargeKey = "is_first_time_close_charge";
constexpr const char* kTableMusic = "seat_bg.mp3";
constexpr std::int64_t kAloneGoldWithoutItem = 100000;
constexpr std::int64_t kMaxAloneAutoAdd = 100000;
constexpr const char* kDefaultFailText = "一定是哪里出问题了！请查验后再尝试购买吧。";

AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}
StoreDataManager* store() {
  return StoreDataManager::sharedManager();
}

// A value of a reply as text (the JSON conversion gives strings; integers
// are read too).
std::optional<std::string> textOf(engine::Dictionary* dictionary, const char* key) {
  engine::Ref* value = dictionary ? dictionary->objectForKey(key) : nullptr;
  if (auto* text = engine::as<engine::String>(value)) return std::string(text->getCString());
  if (auto* number = engine::as<engine::Integer>(value)) return std::to_string(number->getValue());
  return std::nullopt;
}

std::int64_t integerOf(const std::optional<std::string>& text) {
  return text ? engine::String::create(*text)->int64Value() : 0;
}

const char* cString(engine::String* text) {
  return text ? text->getCString() : "";
}

engine::String* format(const char* pattern, const std::string& value) {
  return engine::String::createWithFormat(pattern, value.c_str());
}

bool hasOrders() {
  engine::Array* orders = store()->getOrderList();
  return orders && orders->count() > 0;
}

void removeOrderFromOrderList(const std::string& orderId) {
  if (!orderId.empty()) store()->removeOrderWithID(orderId.c_str());
}

void insertOrderToOrderListBottom(const std::string& orderId) {
  if (!orderId.empty()) store()->insertOrderToBottom(orderId.c_str());
}

void resetChargeState() {
  store()->setChargeType(kChargeTypeNone);
  store()->setSTPayType(kStorePayTypeNone);
}

void postRefreshView() {
  engine::NotificationCenter::getInstance()->postNotification(DownloadDataManager::kRefreshView);
}

// "%.2f" of the price, UI title, UI description: the values of an offer.
engine::Array* offerValues(GoodsData* goods) {
  return engine::Array::createWithObjects(
      {engine::String::createWithFormat("%.2f", static_cast<double>(goods->getRMB())),
       goods->getUITitle(), goods->getUIDesc()});
}

// "2小时30分钟" of a number of minutes (no part that is 0).
std::string waitingTimeText(long minutes) {
  std::string text;
  if (minutes >= 60) text = std::to_string(minutes / 60) + "小时";
  if (minutes % 60 != 0) text += std::to_string(minutes % 60) + "分钟";
  return text;
}

// The names of the gift dictionaries that have one, joined by "、" (none
// after the last element of the list); each priced gift is reported.
std::string giftList(engine::Array* gifts) {
  std::string list;
  if (!gifts) return list;
  for (std::size_t i = 0; i < gifts->count(); ++i) {
    auto* entry = engine::as<engine::Dictionary>(gifts->objectAtIndex(i));
    GiftData* gift = entry ? GiftData::create(entry) : nullptr;
    if (!gift || !gift->getGiftName()) continue;
    list += gift->getGiftName()->getCString();
    if (i + 1 < gifts->count()) list += "、";
    if (gift->getGiftPrice() && bridge()) {
      bridge()->bonus(gift->getGiftName()->getCString(), gift->getGiftPrice()->intValue(), 1.0, 2);
    }
  }
  return list;
}

std::string descText(engine::Array* lines) {
  std::string text;
  if (!lines) return text;
  for (engine::Ref* line : *lines) {
    auto* string = engine::as<engine::String>(line);
    if (!string) continue;
    if (!text.empty()) text += "\n";
    text += string->getCString();
  }
  return text;
}

// Offers follow one button rule: with the clear kind of quick charge no
// close button, " 取   消 " and "充   值" (or the given second title);
// otherwise a close button and " 确   认 " alone. The goods are attached.
void showOffer(KyScene& scene, KyGuideType type, GoodsData* goods, engine::Array* values,
               const char* secondTitle = "充   值") {
  if (store()->isClearQuickCharge()) {
    scene.showGuide(type, false, " 取   消 ", secondTitle, values, goods);
  } else {
    scene.showGuide(type, true, " 确   认 ", nullptr, values, goods);
  }
}

// The goods that cover a shortfall offered under `offer`, or `withoutGoods`.
void offerForShortfall(KyScene& scene, std::int64_t shortfall, KyGuideType offer,
                       KyGuideType withoutGoods) {
  GoodsData* goods = store()->goodsDataWithDelta(shortfall);
  if (goods) {
    showOffer(scene, offer, goods, offerValues(goods));
  } else {
    scene.showGuide(withoutGoods, nullptr, nullptr);
  }
}

void buyWithVouchers(KyScene& scene, GoodsData* goods, ItemData* item, PlayerData* player) {
  if (player->getVoucher() < item->getVoucher()) {
    scene.showGuide(kVoucherShortGuide, nullptr, nullptr);
    return;
  }
  engine::String* userID = player->getUid();
  int uid = userID ? userID->intValue() : 0;
  if (uid > 0 && goods->getItemID() > 0) {
    scene.showLoading(KyScene::visibleCentre(), true, "正在请求兑换话费券...");
    store()->requestExchangeVoucher(uid, goods->getItemID(), item->getVoucher());
  } else if (!userID || !*userID->getCString()) {
    scene.showGuide(kNoUserIDGuide, nullptr, nullptr);
  } else if (goods->getItemID() <= 0) {
    scene.showGuide(kNoItemIDGuide, nullptr, nullptr);
  }
}

void buyWithGold(KyScene& scene, GoodsData* goods, ItemData* item, PlayerData* player) {
  if (player->getGold() >= item->getGold()) {
    scene.showBuyLayer(goods);
  } else {
    offerForShortfall(scene, item->getGold() - player->getGold(), kGoldShortOffer, kGoldShortGuide);
  }
}

}  // namespace

// ------------------------------------------------------------ purchases

void KyScene::buyGoods(GoodsData* goods, bool needConfirm, bool useFirstPayType, KyGuideType tag) {
  if (!goods) return;
  UserDataManager* user = UserDataManager::sharedManager();
  PlayerData* player = user->getData();
  if (goods->getType() != kItemTypeAloneGold && (!user->getIsLogin() || !player)) {
    showGuide(kNotLoggedInGuide, nullptr, nullptr);
    return;
  }
  ItemData* item = goods->getItemData();
  if (!item) return;
  switch (item->getBuyType()) {
    case kBuyTypeVoucher:
    case kBuyTypeGold:
      if (!player) {
        // Only single-player currency goods get here without a player, and
        // they are priced in money: whoever sells others needs a login.
        showGuide(kNotLoggedInGuide, nullptr, nullptr);
        return;
      }
      if (item->getBuyType() == kBuyTypeVoucher) {
        buyWithVouchers(*this, goods, item, player);
      } else {
        buyWithGold(*this, goods, item, player);
      }
      return;
    case kBuyTypeRMB:
      if (goods->getDiscount() <= 0) {
        showBuyLayer(goods);  // free for a limited time
      } else if (store()->goodsIsOnlyPayBySMSAndDeviceDisable(goods)) {
        showGuide(kOnlySMSGuide, nullptr, nullptr);
      } else {
        showPayLayer(goods, needConfirm, useFirstPayType, tag);
      }
      return;
    default:
      return;
  }
}

void KyScene::quickCharge(std::int64_t shortfall, KyGuideType) {
  offerForShortfall(*this, shortfall, kQuickChargeOffer, kNoGoodsGuide);
}

void KyScene::showBuyLayer(GoodsData* goods) {
  KyBuyLayer* layer = KyBuyLayer::create(goods);
  if (!layer) {
    engine::log("Warning: KyScene::showBuyLayer: goods %d have no confirmation",
                goods ? goods->getItemID() : 0);
    return;
  }
  layer->setDelegate(this);
  addChild(layer, kPopupZOrder);
}

void KyScene::showPayLayer(GoodsData* goods, bool needConfirm, bool useFirstPayType,
                           KyGuideType tag) {
  KyPayLayer* layer = KyPayLayer::create(goods, needConfirm, useFirstPayType, tag);
  if (!layer) return;
  layer->setDelegate(this);
  addChild(layer, kPopupZOrder);
}

bool KyScene::checkAloneGoldIsEnought(bool offer, bool grantFree) {
  AloneDataManager* alone = AloneDataManager::sharedManager();
  PlayerData* player = alone->getAPlayer();
  if (player && player->getGold() > 0) return true;

  SettingDataManager* settings = SettingDataManager::sharedManager();
  std::int64_t autoAdd = settings->aloneAutoAdd();
  if (autoAdd >= 1 && autoAdd <= kMaxAloneAutoAdd) {
    alone->addGold(autoAdd);
    return true;
  }

  long remain = settings->getAloneGoldRemainTime();
  int amount = settings->aloneGold();
  if (remain <= 0) {
    if (!grantFree) return true;
    showGuide(kAloneFreeGoldGuide,
              engine::Array::createWithObjects({engine::String::createWithFormat("%d", amount)}),
              nullptr);
    alone->addGold(amount);
    alone->setAGold(amount);
    settings->didGetAloneGold();
    return false;
  }
  if (!offer) return false;

  engine::String* waiting = engine::String::create(waitingTimeText(remain));
  engine::String* gold = engine::String::createWithFormat("%d", amount);
  if (GoodsData* goods = store()->goodsForAloneSeat()) {
    engine::Array* values = engine::Array::createWithObjects(
        {engine::String::createWithFormat("%.2f元", static_cast<double>(goods->getRMB())),
         goods->getUITitle(), waiting, gold});
    showOffer(*this, kAloneGoldOffer, goods, values, "购   买");
  } else {
    showGuide(kAloneGoldWaitGuide, engine::Array::createWithObjects({waiting, gold}), nullptr);
  }
  return false;
}

// ------------------------------------------------------------ order poll

void KyScene::requestOrderStatus(float) {
  engine::Array* orders = store()->getOrderList();
  if (!orders || orders->count() == 0) return;
  if (auto* first = engine::as<engine::String>(orders->objectAtIndex(0))) {
    store()->requsetOrderStatus(first->getCString());
  }
}

// ------------------------------------------------------------ dialogs

void KyScene::buyLayerDidSelectedConfirm(KyBuyLayer* layer) {
  if (!layer) return;
  GoodsData* goods = layer->getData();
  if (goods && goods->getItemID() != 0) {
    store()->STStoreBuyGoodsConfirm(goods, KyPayType{});
    store()->requestBuyGoods(goods->getItemID(), cString(goods->getUITitle()));
  }
  layer->removeFromParent();
}

void KyScene::buyLayerDidSelectedCancel(KyBuyLayer* layer) {
  if (layer) layer->removeFromParent();
  postRefreshView();
}

void KyScene::payLayerDidSelectedWithPayType(KyPayLayer* layer, KyPayType type) {
  // The prepaid card has a form of its own instead of the waiting layer.
  if (type != kPayTypePrepaidCard) showWaitingLayer();
  if (layer) layer->removeFromParent();
}

void KyScene::payLayerDidCancel(KyPayLayer* layer) {
  engine::UserDefault* defaults = engine::UserDefault::getInstance();
  if (defaults->getBoolForKey(kFirstTimeCloseChargeKey, true)) {
    defaults->setBoolForKey(kFirstTimeCloseChargeKey, false);
  }
  if (!layer) return;
  GoodsData* goods = layer->getData();
  if (goods && goods->getType() == kItemTypeDialectPack) postRefreshView();
  layer->removeFromParent();
}

// ------------------------------------------------------------ handlers

void KyScene::handleExchangeVoucher(engine::Ref* object) {
  hideLoading();
  auto* itemID = engine::as<engine::String>(object);
  GoodsData* goods = itemID ? store()->goodsDataWithID(itemID->intValue()) : nullptr;
  if (goods) {
    showGuide(kExchangedVoucherGuide, engine::Array::createWithObjects({goods->getUITitle()}),
              nullptr);
  }
}

void KyScene::handleOrderSuccess(engine::Ref* object) {
  hideWaitingLayer();
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  std::string desc = descText(engine::as<engine::Array>(reply->objectForKey("desc")));
  std::optional<std::string> orderId = textOf(reply, "order_id");
  if (hasOrders() && orderId) removeOrderFromOrderList(*orderId);
  std::string goodsName = textOf(reply, "goodsName").value_or("东西");
  std::optional<std::string> gid = textOf(reply, "gid");
  std::int64_t type = integerOf(textOf(reply, "type"));
  if (type == kItemTypeDialectPack) {
    store()->removeLanguageOrderWithID(static_cast<int>(integerOf(gid)));
    postRefreshView();
  }
  std::string gifts = giftList(engine::as<engine::Array>(reply->objectForKey("gifts")));
  std::optional<std::string> goodsPrice = textOf(reply, "goodsPrice");
  if (goodsPrice && gid && bridge()) {
    int price = static_cast<int>(integerOf(goodsPrice));
    std::string label = *gid + "_" + goodsName;
    bridge()->pay(price, label.c_str(), 1, price * 10000.0, store()->getSTPayType());
    if (type == 11 || type == 12 || type == 14) {
      bridge()->onEvent("hall_pack_ok", label.c_str());
    } else if (GoodsData* goods = store()->goodsDataWithID(static_cast<int>(integerOf(gid)))) {
      if (store()->getChargeType() == kChargeTypeStore) store()->STStoreBuyGoodsSuccess(goods);
      if (store()->getChargeType() == kChargeTypeQuickCharge) {
        store()->STQuickChargeSuccess(goods, kQuickChargeOffer);
      }
    }
  }
  resetChargeState();

  engine::String* name = engine::String::create(goodsName);
  engine::String* more = engine::String::create(desc.empty() ? "" : "\n" + desc);
  if (!gifts.empty()) {
    showGuide(kOrderWithGiftsGuide,
              engine::Array::createWithObjects({name, engine::String::create(gifts), more}),
              nullptr);
  } else {
    showGuide(kOrderDoneGuide, engine::Array::createWithObjects({name, more}), nullptr);
  }
  UserDataManager* user = UserDataManager::sharedManager();
  user->requestProfile(nullptr);
  if (std::string(backgroundMusic) == kTableMusic) user->requestPlayerInfoWithUserID(nullptr);
}

void KyScene::handleOrderStatusSuccess(engine::Ref* object) {
  hideWaitingLayer();
  auto* itemID = engine::as<engine::String>(object);
  GoodsData* goods = itemID ? store()->goodsDataWithID(itemID->intValue()) : nullptr;
  if (goods && goods->getType() == kItemTypeAloneGold) {
    ItemData* item = goods->getItemData();
    AloneDataManager::sharedManager()->addGold(item ? item->getGainAloneGold()
                                                    : kAloneGoldWithoutItem);
    showGuide(kOrderDoneGuide, engine::Array::createWithObjects({goods->getUITitle()}), nullptr);
  } else {
    showGuide(kOrderPaidGuide, nullptr, nullptr);
  }
}

void KyScene::handleGetRelief(engine::Ref* object) {
  hideLoading();
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  UserDataManager* user = UserDataManager::sharedManager();
  if (integerOf(textOf(reply, "code")) == 200) {
    user->setIsGetAllRelief(false);
    engine::Array* values = engine::Array::createWithObjects(
        {engine::String::createWithFormat("%d",
                                          static_cast<int>(integerOf(textOf(reply, "times")))),
         engine::String::createWithFormat("%" PRId64, integerOf(textOf(reply, "gold")))});
    showGuide(kReliefGrantedGuide, values, nullptr);
    return;
  }
  user->setIsGetAllRelief(true);
  offerForShortfall(*this, 0, kNoReliefOffer, kNoReliefGuide);
}

void KyScene::handlePlayerGoldNoEnough(engine::Ref*) {
  hideLoading();
  offerForShortfall(*this, 0, kPlayerGoldOffer, kPlayerGoldGuide);
}

void KyScene::handleCompetitionGoldNoEnough(engine::Ref*) {
  hideLoading();
  offerForShortfall(*this, 0, kCompetitionGoldOffer, kCompetitionGoldGuide);
}

void KyScene::handleChargeNotExists(engine::Ref* object) {
  hideWaitingLayer();
  resetChargeState();
  // Not known to the back office yet: the other pending orders go first.
  std::optional<std::string> orderId = textOf(engine::as<engine::Dictionary>(object), "order_id");
  if (hasOrders() && orderId) insertOrderToOrderListBottom(*orderId);
}

void KyScene::handleChargeHasBeen(engine::Ref* object) {
  hideWaitingLayer();
  resetChargeState();
  std::optional<std::string> orderId = textOf(engine::as<engine::Dictionary>(object), "order_id");
  if (hasOrders() && orderId) removeOrderFromOrderList(*orderId);
}

// Guide 125 with the goods of the order, or 126 without them; the order goes.
static void showOrderFailure(KyScene& scene, const std::string& orderId, engine::Array* values) {
  GoodsData* goods = store()->goodsDataWithID(StoreDataManager::goodsIDWithOrder(orderId.c_str()));
  if (goods) {
    scene.showGuide(kPaymentFailedGuide, values, goods);
  } else {
    scene.showGuide(kPaymentFailedNoGoodsGuide, values, nullptr);
  }
  removeOrderFromOrderList(orderId);
}

void KyScene::handleChargeFailed(engine::Ref* object) {
  hideWaitingLayer();
  auto* reply = engine::as<engine::Dictionary>(object);
  if (!reply) return;
  resetChargeState();
  std::optional<std::string> orderId = textOf(reply, "order_id");
  if (!hasOrders() || !orderId) return;
  std::optional<std::string> message = textOf(reply, "error_msg");
  engine::Array* values =
      message ? engine::Array::createWithObjects({format("[color=ffff6600]%s[/color]。", *message)})
              : nullptr;
  showOrderFailure(*this, *orderId, values);
}

void KyScene::handleOrderFailed(engine::Ref* object) {
  hideWaitingLayer();
  resetChargeState();
  auto* reply = engine::as<engine::Dictionary>(object);
  std::optional<std::string> gid = textOf(reply, "gid");
  if (gid) {
    if (integerOf(textOf(reply, "type")) == kItemTypeDialectPack) {
      UserDataManager::sharedManager()->requestProfile(nullptr);
      store()->removeLanguageOrderWithID(static_cast<int>(integerOf(gid)));
      postRefreshView();
    }
    std::optional<std::string> orderId = textOf(reply, "order_id");
    if (hasOrders() && orderId) {
      showOrderFailure(*this, *orderId, nullptr);
      return;
    }
  }
  showGuide(kPaymentFailedNoGoodsGuide, nullptr, nullptr);
}

void KyScene::handleOrderStatusFailed(engine::Ref* object) {
  resetChargeState();
  hideWaitingLayer();
  auto* report = engine::as<engine::Dictionary>(object);
  std::optional<std::string> message = textOf(report, "fail_ordermsg");
  engine::Array* values =
      engine::Array::createWithObjects({message ? format("[color=ffff6600]%s[/color]！", *message)
                                                : engine::String::create(kDefaultFailText)});
  std::optional<std::string> gid = textOf(report, "fail_gid");
  if (!gid) {
    // Also without a report at all: one popup, the failure with its text.
    showGuide(kPaymentFailedGuide, values, nullptr);
    return;
  }
  if (GoodsData* goods = store()->goodsDataWithID(static_cast<int>(integerOf(gid)))) {
    showGuide(kPaymentFailedGuide, values, goods);
  } else {
    showGuide(kPaymentFailedNoGoodsGuide, values, nullptr);
  }
}

void KyScene::handleDisableGetOrderStatus(engine::Ref* object) {
  auto* itemID = engine::as<engine::String>(object);
  GoodsData* goods = itemID ? store()->goodsDataWithID(itemID->intValue()) : nullptr;
  engine::String* title = goods ? goods->getUITitle() : nullptr;
  showGuide(kOrderDroppedGuide,
            engine::Array::createWithObjects({title ? title : engine::String::create("商品")}),
            nullptr);
}

void KyScene::handleVoucherChangeFailed(engine::Ref* object) {
  hideLoading();
  std::optional<std::string> message = textOf(engine::as<engine::Dictionary>(object), "error_msg");
  showGuide(
      kVoucherChangeFailedGuide,
      message ? engine::Array::createWithObjects({engine::String::create(*message)}) : nullptr,
      nullptr);
}
