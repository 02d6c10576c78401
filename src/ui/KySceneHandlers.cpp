// The scene base's shared notification handlers, its guide popups and what
// a pressed guide button does.
#include <cstdio>
#include <string>
#include <unordered_map>

#include "app/GameApplicationBridge.h"
#include "app/ShellCallRelay.h"
#include "data/AloneDataManager.h"
#include "data/GoodsData.h"
#include "data/GuideDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/RaceDataManager.h"
#include "data/StoreDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/ControlButton.h"
#include "net/PomeloManager.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyScene.h"

namespace {

AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}

using Handler = void (KyScene::*)(engine::Ref*);

struct SharedObserver {
  const char* name;
  Handler handler;
};

// One observer a name, in the handlers' slot order. handleEmptyNotify and
// handleCompetitionLeaveInvalid observe nothing; handleOnSystemNotify
// observes two names.
constexpr SharedObserver kSharedObservers[] = {
    {PomeloManager::kDidStartServer, &KyScene::handleLogin},
    {ShellCallRelay::kNetworkStatus, &KyScene::handleNetworkChange},
    {"kDidBuyGoods", &KyScene::handleBuyGoods},
    {StoreDataManager::kDidExchangeVoucher, &KyScene::handleExchangeVoucher},
    {StoreDataManager::kOrderSueccss, &KyScene::handleOrderSuccess},
    {StoreDataManager::kOrderStatusSuccess, &KyScene::handleOrderStatusSuccess},
    {UserDataManager::kDidGetRelief, &KyScene::handleGetRelief},
    {OnlineDataManager::kDidEnterSeat, &KyScene::handleEnterSeat},
    {RaceDataManager::kDidEnterRaceSeat, &KyScene::handleEnterRaceSeat},
    {RaceDataManager::kDidSignUpRace, &KyScene::handleSignUpRace},
    {AloneDataManager::kDidEnterAloneSeat, &KyScene::handleDidEnterAloneSeat},
    {PomeloManager::kDidOnSystemNofity, &KyScene::handleOnSystemNotify},
    {PomeloManager::kDidGetSystemMessage, &KyScene::handleOnSystemNotify},
    {"kDidOnFinishAchievement", &KyScene::handleOnFinishAchievement},
    {"kDidOnFinishTask", &KyScene::handleOnFinishTask},
    {PomeloManager::kDidDisconnectServer, &KyScene::handleDisconnect},
    {PomeloManager::kRequestFailed, &KyScene::handleRequestFailed},
    {PomeloManager::kRequestError, &KyScene::handleRequestError},
    {PomeloManager::kRequestSeatInvalid, &KyScene::handleSeatInvalid},
    {PomeloManager::kRequestRoomInvalid, &KyScene::handleRoomInvalid},
    {"kRequestPositionInvalid", &KyScene::handlePositionInvalid},
    {PomeloManager::kRequestHasOnlinePosition, &KyScene::handleHasOnlinePosition},
    {PomeloManager::kRequestHasRacePosition, &KyScene::handleHasRacePosition},
    {PomeloManager::kRequestPlayerGoldNoEnough, &KyScene::handlePlayerGoldNoEnough},
    {"kRequestCompetitionInvalid", &KyScene::handleCompetitionInvalid},
    {PomeloManager::kRequestCompetitionNoAllow, &KyScene::handleCompetitionNoAllow},
    {PomeloManager::kRequestCompetitionExists, &KyScene::handleCompetitionExists},
    {PomeloManager::kRequestCompetitionGoldNoEnough, &KyScene::handleCompetitionGoldNoEnough},
    {PomeloManager::kRequestCompetitionVoucherNoEnough, &KyScene::handleCompetitionVoucherNoEnough},
    {PomeloManager::kRequestPasswordError, &KyScene::handlePasswordError},
    {PomeloManager::kRequestUserInvalid, &KyScene::handleUserInvalid},
    {PomeloManager::kRequestUserNull, &KyScene::handleUserNull},
    {PomeloManager::kRequestPasswordNull, &KyScene::handlePasswordNull},
    {PomeloManager::kRequestTokenInvalid, &KyScene::handleTokenInvalid},
    {PomeloManager::kRequestTokenTimeout, &KyScene::handleTokenTimeout},
    {UserDataManager::kLoginFailed, &KyScene::handleLoginFailed},
    {UserDataManager::kConnectedFailed, &KyScene::handleConnectedFailed},
    {PomeloManager::kRequestStoreInvalid, &KyScene::handleStoreInvalid},
    {PomeloManager::kRequestGoodsIDInvalid, &KyScene::handleGoodsIDInvalid},
    {PomeloManager::kRequestGoodsNotExists, &KyScene::handleGoodsNotExists},
    {PomeloManager::kRequestPayTypeError, &KyScene::handlePayTypeError},
    {PomeloManager::kRequestStoreTypeInvalid, &KyScene::handleStoreTypeInvalid},
    {PomeloManager::kRequestTaskNotExists, &KyScene::handleTaskNotExists},
    {PomeloManager::kRequestTaskHasBeenDone, &KyScene::handleTaskHasBeenDone},
    {PomeloManager::kRequestTaskInvalid, &KyScene::handleTaskInvalid},
    {PomeloManager::kRequestTaskIDInvalid, &KyScene::handleTaskIDInvalid},
    {PomeloManager::kRequestTaskUndone, &KyScene::handleTaskUndone},
    {PomeloManager::kRequestTaskTypeError, &KyScene::handleTaskTypeError},
    {PomeloManager::kRequestHasBeenAttendance, &KyScene::handleTaskHasBeenAttendance},
    {PomeloManager::kRequestAchievementNotExists, &KyScene::handleAchievementNotExists},
    {PomeloManager::kRequestAchievementHasBeenDone, &KyScene::handleAchievementHasBeenDone},
    {PomeloManager::kRequestAchievementInvalid, &KyScene::handleAchievementInvalid},
    {PomeloManager::kRequestAchievementNotEnoughCondition,
     &KyScene::handleAchievementNotEnoughCondition},
    {PomeloManager::kRequestAchievementIDInvalid, &KyScene::handleAchievementIDInvalid},
    {PomeloManager::kRequestChargeNotExists, &KyScene::handleChargeNotExists},
    {PomeloManager::kRequestChargeHasBeen, &KyScene::handleChargeHasBeen},
    {PomeloManager::kRequestChargeFailed, &KyScene::handleChargeFailed},
    {StoreDataManager::kRequestOrderFailed, &KyScene::handleOrderFailed},
    {StoreDataManager::kOrderStatusFail, &KyScene::handleOrderStatusFailed},
    {StoreDataManager::kDisableGetOrderStatus, &KyScene::handleDisableGetOrderStatus},
    {PomeloManager::kRequestVoucherChangeFailed, &KyScene::handleVoucherChangeFailed},
    {"kFailedPurchase", &KyScene::handleFailedPurchase},
    {"kIncompleteRestore", &KyScene::handleIncompleteRestore},
    {"kFailedRestore", &KyScene::handleFailedRestore},
    {PomeloManager::kDidChangedNetworkStatus, &KyScene::handleDidChangedNetworkStatus},
};

