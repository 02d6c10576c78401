/*
 * Puts a fixed two-player hand into SeatDataManager and shows it in the table scene. Every entry
 * starts from table, which builds the hand from JSON, stores it and only then creates the scene,
 * because the scene reads its seat from the manager. The entries differ in the last move, in a
 * pending win prompt, and in what is added: a popup at once, or a timer that starts the result
 * screen or an animation when the scene is running.
 */
#include "PlayScenes.h"

#include <functional>

#include "data/ItemData.h"
#include "data/PlayerData.h"
#include "engine/base/Dictionary.h"
#include "engine/core/Director.h"
#include "game/MahjongTile.h"
#include "game/PlayerTiles.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/DrawTreatureLayer.h"
#include "table/MahjongLayer.h"
#include "table/SeatProfileLayer.h"
#include "table/SeatScene.h"
#include "util/ZJSON.h"

using namespace engine;

namespace {

// The base table scene as a screen of its own, with the strips the mode
// scenes add.
class ShownSeatScene : public SeatScene {
 public:
  static ShownSeatScene* create() {
    auto* scene = new ShownSeatScene();
    return finishCreate(scene, scene->init());
  }
  bool init() override {
    // The base init comes first, since the strips are added to the scene it sets up. The seat has
    // to be in the manager by now; without one the strips are created with a null player.
    if (!SeatScene::init()) return false;
    const Size visible = Director::getInstance()->getVisibleSize();
    SeatData* seat = SeatDataManager::sharedManager()->getData();
    if (SeatProfileLayer* own =
            SeatProfileLayer::create(seat ? seat->getA() : nullptr, kHallTypeOnline, true, true)) {
      own->setPosition(0, 0);
      own->setDelegate(this);
      addChild(own, 5);
      setSelfInfo(own);
    }
    if (SeatProfileLayer* other = SeatProfileLayer::create(seat ? seat->getB() : nullptr,
                                                           kHallTypeOnline, false, false)) {
      other->setPosition(visible.width / 2 - 190, visible.height - 70);
      other->setDelegate(this);
      addChild(other, 5);
      setOtherInfo(other);
    }
    return true;
  }

 private:
  ShownSeatScene() = default;
};

// A finished own hand of 12 fans waiting on the 14, redoubled twice, its
// task done, after the opponent's discard of the 14; `last` is the model's
// last move.
SeatData* waitingHand(const char* last) {
  // The text of last is spliced in without quotes, so it must be a complete JSON value. The own 13
  // tiles are 2 2 2, 4 5 6 twice and 7 8 9, with a single 14 that a second 14 turns into the pair.
  // Two redoubles and the task's factor of 2 make 12 fans into 12 x 2 x 2 x 2 = 96; at a base of
  // 1000 that is 96000, just what the opponent holds.
  const std::string json = std::string(R"({"id": "1", "roomId": "2", "hallId": "1",
      "name": "初级场", "point": "0", "base": "1000", "dealer": "0",
      "players": {"0": {"uid": "0", "nickName": "主人", "gold": "104000", "redBlood": "35"},
                  "1": {"uid": "1", "nickName": "阿福", "gold": "96000", "robot": "1"}},
      "playerCards": {
        "0": {"id": "0", "handCards": ["2", "2", "2", "4", "4", "5", "5", "6", "6", "7", "8", "9", "14"],
              "holdCards": [{"index": "11", "status": "0"}, {"index": "13", "status": "0"},
                            {"index": "1", "status": "0"}, {"index": "16", "status": "0"},
                            {"index": "3", "status": "0"}],
              "redouble": "2", "taskStatus": "1"},
        "1": {"id": "1", "handCards": ["1", "1", "3", "3", "7", "8", "9", "10", "10", "11", "12", "15", "15"],
              "holdCards": [{"index": "12", "status": "0"}, {"index": "9", "status": "0"},
                            {"index": "16", "status": "0"}, {"index": "13", "status": "0"},
                            {"index": "14", "status": "0"}]}},
      "lastAction": )") + last +
                           R"(,
      "cardPool": ["3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "1", "2"],
      "task": {"action": "2", "type": "3", "value": "1", "redouble": "2"}})";
  auto* seat = as<Dictionary>(ZJSON::objectWithBuffer(json.data(), json.size()));
  // Text that doesn't parse to a dictionary gives null, which table passes on to its callers.
  return seat ? SeatData::create(seat) : nullptr;
}

