/*
 * Builds the store and task screens from JSON replies written out here. Every maker first signs a
 * fixed player in to the shared UserDataManager. The store scenes then post their replies and
 * choose the entry tab before the screen is created, while the task list is posted only once its
 * screen exists. The managers outlive a scene, so each maker sets up what it needs again.
 */
#include "StoreScenes.h"

#include <jansson.h>

#include "data/PlayerData.h"
#include "data/StoreDataManager.h"
#include "data/TaskDataManager.h"
#include "data/UserDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/String.h"
#include "engine/core/NotificationCenter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "features/EverydayTaskLayer.h"
#include "features/StoreBackgroundLayer.h"
#include "features/StoreScene.h"
#include "features/TaskScene.h"
#include "ui/KyScene.h"
#include "util/ZJSON.h"

using namespace engine;

namespace {

constexpr const char* kGoods = R"({"code": "200", "goods_config": [
  {"itemId": "8", "type": "2", "seq": "1", "rmb": "2"},
  {"itemId": "84", "type": "2", "seq": "2", "rmb": "4", "is_hot": "1"},
  {"itemId": "9", "type": "2", "seq": "3", "rmb": "10", "is_new": "1"},
  {"itemId": "1", "type": "1", "seq": "1", "rmb": "6"},
  {"itemId": "61", "type": "1", "seq": "2", "rmb": "2"},
  {"itemId": "2", "type": "1", "seq": "1", "rmb": "15"},
  {"itemId": "21", "type": "3", "seq": "1", "gold": "5000"},
  {"itemId": "23", "type": "3", "seq": "2", "gold": "16000", "discount": "80"},
  {"itemId": "22", "type": "3", "seq": "3", "gold": "8000", "is_hot": "1"},
  {"itemId": "89", "type": "7", "seq": "1", "rmb": "0"},
  {"itemId": "90", "type": "7", "seq": "2", "rmb": "1"}]})";

constexpr const char* kExchanges = R"({"code": "200", "exchanges": [
  {"itemId": "70", "type": "8", "seq": "1", "voucher": "10"},
  {"itemId": "71", "type": "8", "seq": "2", "voucher": "30"},
  {"itemId": "72", "type": "8", "seq": "3", "voucher": "5"}]})";

constexpr const char* kTasks = R"({"code": "200", "tasks": [
  {"id": "2", "finish": "1"}, {"id": "1", "finish": "1"}, {"id": "3", "finish": "0"},
  {"id": "10", "finish": "0"}]})";

// Gives null for text that isn't valid JSON, and deliver() then posts that null. The JSON tree is
// released once converted, and the resulting object is autoreleased, so whoever wants to keep it
// must retain it.
Ref* parse(const char* text) {
  json_error_t error;
  json_t* json = json_loads(text, 0, &error);
  if (!json) return nullptr;
  Ref* object = ZJSON::objectWithJSON(json);
  json_decref(json);
  if (object) object->autorelease();
  return object;
}

void deliver(const char* route, const char* reply) {
  NotificationCenter::getInstance()->postNotification(route, parse(reply));
}

// The signed-in player: a VIP of level 2 with vouchers and gold.
void signIn() {
  PlayerData* player = PlayerData::create();
  player->setUid(String::create("10001"));
  player->setName(String::create("雀友1024"));
  player->setSex(0);
  player->setGold(123456);
  player->setVoucher(36);
  player->setVipLevel(2);
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUid("10001");
  user->setIsLogin(true);
  user->setData(player);
  Array* packs = Array::create();
  // Must match an itemId of kGoods: of its two type 7 packs, 89 is owned and 90 is left to buy.
  packs->addObject(String::create("89"));
  user->setUserLangList(packs);
}

void feedStore() {
  StoreDataManager* store = StoreDataManager::sharedManager();
  // The manager is told of the connection before any reply is posted, the order a real session
  // has.
  store->didConnectedServer();
  deliver(StoreDataManager::kGoodsRoute, kGoods);
  deliver(StoreDataManager::kExchangeListRoute, kExchanges);
}

Scene* store(int tab) {
  signIn();
  feedStore();
  KyScene::resetSceneStack();
  // Set before the screen is created, so that it can open on the requested tab; all five store and
  // exchange scenes differ only in this value.
  StoreDataManager::sharedManager()->setEntranceType(tab);
  return StoreScene::create();
}

Scene* tasks() {
  signIn();
  TaskDataManager::sharedManager()->didConnectedServer();
  // The reply below is due 0.1 s later, about 6 frames of 1/60 s, so a shot has to step past that
  // to show the list.
  TaskScene* scene = TaskScene::create();
  // The list arrives once the screen has asked for it.
  scene->schedule(
      "feature-scenes-tasks",
      [](float) { deliver("game.taskHandler.get_task_list_simple", kTasks); }, 0, 0, 0.1f);
  return scene;
}

Scene* dailyTask() {
  signIn();
  Scene* scene = Scene::create();
  // Loaded by hand before the layers are created, as this scene is a bare one and not a screen of
  // the game. No task reply is posted here, unlike in tasks().
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("public_pack.plist");
  if (StoreBackgroundLayer* backdrop = StoreBackgroundLayer::create()) {
    backdrop->setPosition(KyScene::visibleCentre());
    scene->addChild(backdrop, 0);
  }
  EverydayTaskLayer* popup = EverydayTaskLayer::create();
  if (popup) {
    popup->setPosition(KyScene::visibleCentre());
    popup->getTable()->reloadData();
    scene->addChild(popup, 8);
  }
  return scene;
}

}  // namespace

const SceneMenu& StoreScenes::menu() {
  static const SceneMenu scenes({
      {"store-gold", [] { return store(kItemTypeGold); }},
      {"store-vip", [] { return store(kItemTypeVIP); }},
      {"store-props", [] { return store(kItemTypeProp); }},
      {"store-packs", [] { return store(kItemTypeDialectPack); }},
      {"exchange", [] { return store(kItemTypeExchange); }},
      {"tasks", tasks},
      {"daily-task", dailyTask},
  });
  return scenes;
}