constexpr KyGuideType kRequestFailedGuide = 110;
constexpr KyGuideType kHasOnlinePositionGuide = 111;
constexpr KyGuideType kHasRacePositionGuide = 112;
constexpr KyGuideType kCompetitionInvalidGuide = 113;
constexpr KyGuideType kCompetitionNoAllowGuide = 114;
constexpr KyGuideType kVoucherNoEnoughGuide = 115;
constexpr KyGuideType kLoginFailedGuide = 116;
constexpr KyGuideType kStoreInvalidGuide = 117;
constexpr KyGuideType kGoodsIDInvalidGuide = 118;
constexpr KyGuideType kGoodsNotExistsGuide = 119;
constexpr KyGuideType kPayTypeErrorGuide = 120;
constexpr KyGuideType kHasBeenAttendanceGuide = 121;
constexpr KyGuideType kTaskUndoneGuide = 122;
constexpr KyGuideType kAchievementConditionGuide = 124;
constexpr KyGuideType kPaymentFailedGuide = 107;
constexpr float kRaceSeatDelay = 0.1f;

bool isNetworkErrorGuide(const KyGuideLayer* layer) {
  return layer && (layer->getTag() == 108 || layer->getTag() == 109);
}

std::string textOrNone(engine::String* text) {
  return text ? text->getCString() : std::string();
}

}  // namespace

