/*
 * Fills the scene base's table with plain function pointers, so code that opens a screen by its id
 * does not have to include that screen's class. Ordinary screens share one template, while the
 * voucher tab and the web page have makers of their own, because one presets a tab and the other
 * takes arguments. Registering builds no screen; that happens when a maker is called.
 */
#include "app/GameScenes.h"

#include "features/AchievementScene.h"
#include "features/ActivityScene.h"
#include "features/HelpScene.h"
#include "features/ProtocolScene.h"
#include "features/RankingScene.h"
#include "features/SettingScene.h"
#include "features/StoreScene.h"
#include "features/TaskScene.h"
#include "features/UserInfoScene.h"
#include "lobby/AloneScene.h"
#include "lobby/HallScene.h"
#include "lobby/OnlineScene.h"
#include "lobby/RaceScene.h"
#include "lobby/RaceWaitScene.h"
#include "table/AloneSeatScene.h"
#include "table/OnlineSeatScene.h"
#include "table/RaceSeatScene.h"
#include "ui/SceneMakers.h"

namespace {

// Each screen class gives a function of its own with the same signature, which is what lets its
// address go into the table. Screen must derive from engine::Scene, or the return does not
// convert.
template <class Screen>
engine::Scene* make() {
  return Screen::create();
}

// The tournament list opens on the tab it was left on; the voucher entry
// selects the second.
engine::Scene* makeVoucherRace() {
  // Set before create() so that the new scene can find it. The index counts from zero, and being
  // static it outlives this scene.
  RaceScene::SelectedIndex = 1;
  return RaceScene::create();
}

engine::Scene* makeProtocol(const char* title, const char* url) {
  return ProtocolScene::create(title, url);
}

}  // namespace

void GameScenes::registerMakers() {
  SceneMakers::set(kSceneIDHall, &make<HallScene>);
  SceneMakers::set(kSceneIDHelp, &make<HelpScene>);
  SceneMakers::set(kSceneIDStore, &make<StoreScene>);
  SceneMakers::set(kSceneIDOnline, &make<OnlineScene>);
  SceneMakers::set(kSceneIDRace, &make<RaceScene>);
  SceneMakers::set(kSceneIDAlone, &make<AloneScene>);
  SceneMakers::set(kSceneIDOnlineSeat, &make<OnlineSeatScene>);
  SceneMakers::set(kSceneIDRaceSeat, &make<RaceSeatScene>);
  SceneMakers::set(kSceneIDAloneSeat, &make<AloneSeatScene>);
  SceneMakers::set(kSceneIDRaceWait, &make<RaceWaitScene>);
  SceneMakers::set(kSceneIDUserInfo, &make<UserInfoScene>);
  SceneMakers::set(kSceneIDSetting, &make<SettingScene>);
  SceneMakers::set(kSceneIDAchievement, &make<AchievementScene>);
  SceneMakers::set(kSceneIDTask, &make<TaskScene>);
  SceneMakers::set(kSceneIDActivity, &make<ActivityScene>);
  SceneMakers::set(kSceneIDRanking, &make<RankingScene>);
  SceneMakers::setVoucherRace(&makeVoucherRace);
  SceneMakers::setProtocol(&makeProtocol);
}
