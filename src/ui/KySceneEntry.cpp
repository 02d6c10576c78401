// The scene base's life cycle, keys, timers, loading and waiting layers,
// small popups and the reconnect policy.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "app/AppMiddleLayer.h"
#include "app/DeploymentSettings.h"
#include "app/GameApplicationBridge.h"
#include "data/AchievementDataManager.h"
#include "data/GuideDataManager.h"
#include "data/HallDataManager.h"
#include "data/ItemDataManager.h"
#include "data/LoadingDataManager.h"
#include "data/MessageData.h"
#include "data/MessageDataManager.h"
#include "data/RankingDataManager.h"
#include "data/RoomDataManager.h"
#include "data/SettingDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/TreatureDataManager.h"
#include "data/UserDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/FileUtils.h"
#include "engine/core/NotificationCenter.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/SceneStack.h"
#include "game/SeatDataManager.h"
#include "net/PomeloManager.h"
#include "ui/KyAlertView.h"
#include "ui/KyClickSound.h"
#include "ui/KyGuideLayer.h"
#include "ui/KyLoginLayer.h"
#include "ui/KyScene.h"
#include "ui/KySystemMessageCell.h"
#include "ui/KySystemMessageLayer.h"
#include "ui/KySystemNotifyLayer.h"
#include "ui/SimpleLoadingLayer.h"

namespace {

AppMiddleLayer* bridge() {
  return GameApplicationBridge::appMiddleLayer;
}

// The back-key window: a press within the first 0.05 s is dropped, a second
// press after it opens the exit alert, and none by 0.1 s means back.
constexpr double kBackDebounce = 0.05;
constexpr double kBackWindow = 0.1;
constexpr float kLoadingTick = 3.0f;
constexpr float kOrderPollInterval = 5.0f;
constexpr float kOrderPollDelay = 2.0f;
constexpr float kNoticeDelay = 3.0f;
constexpr float kNoticeMaxWidth = 600;
constexpr float kNoticeMargin = 140;
// Guide popups are the shared network-error guide without and with the
// single-player way out.
constexpr KyGuideType kNetworkErrorGuide = 109;
constexpr KyGuideType kNetworkErrorGuideWithAlone = 108;
constexpr std::int64_t kDefaultTomorrowGold = 1000;
constexpr const char* kShareFile = "screen001.png";
constexpr KyGuideType kShareFailedGuide = 11;

std::string textOf(engine::String* text) {
  return text ? text->getCString() : std::string();
}

std::string networkLabel(const char* prefix, const char* sceneName) {
  return std::string(prefix) + DataManager::APNName() + "_" + DataManager::OperatorName() + "_" +
         sceneName;
}

}  // namespace

// ------------------------------------------------------------ life cycle

void KyScene::onEnter() {
  engine::Scene::onEnter();
  if (sceneName && *sceneName && bridge()) bridge()->onEnter(sceneName);
  addSharedObservers();
  replayLaunchRecord();
  noteFirstEntry();
  scheduleOnce(&KyScene::showSystemNofityOnce, kNoticeDelay);
}

// The record a screen left for this one: a failure is handled here as if
// it had just happened, a notice without a key is shown as an alert.
void KyScene::replayLaunchRecord() {
  LoadingData* record = LoadingDataManager::sharedManager()->getData();
  if (!record) return;
  const std::string key = textOf(record->getErrorKey());
  if (key == PomeloManager::kDidDisconnectServer) {
    PomeloManager::DisconnectCount = 2;
    handleDisconnect(nullptr);
  } else if (!key.empty()) {
    engine::NotificationCenter::getInstance()->postNotification(key);
  } else {
    showAlertView(textOf(record->getTipsTitle()).c_str(), textOf(record->getTipsMsg()).c_str());
  }
}

void KyScene::noteFirstEntry() {
  if (s_startTime == 0) s_startTime = wallClockMilliseconds();
  if (s_gold != -1) return;
  if (PlayerData* player = UserDataManager::sharedManager()->getData()) s_gold = player->getGold();
}

