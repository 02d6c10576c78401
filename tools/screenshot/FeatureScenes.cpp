/*
 * Fills the shared data managers with made-up records, then creates the feature screen that is to
 * be drawn. The create calls take little or no data, so a builder first stores the player, the
 * rankings, the help index or the tab, and only then makes its scene; the activities are also
 * handed to the finished table view. The menu gives each builder its name. As the managers are
 * shared, what one builder stores stays in place for the next one unless that one replaces it.
 */
#include "FeatureScenes.h"

#include "data/ActivityData.h"
#include "data/ActivityDataManager.h"
#include "data/HelpDataManager.h"
#include "data/ItemData.h"
#include "data/ItemDataManager.h"
#include "data/PlayerData.h"
#include "data/RankingData.h"
#include "data/RankingDataManager.h"
#include "data/RankingTypeData.h"
#include "data/UserDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "features/ActivityScene.h"
#include "features/FeatureScreen.h"
#include "features/HelpScene.h"
#include "features/ProtocolScene.h"
#include "features/RankingScene.h"
#include "features/SettingScene.h"
#include "features/UserInfoScene.h"
#include "ui/KyScene.h"

using engine::Array;
using engine::Dictionary;
using engine::Scene;
using engine::String;

namespace {

// Hands the player to UserDataManager, so it has to run before the scene that shows the player is
// created. Three wins and one loss make four games, a win rate of 75%. The returned object is the
// one passed to setData; userInfo goes on to add goods to it.
PlayerData* samplePlayer(int vipLevel) {
  PlayerData* player = PlayerData::create();
  player->setUid(String::create("10001"));
  player->setName(String::create("雀友1024"));
  player->setSex(1);
  player->setGold(123456);
  player->setVoucher(12);
  player->setVipLevel(vipLevel);
  player->setVipRemainDay(23);
  player->setWinGamesCount(3);
  player->setLoseGamesCount(1);
  UserDataManager::sharedManager()->setData(player);
  UserDataManager::sharedManager()->setUserID("player1024");
  return player;
}

RankingData* entry(const char* id, const char* name, const char* describe, int place, int sex) {
  RankingData* data = RankingData::create(Dictionary::create());
  data->setID(String::create(id));
  data->setNickName(String::create(name));
  data->setDescribe(String::create(describe));
  data->setRanking(place);
  data->setSex(sex);
  return data;
}

Scene* ranking() {
  samplePlayer(1);
  Array* types = RankingDataManager::sharedManager()->rankingTypeList();
  // Only the first ranking type gets rows. Without a type list, or with a first element of another
  // class, the scene is still created, from whatever the manager holds.
  if (auto* first = types ? engine::as<RankingTypeData>(types->objectAtIndex(0)) : nullptr) {
    Array* list = Array::create();
    const char* names[] = {"东风不破", "清一色", "七对子", "碰碰胡", "杠上开花"};
    const char* golds[] = {"金币 8亿3千万", "金币 6亿", "金币 2亿5千万", "金币 9千万",
                           "金币 4千万"};
    for (int i = 0; i < 5; ++i) {
      // For i = 0 this gives id 20000, place 1 and sex 0; for i = 4 it gives id 20004, place 5 and
      // sex 0.
      list->addObject(entry(std::to_string(20000 + i).c_str(), names[i], golds[i], i + 1, i % 2));
    }
    first->setDatas(list);
    // The own row has the uid of samplePlayer and the place -1, outside the 1 to 5 of the listed
    // rows.
    first->setSelfRanking(entry("10001", "雀友1024", "金币 12万3千", -1, 1));
  }
  return RankingScene::create();
}

Scene* help() {
  // HelpScene::create takes no argument, so the index is set before the call.
  HelpDataManager::selectedHelpIndex = 1;
  return HelpScene::create();
}

Scene* userInfo(short tab, int vipLevel) {
  PlayerData* player = samplePlayer(vipLevel);
  // An owned item is added for tab 3 alone; on the other tabs the player's goods list stays as
  // create left it.
  if (tab == 3) {
    Array* props = ItemDataManager::sharedManager()->itemsWithType(kItemTypeProp, true);
    auto* first = props ? engine::as<ItemData>(props->objectAtIndex(0)) : nullptr;
    if (first) {
      Dictionary* owned = Dictionary::create();
      // The owned item is a new record made from the first prop's id, so the 5 remaining days are
      // set on it and not on the object in the manager's list.
      owned->setObject(String::create(std::to_string(first->getId())), "id");
      ItemData* copy = ItemData::create(owned);
      if (copy) {
        copy->setRemainDay(5);
        player->setGoodsList(Array::createWithObjects({copy}));
      }
    }
  }
  UserDataManager::sharedManager()->setUserInfoTabID(tab);
  return UserInfoScene::create();
}

// A null text leaves its field unset instead of storing an empty string, which gives rows without
// detail or progress.
ActivityData* activity(const char* id, const char* title, const char* describe, const char* detail,
                       const char* progress, const char* button, int type) {
  ActivityData* data = ActivityData::create(Dictionary::create());
  data->setID(String::create(id));
  data->setName(String::create(title));
  if (describe) data->setDescribe(String::create(describe));
  if (detail) data->setDetail(String::create(detail));
  if (progress) data->setProgress(String::create(progress));
  if (button) data->setBTNName(String::create(button));
  data->setBTNType(type);
  data->setActionType(19);
  return data;
}

Scene* activities() {
  samplePlayer(0);
  Array* list = Array::create();
  list->addObject(
      activity("1", "新春登录礼", "活动期间每天登录即可领取金币。",
               "活动期间每天登录即可领取金币。连续登录七天，第七天额外获得雀神秘籍一本，"
               "可在对局中提示听牌与番数。",
               "已登录 3/7 天", "领取奖励", 0));
  list->addObject(activity("2", "联机连胜赛", "联机场连胜三局，奖励翻倍。", nullptr,
                           "当前连胜 1 局", "去比赛", 1));
  list->addObject(activity("3", "充值返利", "首次充值任意金额，返还等值金币。", nullptr, nullptr,
                           "正在领取", 2));
  ActivityDataManager::sharedManager()->setActivitys(list);
  ActivityScene* scene = ActivityScene::create();
  if (scene && scene->getTableView()) {
    scene->getTableView()->setActivitys(list);
    // The mark goes in before reloadData so that the reload finds it; the scroll comes last
    // because it has to act on the reloaded table.
    scene->getTableView()->getShowMoreCells()->addObject(String::create("1"));
    scene->getTableView()->reloadData();
    FeatureScreen::scrollToTop(scene->getTableView()->getTable());
  }
  return scene;
}

}  // namespace

const SceneMenu& FeatureScenes::menu() {
  static const SceneMenu scenes({
      {"feature-ranking", ranking},
      {"feature-help", help},
      {"feature-settings", [] { return static_cast<Scene*>(SettingScene::create()); }},
      {"feature-protocol",
       [] {
         return static_cast<Scene*>(ProtocolScene::create(
             "[b]隐私协议[/b]", SettingScene::documentAddress("/doc/privacy.html").c_str()));
       }},
      {"feature-userinfo", [] { return userInfo(1, 1); }},
      {"feature-privilege", [] { return userInfo(2, 1); }},
      {"feature-goods", [] { return userInfo(3, 1); }},
      {"feature-activity", activities},
  });
  return scenes;
}