void KyScene::addSharedObservers() {
  auto* center = engine::NotificationCenter::getInstance();
  for (const SharedObserver& entry : kSharedObservers) {
    center->addObserver(this, entry.handler, entry.name);
  }
}

void KyScene::hideLoadingAndShowGuide(KyGuideType type) {
  hideLoading();
  showGuide(type, nullptr, nullptr);
}

// ------------------------------------------------------------ handlers

void KyScene::handleEmptyNotify(engine::Ref*) {}
void KyScene::handleBuyGoods(engine::Ref*) {}

void KyScene::handleEnterSeat(engine::Ref*) {
  hideLoading();
  showOnlineSeatScene(false);
}

// Nothing else may reach the scene before the tournament table shows.
void KyScene::handleEnterRaceSeat(engine::Ref*) {
  hideLoading();
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  scheduleOnce(&KyScene::showRaceSeatSceneLater, kRaceSeatDelay);
}

void KyScene::showRaceSeatSceneLater(float) {
  showRaceSeatScene(true);
}

void KyScene::handleSignUpRace(engine::Ref*) {
  hideLoading();
  showRaceWaitScene(false);
}

void KyScene::handleDidEnterAloneSeat(engine::Ref*) {
  showAloneSeatScene(true);
}
void KyScene::handleOnSystemNotify(engine::Ref*) {
  showSystemNofity();
}
void KyScene::handleOnFinishAchievement(engine::Ref*) {}
void KyScene::handleOnFinishTask(engine::Ref*) {}

void KyScene::handleRequestFailed(engine::Ref*) {
  hideLoadingAndShowGuide(kRequestFailedGuide);
}

void KyScene::handleRequestError(engine::Ref* object) {
  hideLoading();
  if (engine::as<engine::Dictionary>(object)) showSystemNofity();
}

void KyScene::handleSeatInvalid(engine::Ref*) {
  hideLoading();
  showOnlineScene(true);
}
void KyScene::handleRoomInvalid(engine::Ref*) {
  hideLoading();
  showOnlineScene(true);
}
void KyScene::handlePositionInvalid(engine::Ref*) {
  hideLoading();
  showOnlineScene(true);
}

void KyScene::handleHasOnlinePosition(engine::Ref*) {
  hideLoadingAndShowGuide(kHasOnlinePositionGuide);
}
void KyScene::handleHasRacePosition(engine::Ref*) {
  hideLoadingAndShowGuide(kHasRacePositionGuide);
}
void KyScene::handleCompetitionInvalid(engine::Ref*) {
  hideLoadingAndShowGuide(kCompetitionInvalidGuide);
}
void KyScene::handleCompetitionNoAllow(engine::Ref*) {
  hideLoadingAndShowGuide(kCompetitionNoAllowGuide);
}
void KyScene::handleCompetitionExists(engine::Ref*) {
  hideLoadingAndShowGuide(kHasRacePositionGuide);
}

void KyScene::handleCompetitionLeaveInvalid(engine::Ref*) {
  hideLoading();
  showAlertView("退出失败", "比赛不允许退出");
}

void KyScene::handleCompetitionVoucherNoEnough(engine::Ref*) {
  hideLoadingAndShowGuide(kVoucherNoEnoughGuide);
}

void KyScene::handlePasswordError(engine::Ref*) {
  hideLoadingAndShowGuide(kLoginFailedGuide);
}
void KyScene::handleUserInvalid(engine::Ref*) {
  hideLoadingAndShowGuide(kLoginFailedGuide);
}
void KyScene::handleUserNull(engine::Ref*) {
  hideLoadingAndShowGuide(kLoginFailedGuide);
}
void KyScene::handlePasswordNull(engine::Ref*) {
  hideLoadingAndShowGuide(kLoginFailedGuide);
}
void KyScene::handleLoginFailed(engine::Ref*) {
  hideLoadingAndShowGuide(kLoginFailedGuide);
}