void KyScene::onEnterTransitionDidFinish() {
  engine::Scene::onEnterTransitionDidFinish();
  LoadingDataManager::sharedManager()->setData(nullptr);
  auto* audio = engine::AudioEngine::getInstance();
  if (backgroundMusic && *backgroundMusic) {
    audio->playBackgroundMusic(backgroundMusic, true);
  } else {
    audio->stopBackgroundMusic();
  }
  schedule(&KyScene::updateLoadingTimer, kLoadingTick);
  schedule(&KyScene::requestOrderStatus, kOrderPollInterval, engine::Scheduler::kRepeatForever,
           kOrderPollDelay);
  engine::KeypadDispatcher::getInstance().addDelegate(this);
  schedule(&KyScene::updateBackOnClick, 0);
}

// From here on the scene hears nothing: the next screen takes over.
void KyScene::onExitTransitionDidStart() {
  unschedule(&KyScene::updateBackOnClick);
  engine::NotificationCenter::getInstance()->removeAllObservers(this);
  unscheduleAllSelectors();
  engine::KeypadDispatcher::getInstance().removeDelegate(this);
  engine::Scene::onExitTransitionDidStart();
}

void KyScene::onExit() {
  if (sceneName && *sceneName && bridge()) bridge()->onExit(sceneName);
  engine::Scene::onExit();
}

void KyScene::loadConfig() {
  SettingDataManager::sharedManager()->reloadConfig();
  ItemDataManager::sharedManager()->reloadConfig();
  RankingDataManager::sharedManager()->reloadConfig();
  RoomDataManager::sharedManager()->reloadConfig();
  HallDataManager::sharedManager()->reloadConfig();
  StoreDataManager::sharedManager()->reloadConfig();
  AchievementDataManager::sharedManager()->reloadConfig();
  TaskDataManager::sharedManager()->reloadConfig();
  TreatureDataManager::sharedManager()->reloadConfig();
  GuideDataManager::sharedManager()->reloadConfig();
}

// ------------------------------------------------------------ keys

void KyScene::keyBackClicked() {
  if (waitingShown || getExitAlert()) return;
  backPressed = 1.0f;
}

void KyScene::keyMenuClicked() {
  if (waitingShown) return;
  showMenu();
}

void KyScene::updateBackOnClick(float dt) {
  if (backCount == 0) {
    if (backPressed != 0) {
      backCount = 1;
      backTime = 0;
      backPressed = 0;
    }
    return;
  }
  backTime += dt;
  if (static_cast<double>(backTime) <= kBackDebounce) {
    backPressed = 0;
    return;
  }
  if (backPressed != 0) {
    backCount += 1;
    backPressed = 0;
    KyClickSound::play();
  }
  if (backCount == 2) {
    backCount = 0;
    backTime = 0;
    showExitAlertView();
  } else if (static_cast<double>(backTime) > kBackWindow) {
    backCount = 0;
    backTime = 0;
    backOnClick();
  } else {
    backPressed = 0;
  }
}

// ------------------------------------------------------------ loading layer

void KyScene::showLoading(const engine::Vec2& at, bool modal, const char* text) {
  loadingTime = 0;
  if (loadingShown && getLoadingLayer()) {
    getLoadingLayer()->setLabelString(text);
    return;
  }
  if (getLoadingLayer()) hideLoading();
  SimpleLoadingLayer* layer = SimpleLoadingLayer::create(modal, text);
  if (!layer) {
    engine::log("Warning: KyScene::showLoading: the loading layer could not be made");
    return;
  }
  loadingShown = true;
  layer->setPosition(at);
  setLoadingLayer(layer);
  addChild(layer, kPopupZOrder);
}

void KyScene::hideLoading() {
  loadingShown = false;
  loadingTime = 0;
  SimpleLoadingLayer* layer = getLoadingLayer();
  if (!layer) return;
  layer->stopAllActions();
  layer->removeFromParent();
  setLoadingLayer(nullptr);
}

