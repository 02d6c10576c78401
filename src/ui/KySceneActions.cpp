// The scene base's task actions and quick starts: what a data-driven button
// (task, activity, achievement, ranking tab, message) does, and the quick
// starts that check the network, the login and the player's gold before
// they ask for a table.
#include <cstdio>
#include <string>

#include "app/GameApplicationBridge.h"
#include "app/ShellAddressPolicy.h"
#include "data/AchievementDataManager.h"
#include "data/ActivityDataManager.h"
#include "data/AloneDataManager.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/MessageDataManager.h"
#include "data/OnlineDataManager.h"
#include "data/PlayerData.h"
#include "data/RaceDataManager.h"
#include "data/RoomData.h"
#include "data/RoomDataManager.h"
#include "data/StoreDataManager.h"
#include "data/TablePosition.h"
#include "data/TaskActionType.h"
#include "data/TaskDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "ui/KyScene.h"
#include "ui/KySystemMessageLayer.h"

namespace {

constexpr KyGuideType kNotLoggedInGuide = 101;
constexpr KyGuideType kNoNetworkGuide = 102;
constexpr KyGuideType kGoodsOfferGuide = 201;
constexpr KyGuideType kQuickVIPOffer = 202;
constexpr KyGuideType kRoomGoldOffer = 213;
constexpr KyGuideType kRoomGoldGuide = 214;
constexpr KyGuideType kRaceGoldOffer = 219;
constexpr KyGuideType kRaceGoldGuide = 220;
constexpr const char* kPlainPortrait = "yindao_pingjing.png";
constexpr const char* kQuickStartText = "正在快速进入联机...";
constexpr const char* kQuickSignUpText = "正在快速报名比赛...";

StoreDataManager* store() {
  return StoreDataManager::sharedManager();
}

// A value of the action data (every value a string); null when absent.
const char* valueOf(engine::Dictionary* data, const char* key) {
  auto* text = data ? engine::as<engine::String>(data->objectForKey(key)) : nullptr;
  return text ? text->getCString() : nullptr;
}

int integerOf(engine::Dictionary* data, const char* key) {
  const char* text = valueOf(data, key);
  return text ? engine::String::create(text)->intValue() : 0;
}

std::int64_t playerGold() {
  PlayerData* player = UserDataManager::sharedManager()->getData();
  return player ? player->getGold() : 0;
}

RoomData* roomOf(engine::Dictionary* data) {
  if (!data) return nullptr;
  return RoomDataManager::sharedManager()->roomDataWithID(valueOf(data, "hallId"),
                                                          valueOf(data, "roomId"));
}

engine::Array* offerValues(GoodsData* goods) {
  return engine::Array::createWithObjects(
      {engine::String::createWithFormat("%.2f", static_cast<double>(goods->getRMB())),
       goods->getUITitle(), goods->getUIDesc()});
}

// The offer button rule (see KyScenePurchases.cpp).
void showOffer(KyScene& scene, KyGuideType type, GoodsData* goods, engine::Array* values,
               const char* secondTitle = "充   值") {
  if (store()->isClearQuickCharge()) {
    scene.showGuide(type, false, " 取   消 ", secondTitle, values, goods);
  } else {
    scene.showGuide(type, true, " 确   认 ", nullptr, values, goods);
  }
}

// The gold a room asks for beyond the player's: an offer of the goods that
// cover it, or the guide for a shortfall without goods. False when the
// player has enough (equal gold is enough).
bool offeredGoldForRoom(KyScene& scene, RoomData* room, KyGuideType offer,
                        KyGuideType withoutGoods) {
  std::int64_t need = room->getMinGold();
  std::int64_t gold = playerGold();
  if (gold >= need) return false;
  if (GoodsData* goods = store()->goodsDataWithDelta(need - gold)) {
    showOffer(scene, offer, goods, offerValues(goods));
  } else {
    scene.showGuide(withoutGoods, nullptr, nullptr);
  }
  return true;
}

std::string withRoomName(const char* pattern, RoomData* room) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, room->getName() ? room->getName()->getCString() : "");
  return text;
}

void showClaimFailure(KyScene& scene, const char* text) {
  scene.showGuide(kPlainPortrait, text, false, "确   定", nullptr, 0, nullptr, false);
}