void KyScene::handleTokenInvalid(engine::Ref*) {
  hideLoading();
  UserDataManager::sharedManager()->quickLogin();
}
void KyScene::handleTokenTimeout(engine::Ref*) {
  hideLoading();
  UserDataManager::sharedManager()->quickLogin();
}

void KyScene::handleStoreInvalid(engine::Ref*) {
  hideLoading();
  if (std::string(sceneName) == "StoreScene") showGuide(kStoreInvalidGuide, nullptr, nullptr);
}

void KyScene::handleGoodsIDInvalid(engine::Ref*) {
  hideLoadingAndShowGuide(kGoodsIDInvalidGuide);
}
void KyScene::handleGoodsNotExists(engine::Ref*) {
  hideLoadingAndShowGuide(kGoodsNotExistsGuide);
}
void KyScene::handlePayTypeError(engine::Ref*) {
  hideLoadingAndShowGuide(kPayTypeErrorGuide);
}
void KyScene::handleStoreTypeInvalid(engine::Ref*) {
  hideLoading();
}
void KyScene::handleTaskNotExists(engine::Ref*) {
  hideLoading();
}
void KyScene::handleTaskHasBeenDone(engine::Ref*) {
  hideLoading();
}
void KyScene::handleTaskInvalid(engine::Ref*) {
  hideLoading();
}
void KyScene::handleTaskIDInvalid(engine::Ref*) {
  hideLoading();
}
void KyScene::handleTaskUndone(engine::Ref*) {
  hideLoadingAndShowGuide(kTaskUndoneGuide);
}
void KyScene::handleTaskTypeError(engine::Ref*) {
  hideLoading();
}
void KyScene::handleTaskHasBeenAttendance(engine::Ref*) {
  hideLoadingAndShowGuide(kHasBeenAttendanceGuide);
}
void KyScene::handleAchievementNotExists(engine::Ref*) {
  hideLoading();
}
void KyScene::handleAchievementHasBeenDone(engine::Ref*) {
  hideLoading();
}
void KyScene::handleAchievementInvalid(engine::Ref*) {
  hideLoading();
}
void KyScene::handleAchievementNotEnoughCondition(engine::Ref*) {
  hideLoadingAndShowGuide(kAchievementConditionGuide);
}
void KyScene::handleAchievementIDInvalid(engine::Ref*) {
  hideLoading();
}
void KyScene::handleFailedPurchase(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleIncompleteRestore(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleFailedRestore(engine::Ref*) {
  hideWaitingLayer();
}
void KyScene::handleDidChangedNetworkStatus(engine::Ref*) {}

// ------------------------------------------------------------ guides

KyGuideLayer* KyScene::showGuide(const char* portrait, const char* message, bool needCancel,
                                 const char* button1, const char* button2, KyGuideType type,
                                 engine::Ref* object, bool needService) {
  KyGuideLayer* guide =
      KyGuideLayer::create(portrait, message, needCancel, button1, button2, needService);
  if (!guide) return nullptr;
  guide->setTag(type);
  guide->setUserObject(object);
  guide->setDelegate(this);
  addChild(guide, kPopupZOrder);
  if (bridge() && StoreDataManager::IsQuickChargeWithTag(type)) {
    reportQuickChargeClick(type, engine::as<GoodsData>(object));
  }
  return guide;
}

// "quickcharge_click" with the guide's name, and the goods with their price
// when the popup offers goods with a title.
void KyScene::reportQuickChargeClick(KyGuideType type, GoodsData* goods) {
  const std::string name = StoreDataManager::GuideNameWithTag(type);
  char label[256];
  if (goods && goods->getUITitle()) {
    std::snprintf(label, sizeof label, "%s_%s_¥%.2f", name.c_str(),
                  goods->getUITitle()->getCString(), static_cast<double>(goods->getRMB()));
  } else {
    std::snprintf(label, sizeof label, "%s_未知物品", name.c_str());
  }
  bridge()->onEvent("quickcharge_click", label);
}

KyGuideLayer* KyScene::showGuide(KyGuideType type, engine::Array* values, engine::Ref* object) {
  return showGuide(GuideDataManager::sharedManager()->guideDataWithID(type), values, object);
}

KyGuideLayer* KyScene::showGuide(KyGuideType type, bool needCancel, const char* button1,
                                 const char* button2, engine::Array* values, engine::Ref* object) {
  return showGuide(GuideDataManager::sharedManager()->guideDataWithID(type), needCancel, button1,
                   button2, values, object);
}

KyGuideLayer* KyScene::showGuide(GuideData* guide, engine::Array* values, engine::Ref* object) {
  if (!guide) return nullptr;
  engine::String* message = guide->messageWithDataList(values);
  if (!message) return nullptr;
  const std::string portrait =
      guide->getMM() ? guide->getMM()->getCString() : KyGuideLayer::kDefaultPortrait;
  const std::string button1 = textOrNone(guide->getBTN1());
  const std::string button2 = textOrNone(guide->getBTN2());
  return showGuide(portrait.c_str(), message->getCString(), guide->getNeedCancel(),
                   guide->getBTN1() ? button1.c_str() : nullptr,
                   guide->getBTN2() ? button2.c_str() : nullptr, guide->getID(), object,
                   guide->getNeedService());
}

// The given buttons and close flag are written into the catalogue's record
// and stay there for later popups of the same guide.
KyGuideLayer* KyScene::showGuide(GuideData* guide, bool needCancel, const char* button1,
                                 const char* button2, engine::Array* values, engine::Ref* object) {
  if (!guide) return nullptr;
  if (button1) guide->setBTN1(engine::String::create(button1));
  if (button2) guide->setBTN2(engine::String::create(button2));
  guide->setNeedCancel(needCancel);
  return showGuide(guide, values, object);
}

// ------------------------------------------------------------ guide buttons

void KyScene::guideCancelOnClick(KyGuideLayer* guide) {
  if (!guide) return;
  if (guide->getUserObject()) {
    StoreDataManager::sharedManager()->STQuickChargeCancel(goodsOf(guide), guide->getTag());
  }
  if (isNetworkErrorGuide(guide)) setNetErrorLayer(nullptr);
  guide->removeFromParent();
}

void KyScene::guideServiceOnClicked(KyGuideLayer* guide) {
  showCallServiceAlert();
  if (guide) guide->removeFromParent();
}

void KyScene::guideButtonOnClicked(KyGuideLayer* guide, engine::Ref* sender) {
  // The popup may be the last holder of itself and of its goods.
  engine::RefPtr<KyGuideLayer> keep(guide);
  if (isNetworkErrorGuide(guide)) setNetErrorLayer(nullptr);
  if (auto* button = engine::as<engine::ControlButton>(sender)) {
    runGuideCommand(button->getTitleForState(engine::ControlState::kNormal), guide);
  }
  if (guide) guide->removeFromParent();
}

// The titles are commands, compared exactly (inner and outer blanks
// included); any other title only closes the popup.
void KyScene::runGuideCommand(const std::string& title, KyGuideLayer* guide) {
  using Command = void (KyScene::*)(KyGuideLayer*);
  static const std::unordered_map<std::string, Command> commands = {
      {"重新登录", &KyScene::guideLogInAgain},
      {"重新连接", &KyScene::guideConnectAgain},
      {" 取   消 ", &KyScene::guideCancelCharge},
      {"购   买", &KyScene::guideBuy},
      {" 确   认 ", &KyScene::guideBuy},
      {"充   值", &KyScene::guideBuy},
      {"返回首页", &KyScene::guideGoHome},
      {"进入牌局", &KyScene::guideQuickStart},
      {"快速联机", &KyScene::guideQuickStart},
      {"挑战联机", &KyScene::guideQuickStart},
      {"去开宝箱", &KyScene::guideQuickStart},
      {"进入比赛", &KyScene::guideEnterRace},
      {"重新获取", &KyScene::guideReloadGoods},
      {"快速比赛", &KyScene::guideQuickSignUpRace},
      {"挑战比赛", &KyScene::guideQuickSignUpRace},
      {"挑战更高", &KyScene::guideQuickStartHigher},
      {"挑战单机", &KyScene::guideQuickStartAlone},
      {"切换账户", &KyScene::guideSwitchAccount},
      {"登   录", &KyScene::guideLogIn},
      {"换种方式", &KyScene::guideOtherPayment},
  };
  auto found = commands.find(title);
  if (found != commands.end()) (this->*found->second)(guide);
}

GoodsData* KyScene::goodsOf(KyGuideLayer* guide) {
  return guide ? engine::as<GoodsData>(guide->getUserObject()) : nullptr;
}

void KyScene::guideLogInAgain(KyGuideLayer*) {
  if (!isInLobby()) {
    showHallScene(true);
    return;
  }
  showLoading(visibleCentre(), true, "正在重新登录...");
  UserDataManager::sharedManager()->quickLogin();
}

void KyScene::guideConnectAgain(KyGuideLayer*) {
  if (!isInLobby()) {
    showHallScene(true);
  } else {
    loginAgainWithLoading("正在重新连接...");
  }
  if (bridge()) bridge()->onEvent("guide_tryagain");
}

void KyScene::guideLogIn(KyGuideLayer*) {
  if (!isInLobby()) {
    showHallScene(true);
    return;
  }
  loginAgainWithLoading("正在登录...");
}

void KyScene::guideCancelCharge(KyGuideLayer* guide) {
  StoreDataManager::sharedManager()->STQuickChargeCancel(goodsOf(guide),
                                                         guide ? guide->getTag() : 0);
}

// A buy button pays for the popup's goods by SMS where the store allows
// it, else through the payment dialog; without goods, or when no payment
// starts, guide 107 says so.
void KyScene::guideBuy(KyGuideLayer* guide) {
  GoodsData* goods = goodsOf(guide);
  const KyGuideType tag = guide ? guide->getTag() : 0;
  if (!goods) {
    showGuide(kPaymentFailedGuide, nullptr, nullptr);
    return;
  }
  StoreDataManager* store = StoreDataManager::sharedManager();
  if (!store->getEnableUserSMS()) {
    buyGoods(goods, false, true, tag);
    return;
  }
  showWaitingLayer();
  if (!store->pay(goods, kPayTypeSMS, tag)) {
    hideWaitingLayer();
    showGuide(kPaymentFailedGuide, nullptr, nullptr);
  }
}

void KyScene::guideGoHome(KyGuideLayer*) {
  showHallScene(true);
}

void KyScene::guideQuickStart(KyGuideLayer*) {
  showQuickStart("正在快速进入联机...", nullptr);
}

void KyScene::guideEnterRace(KyGuideLayer*) {
  RaceDataManager::sharedManager()->reset();
  showRaceWaitScene(false);
}

void KyScene::guideReloadGoods(KyGuideLayer*) {
  StoreDataManager::sharedManager()->requestGoodsConfig();
}

void KyScene::guideQuickSignUpRace(KyGuideLayer*) {
  showQuickSignUpRace("正在快速报名比赛...", nullptr);
}

void KyScene::guideQuickStartHigher(KyGuideLayer*) {
  showQuickStart("正在匹配更高场...", nullptr);
}

void KyScene::guideQuickStartAlone(KyGuideLayer*) {
  showQuickStartAlone(nullptr);
  if (bridge()) {
    const std::string label =
        std::string(DataManager::APNName()) + "_" + DataManager::OperatorName();
    bridge()->onEvent("guide_quickgame", label.c_str());
  }
}

void KyScene::guideSwitchAccount(KyGuideLayer*) {
  showLoginLayer();
}

void KyScene::guideOtherPayment(KyGuideLayer* guide) {
  if (GoodsData* goods = goodsOf(guide)) showPayLayer(goods, false, false, guide->getTag());
}
