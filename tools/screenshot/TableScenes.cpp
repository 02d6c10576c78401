/*
 * Draws single pieces of the table, such as menus, prompts and animations, over a flat felt. The
 * menu's preparation step loads the sprite sheets, so a maker can create its layers at once. Each
 * maker takes a backdrop(), lays both players' tiles on it with addRows() and adds its own piece
 * at a higher depth. The tiles are built directly as model objects; only ting() also goes through
 * a server-style record. Some prompts depend on the hall type in the shared SeatDataManager, which
 * their makers set first.
 */
#include "TableScenes.h"

#include <algorithm>
#include <vector>

#include "data/PlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrameCache.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/PlayerTiles.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/FlowLayer.h"
#include "table/ForcedLeaveLayer.h"
#include "table/MeldMenu.h"
#include "table/PlayerTileLayer.h"
#include "table/PongAnimate.h"
#include "table/RedoubleAnimate.h"
#include "table/SeatActionMenuLayer.h"
#include "table/SeatTimeLayer.h"
#include "table/TingAnimate.h"
#include "table/TingLayer.h"
#include "table/WinAlertLayer.h"

using namespace engine;

namespace {

Size visible() {
  return Director::getInstance()->getVisibleSize();
}

void loadSheets() {
  for (const char* sheet : {"public_pack.plist", "mahjong_pack.plist", "seat_pack.plist"}) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
  }
}

// The felt of the table between the two wooden player strips.
Scene* backdrop() {
  Scene* scene = Scene::create();
  Size size = visible();
  // The negative depths keep the felt and the two 44-point strips under everything the makers add,
  // and -9 puts the strips over the felt.
  scene->addChild(LayerColor::create({22, 92, 70, 255}, size.width, size.height), -10);
  scene->addChild(LayerColor::create({58, 22, 16, 255}, size.width, 44), -9);
  auto* top = LayerColor::create({58, 22, 16, 255}, size.width, 44);
  top->setPosition(0, size.height - 44);
  scene->addChild(top, -9);
  return scene;
}

Array* tilesOf(const std::vector<int>& codes) {
  Array* array = Array::create();
  for (int code : codes) array->addObject(MahjongTile::creat(code));
  return array;
}

PlayerTiles* playerTiles(const char* uid, const std::vector<int>& hand, int drawn,
                         const std::vector<int>& discards, Array* melds) {
  PlayerTiles* tiles = PlayerTiles::create();
  tiles->setID(String::create(uid));
  // A drawn tile counts as part of the hand and is also set apart as the draw tile; 0 means none
  // was drawn. A hand of 13 with a drawn 5 thus gives 14 sorted tiles, the 5 standing among its
  // equals.
  std::vector<int> all = hand;
  if (drawn) all.push_back(drawn);
  std::sort(all.begin(), all.end());  // the model keeps its hand sorted
  tiles->setHandTiles(tilesOf(all));
  if (drawn) tiles->setDrawTile(MahjongTile::creat(drawn));
  tiles->setDiscardTiles(tilesOf(discards));
  // A caller without melds may pass null; the model still gets a list, an empty one.
  tiles->setMeldDatas(melds ? melds : Array::create());
  return tiles;
}

void addRows(Scene* scene, const std::vector<int>& ownDiscards,
             const std::vector<int>& otherDiscards, int claimedEvery) {
  PlayerTiles* own =
      playerTiles("0", {2, 3, 4, 5, 5, 6, 7, 8, 10, 10, 14, 14, 14}, 5, ownDiscards, nullptr);
  Array* melds = Array::create();
  melds->addObject(Meld::create(kMeldTypePong, MahjongTile::creat(15)));
  // Ten equal codes are enough because this row is drawn face down. With the pong of three they
  // make up 13 tiles.
  PlayerTiles* other = playerTiles("1", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 0, otherDiscards, melds);
  // Marks every n-th of the own discards as claimed, counting from 1: with 5 and 16 discards these
  // are the 5th, 10th and 15th. 0 marks none, and this test also keeps it out of the modulo. The
  // opponent's discards are never marked.
  if (claimedEvery > 0) {
    int index = 0;
    for (Ref* object : *own->getDiscardTiles()) {
      if (++index % claimedEvery == 0) as<MahjongTile>(object)->setStatus(kTileStatusClaimed);
    }
  }
  for (auto [isSelf, tiles] : {std::pair{true, own}, {false, other}}) {
    PlayerTileLayer* layer = PlayerTileLayer::create(isSelf);
    layer->resetData(tiles);
    scene->addChild(layer, 1);
  }
}

Scene* hand() {
  Scene* scene = backdrop();
  addRows(scene, {13, 12, 9, 1, 16, 11}, {2, 12, 9, 1, 10, 15, 13}, 0);
  SeatTimeLayer* timer = SeatTimeLayer::create();
  timer->setNumber(13);
  timer->setIsUp(false);
  scene->addChild(timer, 2);
  return scene;
}

Scene* discards() {
  Scene* scene = backdrop();
  addRows(scene, {13, 12, 9, 1, 16, 11, 2, 3, 7, 8, 15, 6, 4, 4, 9, 10},
          {2, 12, 9, 1, 10, 15, 13, 3, 6, 6, 7, 8, 11}, 5);
  scene->addChild(TingAnimate::create(true, true), 3);
  scene->addChild(RedoubleAnimate::create(false, 2), 3);
  return scene;
}