// A wait that lasts past the time-out is taken for a dead connection.
void KyScene::updateLoadingTimer(float dt) {
  if (!loadingShown) return;
  loadingTime += dt;
  if (loadingTime <= kLoadingTimeout) return;
  loadingTime = 0;
  hideLoading();
  PomeloManager::ExitManager(true);
}

// ------------------------------------------------------------ waiting layer

void KyScene::showWaitingLayer() {
  waitingShown = true;
  if (!getWaitingLayer()) setWaitingLayer(KyGuideLayer::create());
  KyGuideLayer* layer = getWaitingLayer();
  if (layer && !layer->getParent()) addChild(layer, kPopupZOrder);
}

void KyScene::hideWaitingLayer() {
  waitingShown = false;
  KyGuideLayer* layer = getWaitingLayer();
  if (!layer) return;
  layer->removeFromParent();
  setWaitingLayer(nullptr);
}

// ------------------------------------------------------------ notices

void KyScene::showSystemNofityOnce(float) {
  showSystemNofity();
}

void KyScene::showSystemNofity() {
  unschedule(&KyScene::showSystemNofityOnce);
  if (std::string(sceneName) == "LoadingScene") return;
  if (!getSystemNotify()) {
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    KySystemNotifyLayer* banner =
        KySystemNotifyLayer::create(std::min(visibleWidth - kNoticeMargin, kNoticeMaxWidth));
    if (!banner) return;
    setSystemNotify(banner);
    addChild(banner, kAlertZOrder);
  }
  getSystemNotify()->showOne();
}

// The message centre dialog is not part of the game yet; nothing opens.
void KyScene::showMessages(bool /*animated*/) {
  if (getMessageLayer()) return;
  KySystemMessageLayer* layer = KySystemMessageLayer::create();
  if (!layer) return;
  layer->setDelegate(this);
  setMessageLayer(layer);
  addChild(layer, kPopupZOrder);
}

void KyScene::systemMessageLayerDidClickClose(KySystemMessageLayer* layer) {
  MessageDataManager::sharedManager()->didReadAllMessage();
  setMessageLayer(nullptr);
  if (layer) layer->removeFromParent();
}

// A row's button starts the message's action; the click is reported as
// "<id>_<button name>".
void KyScene::systemMessageLayerDidClickCellBTN(KySystemMessageLayer* /*layer*/,
                                                KySystemMessageCell* cell) {
  MessageData* message = cell ? cell->getData() : nullptr;
  if (!message) return;
  actionWithType(message->getActionType(), message->getBTNData());
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) {
    const std::string label = textOf(message->getID()) + "_" + textOf(message->getBTNName());
    bridge->onEvent("msg_click", label.c_str());
  }
}

// ------------------------------------------------------------ alerts

void KyScene::showAlertView(const char* title, const char* message) {
  hideLoading();
  KyAlertView* alert =
      KyAlertView::create(title && *title ? title : " ", message && *message ? message : " ", true,
                          nullptr, nullptr, nullptr, nullptr, {0, 0});
  if (!alert) return;
  alert->setPosition(visibleCentre());
  addChild(alert, kAlertZOrder);
}

void KyScene::alertViewDidCancel(KyAlertView* view) {
  if (view) view->removeFromParent();
}

void KyScene::alertViewDidClickedButton(KyAlertView* view, engine::ControlButton* button) {
  if (view && view == getExitAlert()) setExitAlert(nullptr);
  const std::string title = button ? button->getTitleForState(engine::ControlState::kNormal) : "";
  if (title == "要走了") {
    engine::Director::getInstance()->end();
    return;
  }
  if (title == "拨打电话") {
    button->setEnabled(false);
    if (bridge()) bridge()->callService();
    return;
  }
  if (view) view->removeFromParent();
}

