#include "LobbyScenes.h"

#include "data/PlayerData.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "lobby/HallScene.h"
#include "util/ZJSON.h"

using namespace engine;

namespace {

// What the launch leaves for the lobby: a logged-in player with 12万3千
// gold, today's sign-in state, and the goods of the packaged offers.
void signedInPlayer(int attendanceStatus, bool dailyPopupShown) {
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUid("10001");
  user->setIsLogin(true);
  PlayerData* player = PlayerData::create();
  player->setUid(String::create("10001"));
  player->setName(String::create("雀友1024"));
  player->setGold(123000);
  player->setVoucher(12);
  user->setData(player);
  TaskDataManager* tasks = TaskDataManager::sharedManager();
  tasks->setDidGetDailyAttendanceInfo(true);
  tasks->setStatus(attendanceStatus);
  tasks->setDidShowDailyInfo(dailyPopupShown);
  TaskDataManager::DailyAttendanceDay = 3;
  StoreDataManager* store = StoreDataManager::sharedManager();
  store->didConnectedServer();
  const std::string reply = R"({"code": "200", "goods_config": [
      {"itemId": "100", "type": "11", "rmb": "6"},
      {"itemId": "102", "type": "14", "rmb": "8"}]})";
  NotificationCenter::getInstance()->postNotification(
      StoreDataManager::kGoodsRoute, ZJSON::objectWithBuffer(reply.data(), reply.size()));
}

HallScene* lobby(int attendanceStatus, bool dailyPopupShown) {
  signedInPlayer(attendanceStatus, dailyPopupShown);
  HallScene::s_didShowFirstCharge = true;  // the first charge needs a carrier's bridge
  HallScene* hall = HallScene::create();
  // The entry sets the badge from the (empty) mailbox; two unread
  // messages show once it is in.
  if (hall) {
    hall->schedule(
        "unread messages", [hall](float) { hall->setUnreadMessage(2); }, 0, 0, 0.05f);
  }
  return hall;
}

}  // namespace

const SceneMenu& LobbyScenes::menu() {
  static const SceneMenu scenes({
      {"lobby", [] { return lobby(1, true); }},
      {"lobby-sign-in", [] { return lobby(0, false); }},
      {"lobby-tasks",
       [] {
         HallScene* hall = lobby(1, true);
         if (hall) hall->showEverydayTaskLayer();
         return hall;
       }},
      {"lobby-offer",
       [] {
         HallScene* hall = lobby(1, true);
         if (hall) hall->showAD();
         return hall;
       }},
  });
  return scenes;
}