// Action 20: the message centre's own indicator runs while the claim is out.
void claimMessage(KyScene& scene, const char* id) {
  KySystemMessageLayer* centre = scene.getMessageLayer();
  if (centre) centre->showLoading();
  if (MessageDataManager::sharedManager()->requestReceiveMessage(id)) return;
  if (centre) centre->hideLoading();
  showClaimFailure(scene, "主人，您领取消息奖励失败了！");
}

// A claim of actions 19, 25 and 26: the loading indicator while it is out.
template <class Send>
void claim(KyScene& scene, Send send, const char* failure) {
  scene.showLoading(KyScene::visibleCentre(), false, nullptr);
  if (!send()) {
    scene.hideLoading();
    showClaimFailure(scene, failure);
  }
}

void offerGoods(KyScene& scene, engine::Dictionary* data) {
  const char* message = valueOf(data, "msg");
  GoodsData* goods = store()->goodsDataWithID(integerOf(data, "gid"));
  if (!goods) {
    scene.quickCharge(0, 0);
    return;
  }
  if (!message) {
    showOffer(scene, kGoodsOfferGuide, goods, offerValues(goods));
    return;
  }
  if (store()->isClearQuickCharge()) {
    scene.showGuide(kPlainPortrait, message, false, " 取   消 ", "充   值", 0, goods, false);
  } else {
    scene.showGuide(kPlainPortrait, message, false, " 确   认 ", nullptr, 0, goods, false);
  }
}

void offerQuickVIP(KyScene& scene) {
  GoodsData* goods = store()->getQuickVIP();
  if (!goods) {
    scene.showStoreScene(static_cast<KyItemType>(kItemTypeVIP), true);
    return;
  }
  showOffer(scene, kQuickVIPOffer, goods,
            engine::Array::createWithObjects(
                {goods->getUITitle(),
                 engine::String::createWithFormat("%.2f", static_cast<double>(goods->getRMB()))}),
            "购   买");
}

// Addresses in the data reach the shell only when the deployment trusts
// their host (see ShellAddressPolicy).
void openWebPage(KyScene& scene, engine::Dictionary* data) {
  const char* url = valueOf(data, "url");
  if (!url || !ShellAddressPolicy::mayOpenPage(url)) {
    engine::log("Warning: KyScene::actionWithType: web page \"%s\" is not on a trusted host",
                url ? url : "");
    return;
  }
  scene.showProtocolScene(valueOf(data, "title"), url, true);
}

void checkUpdate(engine::Dictionary* data) {
  const char* url = valueOf(data, "url");
  if (!url || !ShellAddressPolicy::mayDownloadFrom(url)) {
    engine::log(
        "Warning: KyScene::actionWithType: update address \"%s\" is not https on a "
        "trusted host",
        url ? url : "");
    return;
  }
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) bridge->checkUpdate(url);
}

void downloadPackage(engine::Dictionary* data) {
  const char* url = valueOf(data, "url");
  const char* pid = valueOf(data, "pid");
  if (!url || !ShellAddressPolicy::mayDownloadFrom(url)) {
    engine::log(
        "Warning: KyScene::actionWithType: download address \"%s\" is not https on a "
        "trusted host",
        url ? url : "");
    return;
  }
  if (!pid || !ShellAddressPolicy::isPackageName(pid)) {
    engine::log("Warning: KyScene::actionWithType: \"%s\" is not a package name", pid ? pid : "");
    return;
  }
  if (AppMiddleLayer* bridge = GameApplicationBridge::appMiddleLayer) bridge->download(url, pid);
}

}  // namespace

bool KyScene::checkNetwork() {
  if (DataManager::APN() == -1) {
    showGuide(kNoNetworkGuide, nullptr, nullptr);
    return false;
  }
  if (UserDataManager::sharedManager()->getIsLogin()) return true;
  showGuide(kNotLoggedInGuide, nullptr, nullptr);
  return false;
}