SeatScene* table(const char* last, bool confirming) {
  SeatDataManager* manager = SeatDataManager::sharedManager();
  manager->setType(kHallTypeOnline);
  SeatData* seat = waitingHand(last);
  if (!seat) return nullptr;
  // Clearing the list first means the scene offers no action unless confirming is set, and then
  // the win alone.
  seat->getActionList()->removeAllObjects();
  if (confirming) {
    seat->getActionList()->addObject(
        ActionData::create(String::create("0"), kActionTypeConfirmWin, Array::create()));
  }
  // The type and the seat must both be set before the scene is created, as its init reads the seat
  // from the manager.
  manager->setData(seat);
  return ShownSeatScene::create();
}

constexpr const char* kOpponentDiscard = R"({"uid": "1", "type": "2", "cards": ["14"]})";
constexpr const char* kOwnWin = R"({"uid": "0", "type": "9", "cards": ["14"]})";

Scene* result() {
  // The last move is the own win here, not the opponent's discard, so the model agrees with the
  // result screen that the timer opens.
  SeatScene* scene = table(kOwnWin, false);
  if (scene) {
    scene->schedule(
        "show result", [scene](float) { scene->showSettlementLayer(); }, 0, 0, 0.2f);
  }
  return scene;
}

// The mid-hand table with one of the table's animations started 0.5 s in,
// once the scene is on screen.
Scene* animating(std::function<void(MahjongLayer*, SeatData*)> start) {
  SeatScene* scene = table(kOpponentDiscard, false);
  if (!scene) return nullptr;
  scene->schedule(
      "start the animation",
      [scene, start](float) {
        // The seat is looked up when the timer fires, and nothing is started if it or the tile
        // layer is missing. The callback holds its own copy of start, because animating has
        // returned long before.
        SeatData* seat = SeatDataManager::sharedManager()->getData();
        if (MahjongLayer* layer = scene->getMahjong(); layer && seat) start(layer, seat);
      },
      0, 0, 0.5f);
  return scene;
}

Scene* ting() {
  return animating([](MahjongLayer* layer, SeatData* seat) {
    if (PlayerTiles* own = seat->getPlayerTilesWithPlayerID(seat->getA()->getUid())) {
      // The model is changed before the layer is told, so that the animation runs on a hand
      // already marked as ting; redouble keeps the same order.
      own->setIsTing(true);
    }
    layer->ting(String::create("0"));
  });
}

Scene* win() {
  return animating([](MahjongLayer* layer, SeatData*) {
    // The tile is the 14 of the opponent's last discard. The model stays as it is, so the seat
    // argument is unused.
    layer->chowWin(String::create("0"), MahjongTile::creat(14));
  });
}

Scene* redouble() {
  return animating([](MahjongLayer* layer, SeatData* seat) {
    if (PlayerTiles* own = seat->getPlayerTilesWithPlayerID(seat->getA()->getUid())) {
      // The hand starts with 2 redoubles, so 3 is the next step; the model and the layer get the
      // same number.
      own->setRedouble(3);
    }
    layer->redouble(String::create("0"), 3);
  });
}

// The id goes in through the record that create reads, the other values through setters
// afterwards.
ItemData* prize(int id, const char* name, int type, long long gold, float rmb) {
  auto* record = Dictionary::create();
  record->setObject(String::createWithFormat("%d", id), "id");
  ItemData* item = ItemData::create(record);
  item->setName(String::create(name));
  item->setType(type);
  item->setGold(gold);
  item->setRmb(rmb);
  return item;
}

Scene* draw() {
  SeatScene* scene = table(kOpponentDiscard, false);
  if (!scene) return nullptr;
  DrawTreatureLayer* popup = DrawTreatureLayer::create();
  if (!popup) return scene;
  auto* goods = Array::create();
  goods->addObject(prize(6, "一袋金币", 6, 20000, 0));
  goods->addObject(prize(10, "话费券", 10, 0, 5));
  goods->addObject(prize(21, "雀神秘籍", 3, 50000, 0));
  goods->addObject(prize(8, "VIP体验卡", 1, 0, 10));
  // The drawn id 6 is that of the first prize, the bag of gold; it has to match an id in the list.
  popup->setGoodsAndDrawID(goods, String::create("6"));
  popup->goldTarget = {230, 30};
  scene->addChild(popup, SeatScene::kPanelZOrder);
  return scene;
}

}  // namespace

const SceneMenu& PlayScenes::menu() {
  // "play-table" and "play-win" show the same hand after the same discard and differ only in the
  // confirm action.
  static const SceneMenu scenes({
      {"play-table", [] { return table(kOpponentDiscard, false); }},
      {"play-win", [] { return table(kOpponentDiscard, true); }},
      {"play-result", result},
      {"play-draw", draw},
      {"play-ting", ting},
      {"play-hu", win},
      {"play-redouble", redouble},
  });
  return scenes;
}