void KyScene::showExitAlertView() {
  if (getExitAlert()) return;
  KyAlertView* alert =
      KyAlertView::create("主人要走了吗？", exitAlertMessage().c_str(), false, "要走了",
                          "match_bt_07.png", "再玩会", "match_bt_05.png", {0, 0});
  if (!alert) return;
  alert->setPosition(visibleCentre());
  alert->setDelegate(this);
  setExitAlert(alert);
  addChild(alert, kAlertZOrder);
}

// Play time and gold won or lost since the first screen of the process.
// The clock is 64-bit milliseconds; before any scene noted the gold
// (s_gold still -1) the change is shown as 0.
std::string KyScene::exitAlertMessage() const {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  if (!player) return "您确定退出游戏吗？";
  const std::int64_t minutes = (wallClockMilliseconds() - s_startTime) / 60000 + 1;
  const std::int64_t change = s_gold == -1 ? 0 : player->getGold() - s_gold;
  // The sign-in day is today's (the calendar marks it); tomorrow's gold is
  // the day after it, unknown before the sign-in state has come.
  const int today = TaskDataManager::DailyAttendanceDay;
  DailyAttendanceData* next =
      today > 0 ? TaskDataManager::sharedManager()->dailyAttendanceDataWithDay(today + 1) : nullptr;
  const std::int64_t tomorrow = next ? next->getGold() : kDefaultTomorrowGold;
  const char* format =
      change > 0
          ? "您本次玩耍了[color=ffffee00]%" PRId64
            "[/color]分钟\n金币变化：[color=ffffee00]+%" PRId64
            "[/color]金币\n\n[color=ffaaee00]明日登录即可获得[/color][color=ffff6600]%" PRId64
            "金币[/color]"
          : "您本次玩耍了[color=ffffee00]%" PRId64
            "[/color]分钟\n金币变化：[color=ffffee00]%" PRId64
            "[/color]金币\n\n[color=ffaaee00]明日登录即可获得[/color][color=ffff6600]%" PRId64
            "金币[/color]";
  char message[512];
  std::snprintf(message, sizeof message, format, minutes, change, tomorrow);
  return message;
}

void KyScene::showCallServiceAlert() {
  std::string number = bridge() ? bridge()->getServiceCall() : std::string();
  if (number.empty()) number = DeploymentSettings::shared().serviceNumber;
  const std::string version = bridge() ? bridge()->version() : std::string();
  const std::string& userID = UserDataManager::sharedManager()->getUserID();
  char message[512];
  if (userID.empty()) {
    std::snprintf(message, sizeof message,
                  "          您的账号：未登录\n          当前版本：%s\n\n是否拨打客服电话:%s",
                  version.c_str(), number.c_str());
  } else {
    std::snprintf(message, sizeof message,
                  "          您的账号：%s\n          当前版本：%s\n\n是否拨打客服电话:%s",
                  userID.c_str(), version.c_str(), number.c_str());
  }
  KyAlertView* alert = KyAlertView::create("联系客服", message, false, "取   消", "match_bt_07.png",
                                           "拨打电话", "match_bt_07.png", {0, 0});
  if (!alert) return;
  if (alert->getDetail()) alert->getDetail()->setHorizontalAlignment(engine::TextHAlignment::kLeft);
  alert->setPosition(visibleCentre());
  alert->setDelegate(this);
  addChild(alert, kAlertZOrder);
}

// ------------------------------------------------------------ login dialog

void KyScene::showLoginLayer() {
  if (getLoginLayer()) return;
  KyLoginLayer* layer = KyLoginLayer::create();
  if (!layer) return;
  layer->setLoginDelegate(this);
  setLoginLayer(layer);
  addChild(layer, kPopupZOrder);
}

void KyScene::loginLayerOnClickClose(KyLoginLayer* layer) {
  if (getLoginLayer()) setLoginLayer(nullptr);
  if (layer) layer->removeFromParent();
}