Scene* actions() {
  Scene* scene = backdrop();
  addRows(scene, {13, 12}, {2}, 0);
  SeatActionMenuLayer* bar = SeatActionMenuLayer::create();
  Array* offered = Array::create();
  // The codes are wrapped as Integer objects because an Array holds objects, not plain numbers.
  for (int type : {12, 11, 5, 4, 3}) offered->addObject(Integer::create(type));
  bar->updateWithActions(offered);
  bar->setPosition(visible().width - 20, 185);
  scene->addChild(bar, 4);
  return scene;
}

Scene* chooser() {
  Scene* scene = backdrop();
  addRows(scene, {13, 12}, {2}, 0);
  Array* melds = Array::create();
  // Both chows take the same tile 5 and differ in the other one, which gives the chooser two ways
  // to choose from.
  melds->addObject(Meld::createWithChow(MahjongTile::creat(4), MahjongTile::creat(5)));
  melds->addObject(Meld::createWithChow(MahjongTile::creat(6), MahjongTile::creat(5)));
  MeldMenu* menu = MeldMenu::create(melds);
  menu->setPosition(visible().width / 2, 200);
  scene->addChild(menu, 4);
  return scene;
}

Array* codeStrings(const std::vector<int>& codes) {
  Array* array = Array::create();
  for (int code : codes) array->addObject(String::createWithFormat("%d", code));
  return array;
}

// A seat as the server writes it: A ("0") waits on East and West with one
// East left unseen.
SeatData* seatWaitingOnEastAndWest() {
  auto* seat = Dictionary::create();
  seat->setObject(String::create("10"), "base");
  seat->setObject(String::create("0"), "point");
  seat->setObject(String::create("0"), "dealer");
  auto* players = Dictionary::create();
  auto* cards = Dictionary::create();
  // A's 13 tiles are the runs 1-2-3, 4-5-6 and 7-8-9 with the pairs 10 10 and 12 12. A third 10
  // completes the hand with 12 12 as its pair, and a third 12 does so with 10 10. Changing this
  // hand means changing the tiles ting() passes to the panel.
  const std::vector<int> hands[] = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 12, 12},
                                    {1, 1, 2, 3, 5, 5, 6, 7, 8, 14, 14, 15, 15}};
  for (int side = 0; side < 2; ++side) {
    String* uid = String::createWithFormat("%d", side);
    auto* player = Dictionary::create();
    player->setObject(uid, "uid");
    player->setObject(String::create("100000"), "gold");
    players->setObject(player, uid->getString());
    auto* tiles = Dictionary::create();
    tiles->setObject(uid, "id");
    tiles->setObject(codeStrings(hands[side]), "handCards");
    tiles->setObject(Array::create(), "holdCards");
    cards->setObject(tiles, uid->getString());
  }
  seat->setObject(players, "players");
  seat->setObject(cards, "playerCards");
  // Of the two awaited codes the pool holds one 10 and no 12, and B's hand has neither, so a
  // single winning tile is left.
  seat->setObject(codeStrings({10, 3, 5, 7}), "cardPool");
  return SeatData::create(seat);
}

Scene* ting() {
  Scene* scene = backdrop();
  addRows(scene, {13, 12}, {2}, 0);
  SeatData* table = seatWaitingOnEastAndWest();
  // Switched on before the panel is created from this seat, so the panel can already see it.
  table->getA()->setStartHintTingAndPoint(true);
  // 10 and 12 are the waits of A's hand in the record. The rows behind the panel come from
  // addRows() and show a different hand; they are only scenery.
  TingLayer* panel = TingLayer::create(tilesOf({10, 12}), table, true);
  if (panel) {
    panel->setPosition(visible().width / 2, 240);
    scene->addChild(panel, 4);
  }
  return scene;
}

// The layer is already built when this runs, so whatever its creation depends on must be set
// before the call, as the win and leave makers do with the hall type. A null layer leaves just the
// table.
Scene* prompt(Layer* layer, int z) {
  Scene* scene = backdrop();
  addRows(scene, {13, 12}, {2}, 0);
  if (layer) {
    layer->setPosition(visible().width / 2, visible().height / 2);
    scene->addChild(layer, z);
  }
  return scene;
}

Scene* pong() {
  Scene* scene = backdrop();
  addRows(scene, {13, 12}, {2}, 0);
  PongAnimate* animate = PongAnimate::create(true);
  scene->addChild(animate, 20);
  // Started only after the layer has joined the scene, so its actions belong to a node that is
  // already in place.
  animate->play();
  return scene;
}

}  // namespace

// loadSheets is passed as the preparation step, which SceneMenu::create() runs before every scene
// it makes, not just the first.
const SceneMenu& TableScenes::menu() {
  static const SceneMenu scenes(
      {
          {"table-hand", hand},
          {"table-discards", discards},
          {"table-actions", actions},
          {"table-chooser", chooser},
          {"table-ting", ting},
          {"table-win",
           [] {
             SeatDataManager::sharedManager()->setType(1);
             return prompt(WinAlertLayer::create(String::create("0"), MahjongTile::creat(5),
                                                 kActionTypeChowWin, 24, 500, 8, 1, 3),
                           20);
           }},
          {"table-minimum",
           [] {
             // The same prompt as "table-win", but with a self-drawn win, 4 in place of 24 and
             // another hall type, which makes it the case below the minimum.
             SeatDataManager::sharedManager()->setType(3);
             return prompt(WinAlertLayer::create(String::create("0"), MahjongTile::creat(5),
                                                 kActionTypeDrawWin, 4, 500, 8, 0, 3),
                           20);
           }},
          {"table-flow", [] { return prompt(FlowLayer::create(), 5); }},
          {"table-leave",
           [] {
             SeatDataManager::sharedManager()->setType(3);
             return prompt(ForcedLeaveLayer::create(), 20);
           }},
          {"table-pong", pong},
      },
      loadSheets);
  return scenes;
}