void KyScene::actionWithType(TaskActionType type, engine::Dictionary* data) {
  switch (type) {
    case kTaskActionHall:
      showHallScene(true);
      break;
    case kTaskActionOnline:
      showOnlineScene(true);
      break;
    case kTaskActionRace:
      showRaceScene(true);
      break;
    case kTaskActionStoreGold:
    case kTaskActionStoreGoldToo:
      showStoreScene(static_cast<KyItemType>(kItemTypeGold), true);
      break;
    case kTaskActionUserInfo:
      showUserInfoScene(true);
      break;
    case kTaskActionSetting:
      showSettingScene(true);
      break;
    case kTaskActionQuickStart:
      showQuickStart(kQuickStartText, nullptr);
      break;
    case kTaskActionStoreExchange:
      showStoreScene(static_cast<KyItemType>(kItemTypeExchange), true);
      break;
    case kTaskActionTask:
      showTaskScene(true);
      break;
    case kTaskActionQuickVIP:
      offerQuickVIP(*this);
      break;
    case kTaskActionQuickSignUpRace:
      showQuickSignUpRace(kQuickSignUpText, nullptr);
      break;
    case kTaskActionVoucherRace:
      showVoucherRaceScene(true);
      break;
    case kTaskActionDailyAttendance:
      showLoading(visibleCentre(), false, nullptr);
      TaskDataManager::sharedManager()->requestGetDailyAttendanceReward();
      break;
    case kTaskActionGoodsOffer:
      offerGoods(*this, data);
      break;
    case kTaskActionWebPage:
      openWebPage(*this, data);
      break;
    case kTaskActionReceiveActivity:
      claim(
          *this,
          [&] {
            return ActivityDataManager::sharedManager()->requestReceiveActivity(
                valueOf(data, "id"));
          },
          "主人，您领取活动奖励失败了！");
      break;
    case kTaskActionReceiveMessage:
      claimMessage(*this, valueOf(data, "id"));
      break;
    case kTaskActionStoreTab:
      if (valueOf(data, "tabId")) {
        showStoreScene(static_cast<KyItemType>(integerOf(data, "tabId")), true);
      }
      break;
    case kTaskActionQuickStartRoom:
      showQuickStart(kQuickStartText, data);
      break;
    case kTaskActionSignUpRaceRoom:
      showQuickSignUpRace(kQuickSignUpText, data);
      break;
    case kTaskActionCheckUpdate:
      checkUpdate(data);
      break;
    case kTaskActionReceiveAchievement:
      claim(
          *this,
          [&] {
            return AchievementDataManager::sharedManager()->requestReceiveAchievement(
                valueOf(data, "id"));
          },
          "主人，您领取成就奖励失败了！");
      break;
    case kTaskActionReceiveTask:
      claim(
          *this,
          [&] { return TaskDataManager::sharedManager()->requestReceiveTask(valueOf(data, "id")); },
          "主人，您领取任务奖励失败了！");
      break;
    case kTaskActionAchievement:
      showAchievementScene(true);
      break;
    case kTaskActionActivity:
      showActivityScene(true);
      break;
    case kTaskActionMessages:
      showMessages(true);
      break;
    case kTaskActionQuickStartAlone:
      showQuickStartAlone(data);
      break;
    case kTaskActionDownloadApp:
      downloadPackage(data);
      break;
    default:
      break;  // 5 and unknown numbers start nothing
  }
}

void KyScene::showQuickStart(const char* text, engine::Dictionary* data) {
  if (!checkNetwork()) return;
  if (RoomData* room = roomOf(data)) {
    if (offeredGoldForRoom(*this, room, kRoomGoldOffer, kRoomGoldGuide)) return;
    showLoading(visibleCentre(), true, withRoomName("正在进入%s...", room).c_str());
    OnlineDataManager::sharedManager()->requestEnterRoom(room);
    return;
  }
  showLoading(visibleCentre(), true, text);
  OnlineDataManager::sharedManager()->requestQuickStart();
}

void KyScene::showQuickSignUpRace(const char* text, engine::Dictionary* data) {
  if (!checkNetwork()) return;
  RoomData* room = roomOf(data);
  TablePosition* position = data ? TablePosition::create(data) : nullptr;
  if (!room || !position) {
    showLoading(visibleCentre(), true, text);
    RaceDataManager::sharedManager()->requestQuickSignUpRace();
    return;
  }
  if (offeredGoldForRoom(*this, room, kRaceGoldOffer, kRaceGoldGuide)) return;
  showLoading(visibleCentre(), true, withRoomName("正在报名%s...", room).c_str());
  RaceDataManager::sharedManager()->requestSignUpRace(position);
}

void KyScene::showQuickStartAlone(engine::Dictionary* data) {
  if (!checkAloneGoldIsEnought(true, false)) return;
  AloneDataManager::sharedManager()->enterRoom(roomOf(data));
}
