/*
 * Builds table scenes from a deal written out here in the server's record form. Every maker starts
 * from backdrop(), directly or through play(), and so has the sprite sheets loaded before its
 * layers are created. play() hands one SeatData both to the shared SeatDataManager and to the play
 * area; the settings, chat, dice and host scenes call it and then put their own layer on top. The
 * manager outlives a scene, so play() sets its hall type and data each time.
 */
#include "SeatScenes.h"

#include "data/ChatDataManager.h"
#include "data/ChatTypeData.h"
#include "data/CommonData.h"
#include "data/ExpressionData.h"
#include "data/PlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/PlayerTiles.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/ChatLayer.h"
#include "table/MahjongLayer.h"
#include "table/SeatBackgroundLayer.h"
#include "table/SeatDiceLayer.h"
#include "table/SeatHostLayer.h"
#include "table/SeatPlayerDetailLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatSettingLayer.h"

using namespace engine;

namespace {

constexpr const char* kPongFromServer = "4";  // the server's number of a pong

Size visible() {
  return Director::getInstance()->getVisibleSize();
}

void loadSheets() {
  for (const char* sheet : {"public_pack.plist", "mahjong_pack.plist", "seat_pack.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
}

// Loads the sheets itself, since this menu has no preparation step. The background is placed by
// its centre at depth 0, and the layers added later all use higher depths.
Scene* backdrop() {
  loadSheets();
  Scene* scene = Scene::create();
  if (SeatBackgroundLayer* back = SeatBackgroundLayer::create()) {
    back->setPosition(visible().width / 2, visible().height / 2);
    scene->addChild(back, 0);
  }
  return scene;
}

// Tile codes go in as decimal text, like the other values of the record midHand() builds: {14, 14,
// 14} becomes three strings "14".
Array* codeStrings(const std::vector<int>& codes) {
  Array* array = Array::create();
  for (int code : codes) array->addObject(String::createWithFormat("%d", code));
  return array;
}

// The VIP flag follows from the level, so the two can't disagree: level 2 gives a VIP, level 0
// none. The vouchers and game counts are the same for every player made here.
PlayerData* player(const char* uid, const char* name, long long gold, int blood, int vip) {
  PlayerData* data = PlayerData::create();
  data->setUid(String::create(uid));
  data->setName(String::create(name));
  data->setGold(gold);
  data->setVoucher(36);
  data->setRedBlood(blood);
  data->setVipLevel(vip);
  data->setIsVIP(vip > 0);
  data->setWinGamesCount(37);
  data->setLoseGamesCount(21);
  data->setDrawGamesCount(4);
  return data;
}

// B ("1") has just discarded a five that A ("0") may pong or chow (but not
// win on); A holds a pong of red dragons.
SeatData* midHand() {
  // Both "players" and "playerCards" are keyed by uid, "0" for A and "1" for B, and each entry
  // repeats that uid inside. SeatData::create turns the finished record into the model.
  auto* seat = Dictionary::create();
  seat->setObject(String::create("10"), "base");
  seat->setObject(String::create("0"), "point");
  seat->setObject(String::create("0"), "dealer");
  auto* players = Dictionary::create();
  auto* cards = Dictionary::create();
  // The counts must add up to a legal deal: A's 10 tiles and the pong of 3 added below make 13,
  // and B holds 13. A's two 5s allow the pong of B's discard, and 3 4, 4 6 or 6 7 allow a chow.
  const std::vector<int> hands[] = {{2, 3, 4, 5, 5, 6, 7, 8, 11, 12},
                                    {1, 1, 2, 3, 6, 7, 9, 9, 11, 11, 12, 15, 15}};
  // B's list ends with the 5 that "lastAction" names below; change one and the other must follow.
  const std::vector<int> discards[] = {{11, 12, 9, 15, 13, 1}, {2, 12, 9, 1, 10, 16, 13, 5}};
  const char* names[] = {"主人", "阿福"};
  for (int side = 0; side < 2; ++side) {
    String* uid = String::createWithFormat("%d", side);
    auto* record = Dictionary::create();
    record->setObject(uid, "uid");
    record->setObject(String::create(names[side]), "name");
    record->setObject(String::create(side == 0 ? "104000" : "96000"), "gold");
    players->setObject(record, uid->getString());
    auto* tiles = Dictionary::create();
    tiles->setObject(uid, "id");
    tiles->setObject(codeStrings(hands[side]), "handCards");
    auto* holds = Array::create();
    for (int code : discards[side]) {
      auto* hold = Dictionary::create();
      hold->setObject(String::createWithFormat("%d", code), "index");
      hold->setObject(String::create("0"), "status");
      holds->addObject(hold);
    }
    tiles->setObject(holds, "holdCards");
    tiles->setObject(String::create("0"), "redouble");
    // Only A's record gets a "paired" list; B's goes without the key.
    if (side == 0) {
      auto* pong = Dictionary::create();
      pong->setObject(String::create(kPongFromServer), "type");
      pong->setObject(codeStrings({14, 14, 14}), "cards");
      auto* melds = Array::create();
      melds->addObject(pong);
      tiles->setObject(melds, "paired");
    }
    cards->setObject(tiles, uid->getString());
  }
  seat->setObject(players, "players");
  seat->setObject(cards, "playerCards");
  // Names B (uid "1") and tile 5, the discard that A's claim rests on.
  auto* last = Dictionary::create();
  last->setObject(String::create("1"), "uid");
  last->setObject(String::create("2"), "type");
  last->setObject(codeStrings({5}), "cards");
  seat->setObject(last, "lastAction");
  // The pool has 23 entries, a repeated code counting once for each time it is listed.
  seat->setObject(
      codeStrings({1, 2, 3, 4, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 1, 2, 3, 4, 6, 7, 8, 9, 16}),
      "cardPool");
  return SeatData::create(seat);
}

// The strips are created without a player and filled through resetData(). The blood value goes to
// the own strip only; the opponent's is always 0. At depth 5 they lie above the play area at 2 and
// the settings layer at 4.
void addStrips(Scene* scene, HallType type, int blood) {
  SeatProfileLayer* own = SeatProfileLayer::create(nullptr, type, true, false);
  SeatProfileLayer* other = SeatProfileLayer::create(nullptr, type, false, false);
  if (own) {
    own->setPosition(0, 0);
    own->resetData(player("0", "主人", 104000, blood, 2));
    // Shown by hand, as the strip is given a player here but no seat that could tell it who deals.
    if (own->getDealer()) own->getDealer()->setVisible(true);
    scene->addChild(own, 5);
  }
  if (other) {
    other->setPosition(visible().width / 2 - 190, visible().height - 70);
    other->resetData(player("1", "阿福", 96000, 0, 0));
    scene->addChild(other, 5);
  }
}

Scene* play() {
  Scene* scene = backdrop();
  SeatDataManager* table = SeatDataManager::sharedManager();
  // The shared manager gets its type, tile setting and data before the play area is created, so a
  // layer that consults the manager finds this deal and not an earlier scene's.
  table->setType(kHallTypeOnline);
  table->setShowBTiles(false);
  SeatData* seat = midHand();
  table->setData(seat);
  if (MahjongLayer* area = MahjongLayer::create()) {
    scene->addChild(area, 2);
    area->setData(seat);
    area->reloadData();
  }
  addStrips(scene, kHallTypeOnline, 35);
  if (SeatSettingLayer* menu = SeatSettingLayer::create()) scene->addChild(menu, 4);
  return scene;
}

// Three own strips share one picture: the one from addStrips() at height 0, the full one at 150
// and the tournament one at 250. The last two get their player on creation instead of through
// resetData().
Scene* strips() {
  Scene* scene = backdrop();
  addStrips(scene, kHallTypeOnline, 35);
  if (SeatProfileLayer* full = SeatProfileLayer::create(player("0", "主人", 2345678, 50, 3),
                                                        kHallTypeOnline, true, true)) {
    full->setPosition(0, 150);
    scene->addChild(full, 5);
  }
  if (SeatProfileLayer* race =
          SeatProfileLayer::create(player("0", "主人", 8800, 0, 0), kHallTypeRace, true, false)) {
    race->setPosition(0, 250);
    scene->addChild(race, 5);
  }
  return scene;
}

Scene* playerDetail() {
  Scene* scene = backdrop();
  addStrips(scene, kHallTypeOnline, 35);
  if (SeatPlayerDetailLayer* card = SeatPlayerDetailLayer::create()) {
    // This player is separate from the opponent's strip behind the popup: the name and gold match,
    // but the uid and VIP level differ.
    PlayerData* shown = player("1234", "阿福", 96000, 0, 2);
    shown->setAchievementName(String::create("雀坛高手"));
    shown->setGoodsList(Array::create());
    card->resetData(shown);
    card->setScale(1);
    scene->addChild(card, 20);
  }
  return scene;
}

Scene* settings() {
  Scene* scene = play();
  // play() has already added a settings layer at depth 4. This second one sits at 18, above the
  // strips, and is the one that gets opened.
  if (SeatSettingLayer* menu = SeatSettingLayer::create()) {
    scene->addChild(menu, 18);
    menu->show();
  }
  return scene;
}

Scene* chat() {
  Scene* scene = play();
  ChatLayer* layer = ChatLayer::create();
  if (!layer) return scene;
  // The own id is "0", so of the two bubbles below the one from "1" belongs to the opponent and
  // the one from "0" to the player.
  layer->setSelfID(String::create("0"));
  scene->addChild(layer, 10);
  layer->show();
  ChatDataManager* manager = ChatDataManager::sharedManager();
  // With no emoticon family, or an empty first one, the scene simply lacks this bubble. The
  // ready-made phrases below are handled in the same way.
  if (Array* families = manager->getExpressionTypes(); families && families->count() > 0) {
    auto* family = as<ChatTypeData>(families->objectAtIndex(0));
    if (family && family->getDatas() && family->getDatas()->count() > 0) {
      // The sender is set on a copy, because the entry itself belongs to the shared manager's list
      // and would otherwise carry this uid into later uses.
      ChatData* item = as<ChatData>(family->getDatas()->objectAtIndex(0))->copy();
      item->setUid(String::create("1"));
      layer->showChat(item);
    }
  }
  if (Array* groups = manager->getCommonTypes(); groups && groups->count() > 0) {
    auto* group = as<ChatTypeData>(groups->objectAtIndex(0));
    if (group && group->getDatas() && group->getDatas()->count() > 0) {
      ChatData* item = as<ChatData>(group->getDatas()->objectAtIndex(0))->copy();
      item->setUid(String::create("0"));
      layer->showChat(item);
    }
  }
  return scene;
}

Scene* dice() {
  Scene* scene = play();
  if (SeatDiceLayer* layer = SeatDiceLayer::create(3, 5)) scene->addChild(layer, 8);
  return scene;
}

Scene* host() {
  Scene* scene = play();
  if (SeatHostLayer* layer = SeatHostLayer::create()) scene->addChild(layer, 9);
  return scene;
}

}  // namespace

// Built on the first call and kept for the rest of the run. Only the makers are stored, so each
// create() builds a new scene.
const SceneMenu& SeatScenes::menu() {
  static const SceneMenu scenes({
      {"seat-play", play},
      {"seat-strips", strips},
      {"seat-detail", playerDetail},
      {"seat-settings", settings},
      {"seat-chat", chat},
      {"seat-dice", dice},
      {"seat-host", host},
  });
  return scenes;
}
