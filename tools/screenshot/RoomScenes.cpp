/*
 * Shows the room lists and the online table for a signed-in player. The table's seat is put
 * together as nested dictionaries in which numbers are text, turned into a SeatData and stored in
 * SeatDataManager before the scene is created. The own uid ties the parts together: it is the key
 * of the player and of the hand, the dealer and the author of the last move. signIn runs first in
 * every entry.
 */
#include "RoomScenes.h"

#include "data/AloneDataManager.h"
#include "data/PlayerData.h"
#include "data/UserDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/scene/Scene.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "lobby/AloneScene.h"
#include "lobby/OnlineScene.h"
#include "table/OnlineSeatScene.h"

using namespace engine;

namespace {

constexpr const char* kOwnUid = "10001";
constexpr const char* kRobotUid = "20002";

void signIn() {
  UserDataManager* user = UserDataManager::sharedManager();
  user->setUid(kOwnUid);
  user->setIsLogin(true);
  PlayerData* player = PlayerData::create();
  player->setUid(String::create(kOwnUid));
  player->setName(String::create("雀友1024"));
  player->setGold(123000);
  player->setVoucher(12);
  user->setData(player);
  // Tells SeatData which uid is the local player. It has to be in place before seatOnline creates
  // the seat, so that the player with this uid can be taken as the own side.
  SeatData::setLocalUidProvider([] { return std::string(kOwnUid); });
}

Array* codes(std::initializer_list<int> tiles) {
  Array* list = Array::create();
  for (int code : tiles) list->addObject(String::createWithFormat("%d", code));
  return list;
}

Dictionary* player(const char* uid, const char* name, bool robot, const char* blood) {
  Dictionary* record = Dictionary::create();
  record->setObject(String::create(uid), "uid");
  record->setObject(String::create(name), "nickName");
  // The robot flag also picks the gold. Both amounts, 96000 and 123000, lie between the room's min
  // of 20000 and max of 1000000.
  record->setObject(String::create(robot ? "96000" : "123000"), "gold");
  record->setObject(String::create(robot ? "1" : "0"), "robot");
  record->setObject(String::create(blood), "blood");
  record->setObject(String::create("5"), "win");
  return record;
}

Dictionary* cards(const char* uid, std::initializer_list<int> hand, int drawn) {
  Dictionary* record = Dictionary::create();
  record->setObject(String::create(uid), "id");
  record->setObject(codes(hand), "handCards");
  record->setObject(Array::create(), "holdCards");
  // A drawn value of 0 stands for no drawn tile, and the key is then left out altogether.
  if (drawn) record->setObject(String::createWithFormat("%d", drawn), "pushCard");
  return record;
}

// The online room "初级场" with the signed-in player and a robot; in a hand
// when asked, with a pong task on 5.
void seatOnline(bool inHand) {
  signIn();
  Dictionary* seat = Dictionary::create();
  // Only the first entry spells out std::pair; it fixes the element type, and the other braces are
  // converted to it.
  for (auto [key, value] : {std::pair{"id", "1"},
                            {"hallId", "1"},
                            {"roomId", "2"},
                            {"point", "2"},
                            {"base", "500"},
                            {"min", "20000"},
                            {"max", "1000000"},
                            {"name", "初级场"},
                            {"dealer", kOwnUid}}) {
    seat->setObject(String::create(value), key);
  }
  Dictionary* players = Dictionary::create();
  players->setObject(player(kOwnUid, "主人", false, "32"), kOwnUid);
  players->setObject(player(kRobotUid, "阿福", true, "0"), kRobotUid);
  seat->setObject(players, "players");
  // Without a hand the seat has players but no cards, last move or task, which is the table before
  // a deal.
  if (inHand) {
    Dictionary* hands = Dictionary::create();
    // The 13 tiles and the drawn 5 make 14: 2 3 4, 5 5 5, 6 7 8, 10 10 and 14 14 14. The drawn
    // tile, the card of the last move and the task's value are all 5, so the third 5 also
    // completes the task; change them together.
    hands->setObject(cards(kOwnUid, {2, 3, 4, 5, 5, 6, 7, 8, 10, 10, 14, 14, 14}, 5), kOwnUid);
    hands->setObject(cards(kRobotUid, {1, 1, 2, 3, 6, 9, 9, 11, 12, 13, 15, 16, 16}, 0), kRobotUid);
    seat->setObject(hands, "playerCards");
    Dictionary* last = Dictionary::create();
    last->setObject(String::create(kOwnUid), "uid");
    last->setObject(String::create("1"), "type");
    last->setObject(codes({5}), "cards");
    seat->setObject(last, "lastAction");
    Dictionary* task = Dictionary::create();
    for (auto [key, value] :
         {std::pair{"action", "2"}, {"type", "1"}, {"value", "5"}, {"redouble", "2"}}) {
      task->setObject(String::create(value), key);
    }
    seat->setObject(task, "task");
  }
  SeatDataManager* manager = SeatDataManager::sharedManager();
  manager->setType(kHallTypeOnline);
  // The seat is created last, once the record is complete and signIn has set the uid provider.
  manager->setData(SeatData::create(seat));
}

Scene* onlineTable(bool inHand) {
  seatOnline(inHand);
  OnlineSeatScene* scene = OnlineSeatScene::create();
  // The extras need a hand in play, so the empty table gets no timer.
  if (scene && inHand) {
    // Once the table has shown the hand's first move: the own task done and
    // a slow network.
    scene->schedule(
        "screenshot-extras",
        [scene](float) {
          scene->handleOnAchieveTask(String::create(kOwnUid));
          scene->showNetworkDelay();
        },
        0, 0, 0.8f);
  }
  return scene;
}

}  // namespace

const SceneMenu& RoomScenes::menu() {
  static const SceneMenu scenes({
      {"room-online",
       [] {
         signIn();
         return static_cast<Scene*>(OnlineScene::create());
       }},
      {"room-alone",
       [] {
         signIn();
         // Stored before AloneScene::create, which takes no arguments. This gold is kept apart
         // from the 123000 of the signed-in player.
         AloneDataManager::sharedManager()->setAGold(100000);
         return static_cast<Scene*>(AloneScene::create());
       }},
      {"seat-online", [] { return onlineTable(false); }},
      {"seat-online-hand", [] { return onlineTable(true); }},
  });
  return scenes;
}
