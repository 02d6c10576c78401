/*
 * Fills the user, room and race managers with sample data and creates the tournament and
 * achievement screens over it. signIn and goldRoom run first in the tournament entries, so that
 * the player's position and the room it names exist before a scene is created. Popups are then
 * added on top of a finished scene, and the waiting room gets its player record through a delayed
 * notification. The achievement cards go straight to the table view.
 */
#include "RaceScenes.h"

#include "data/AchievementData.h"
#include "data/AchievementDataManager.h"
#include "data/ConditionRewardData.h"
#include "data/PlayerData.h"
#include "data/RaceDataManager.h"
#include "data/RankingData.h"
#include "data/RoomDataManager.h"
#include "data/TablePosition.h"
#include "data/UserDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Scene.h"
#include "features/AchievementScene.h"
#include "features/RankingLayer.h"
#include "lobby/RaceRoomInfoLayer.h"
#include "lobby/RaceScene.h"
#include "lobby/RaceWaitScene.h"

using namespace engine;

namespace {

PlayerData* signIn(PlayerRaceStatus status) {
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUid("10001");
  user->setIsLogin(true);
  PlayerData* own = PlayerData::create();
  own->setUid(String::create("10001"));
  own->setName(String::create("雀友1024"));
  own->setAchievementName(String::create("连胜王"));
  own->setGold(128000);
  own->setVoucher(12);
  own->setVipLevel(2);
  own->setRaceStatus(status);
  TablePosition* at = TablePosition::create(Dictionary::create());
  // Hall 2 and room 1 are the ids that goldRoom looks up, so the two places have to change
  // together.
  at->setHallID(String::create("2"));
  at->setRoomID(String::create("1"));
  own->setPosition(at);
  user->setData(own);
  return own;
}

RoomData* goldRoom() {
  // The room comes from the manager and is changed in place, so scenes that look it up there see
  // the sample texts. It may be null, and then nothing is filled in.
  RoomData* room = RoomDataManager::sharedManager()->roomDataWithID("2", "1");
  if (room) {
    room->setInfo(
        String::create("每日金币赛，满16人开赛。\n冠军：20000金币\n亚军：8000金币\n季军：3000金币\n"
                       "第4至8名：1000金币\n每局按番数计分，积分高者晋级。"));
    room->setAwardList(Array::create());
    room->setDetail(String::create("20000金币"));
    room->setSubDetail(String::create("满16人开赛"));
  }
  return room;
}

Scene* list() {
  signIn(kRaceStatusNone);
  goldRoom();
  return RaceScene::create();
}

Scene* listWithInfo() {
  Scene* scene = list();
  if (RaceRoomInfoLayer* info = RaceRoomInfoLayer::create(true)) {
    // A second goldRoom call, after the one in list, fetches the same room for the popup; filling
    // it again with the same values changes nothing.
    info->resetData(goldRoom());
    scene->addChild(info, 10);
  }
  return scene;
}

// The waiting room once its state is in place: the record arrives with the
// first frames.
Scene* waitingRoom(PlayerRaceStatus status) {
  PlayerData* own = signIn(status);
  goldRoom();
  RaceDataManager* race = RaceDataManager::sharedManager();
  race->setPlayerCount(8);
  race->setSeatCount(3);
  RaceWaitScene* scene = RaceWaitScene::create();
  // The own record arrives once the room listens, as from the server.
  if (scene) {
    // The record must outlive this function until the timer fires. The callback runs once, and its
    // release balances this retain.
    own->retain();
    scene->schedule(
        "record",
        [own](float) {
          NotificationCenter::getInstance()->postNotification(UserDataManager::kDidGetPlayerInfo,
                                                              own);
          own->release();
        },
        0, 0, 0.2f);
  }
  return scene;
}

RankingData* entry(int place, const char* id, const char* name, long long score) {
  RankingData* data = RankingData::create(Dictionary::create());
  data->setID(String::create(id));
  data->setNickName(String::create(name));
  data->setRanking(place);
  data->setScore(score);
  return data;
}

Scene* result() {
  PlayerData* own = signIn(kRaceStatusEliminated);
  own->setRaceRanking(3);
  RaceDataManager* race = RaceDataManager::sharedManager();
  race->setResultPlayer(own);
  // The award matches the third prize in goldRoom's text, 3000 gold for place 3.
  race->setAward(String::create("3000金币"));
  // Unlike waitingRoom, this entry posts no record: status, place and award are all set before the
  // scene is created.
  goldRoom();
  return RaceWaitScene::create();
}

Scene* ranking() {
  Scene* scene = waitingRoom(kRaceStatusWaitTables);
  Array* standings = Array::create();
  const char* names[] = {"东风不败", "雀友1024", "清一色", "杠上开花", "海底捞月", "七对子"};
  for (int i = 0; i < 6; ++i) {
    // Scores fall by 400 a place, from 3200 to 1200. The second row carries the own uid and 3200 -
    // 400 = 2800 points, the same as the separate own entry below, so both show one standing. The
    // other rows share an id.
    standings->addObject(entry(i + 1, i == 1 ? "10001" : "2000", names[i], 3200 - 400 * i));
  }
  RaceDataManager::sharedManager()->setRankings(standings);
  RaceDataManager::sharedManager()->setSelfRank(entry(2, "10001", "雀友1024", 2800));
  // The popup is created after the standings are stored, since it gets no data through its create
  // call.
  if (RankingLayer* popup = RankingLayer::create()) scene->addChild(popup, 15);
  return scene;
}

AchievementData* achievement(const char* name, const char* text, int level, int progress,
                             long target, long long gold) {
  AchievementData* data = AchievementData::create(Dictionary::create());
  data->setID(String::create(name));
  data->setName(String::create(name));
  data->setDescribe(String::create(text));
  data->setLevel(level);
  data->setProgress(progress);
  // A target of 0 means no further goal: the card then has no condition object at all, not one
  // with a zero in it.
  if (target > 0) {
    ConditionRewardData* condition = ConditionRewardData::create(Dictionary::create());
    condition->setCondition(target);
    condition->setGold(gold);
    data->setCondition(condition);
  }
  return data;
}

Scene* achievements() {
  signIn(kRaceStatusNone);
  UserDefault::getInstance()->setBoolForKey(AchievementScene::kShowGuideKey, true);
  AchievementScene* scene = AchievementScene::create();
  if (!scene || !scene->getTableView()) return scene;
  Array* cards = Array::create();
  // The four cards cover a goal reached (10 of 10), no goal left, one under way (7 of 20) and one
  // not begun (0 of 1, level 0).
  cards->addObject(achievement("连胜王", "连续赢下10局", 1, 10, 10, 2000));
  cards->addObject(achievement("雀神", "累计赢下500局", 3, 500, 0, 0));
  cards->addObject(achievement("清一色", "胡出清一色20次", 2, 7, 20, 5000));
  cards->addObject(achievement("新手上路", "完成第一局比赛", 0, 0, 1, 500));
  scene->getTableView()->setAchievements(cards);
  // The table view shows the new cards only after a reload, so this follows setAchievements.
  scene->getTableView()->reloadData();
  return scene;
}

}  // namespace

const SceneMenu& RaceScenes::menu() {
  static const SceneMenu scenes({
      {"race-list", list},
      {"race-info", listWithInfo},
      {"race-wait", [] { return waitingRoom(kRaceStatusWaitCount); }},
      {"race-next", [] { return waitingRoom(kRaceStatusWaitTables); }},
      {"race-result", result},
      {"race-ranking", ranking},
      {"achievements", achievements},
  });
  return scenes;
}