void KyScene::loginLayerDidConfirm(KyLoginLayer* layer, engine::String* userID,
                                   engine::String* password) {
  if (!userID || !password) return;
  showLoading(visibleCentre(), true, "正在登录...");
  UserDataManager::sharedManager()->loginWithUserIDAndPassword(userID->getCString(),
                                                               password->getCString());
  setLoginLayer(nullptr);
  if (layer) layer->removeFromParent();
}

// ------------------------------------------------------------ share

void KyScene::shareSceneImage() {
  auto* director = engine::Director::getInstance();
  const engine::Size size = director->getWinSize();
  engine::RenderTexture* texture =
      engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
  auto* running = engine::as<engine::Scene>(director->getRunningScene());
  if (texture && running) {
    texture->begin();
    texture->visitNode(running);
    texture->end();
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + kShareFile;
    if (!texture->saveToFile(path)) {
      engine::log("Warning: KyScene::shareSceneImage: the picture could not be saved");
    }
  }
  const bool shared = bridge() && bridge()->shareImage2WX(kShareFile, 1);
  if (!shared) {
    showGuide(kShareFailedGuide, nullptr, nullptr);
    return;
  }
  if (PlayerData* player = UserDataManager::sharedManager()->getData()) {
    SeatDataManager::sharedManager()->requestStatistics(player->getUid());
  }
}

// ------------------------------------------------------------ reconnect policy

void KyScene::handleLogin(engine::Ref*) {
  hideLoading();
  if (KyLoginLayer* layer = getLoginLayer()) {
    layer->removeFromParent();
    setLoginLayer(nullptr);
  }
  removeNetErrorLayer();
}

void KyScene::removeNetErrorLayer() {
  KyGuideLayer* layer = getNetErrorLayer();
  if (!layer) return;
  layer->removeFromParent();
  setNetErrorLayer(nullptr);
}

void KyScene::loginAgainWithLoading(const char* text) {
  showLoading(visibleCentre(), true, text);
  removeNetErrorLayer();
  UserDataManager::sharedManager()->loginAgain();
}

// The first loss since the last good connection is retried at once; after
// that every other loss shows the network-error guide.
void KyScene::handleDisconnect(engine::Ref*) {
  hideLoading();
  if (std::string(sceneName) == "AloneSeatScene") return;
  if (PomeloManager::DisconnectCount == 1) {
    loginAgainWithLoading("正在重新连接...");
    return;
  }
  PomeloManager::DisconnectCount = 0;
  if (!getNetErrorLayer() && PomeloManager::NeedShowNetworkErrorGuide) {
    showNetworkErrorGuide("长连接_");
  } else {
    PomeloManager::NeedShowNetworkErrorGuide = true;
  }
}

void KyScene::handleConnectedFailed(engine::Ref*) {
  hideLoading();
  if (std::string(sceneName) == "AloneSeatScene" || getNetErrorLayer()) return;
  showNetworkErrorGuide("短连接_");
}

void KyScene::showNetworkErrorGuide(const char* labelPrefix) {
  const KyGuideType type = SettingDataManager::sharedManager()->openAloneScene()
                               ? kNetworkErrorGuideWithAlone
                               : kNetworkErrorGuide;
  setNetErrorLayer(showGuide(type, isInLobby(), nullptr, nullptr, nullptr, nullptr));
  if (bridge()) {
    bridge()->onEvent("guide_networkerror", networkLabel(labelPrefix, sceneName).c_str());
  }
}

// The shell's network reports: the first is only noted; every later one
// logs in again on a network, or says there is none.
void KyScene::handleNetworkChange(engine::Ref* object) {
  auto* report = engine::as<engine::Dictionary>(object);
  auto* status = report ? engine::as<engine::Integer>(report->objectForKey("status")) : nullptr;
  if (!status) return;
  if (networkReported) {
    if (status->getValue() != 0) {
      loginAgainWithLoading("正在切换网络...");
    } else {
      showAlertView("网络改变", "无网络");
    }
  }
  lastNetworkStatus = status->getValue();
  networkReported = true;
}
