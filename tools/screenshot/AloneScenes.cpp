#include "AloneScenes.h"

#include "data/AloneDataManager.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Node.h"
#include "game/ActionData.h"
#include "game/PlayerTiles.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/AloneSeatScene.h"
#include "table/SettlementLayer.h"
#include "table/WinAlertLayer.h"
#include "ui/KyControlButton.h"

namespace {

constexpr long kSeed = 7;
constexpr int kMidHandDiscards = 6;

// Plays the local player's side every half second: the start of the hand,
// the win, a pass on every claim and the discard the computer's judgement
// picks for the local player.
class AutoPlayer : public engine::Node {
 public:
  static AutoPlayer* create(AloneSeatScene* table, int discardLimit) {
    auto* player = new AutoPlayer();
    player->table_ = table;
    player->discardLimit_ = discardLimit;
    player->init();
    player->autorelease();
    player->schedule(&AutoPlayer::play, 0.5f);
    return player;
  }

 private:
  void play(float) {
    SeatDataManager* seats = SeatDataManager::sharedManager();
    SeatData* seat = seats->getData();
    if (SettlementLayer* result = table_->getSettlement()) {
      // Held for the picture: its countdown would continue to the next hand.
      result->unscheduleAllSelectors();
      return;
    }
    if (!seat || table_->isPaused()) return;
    if (!seat->getIsPlaying()) {
      if (!started_ && table_->getStartBTN() && table_->getStartBTN()->isVisible()) {
        started_ = true;
        table_->startAlone();
      }
      return;
    }
    if (WinAlertLayer* prompt = table_->getWinAlert()) {
      table_->winAlertLayerDidSelectedWin(prompt);
      return;
    }
    PlayerTiles* own = seat->getATiles();
    engine::Array* log = seat->getActionList();
    if (!own || (log && log->count() > 0) || discards_ >= discardLimit_) return;
    if (own->getCanChow() || own->getCanPong() || own->getCanKong() || own->getCanTing()) {
      seats->requestPass(own->getID(), true);
      return;
    }
    if (own->getCanDiscard() && own->getDrawTile() && !own->getIsTing()) {
      if (ActionData* discard = seat->discardConfirmAIAction(own->getID(), true)) {
        seats->requestWithAction(discard);
        ++discards_;
      }
    }
  }

  AloneSeatScene* table_ = nullptr;  // the parent
  int discardLimit_ = 0;
  int discards_ = 0;
  bool started_ = false;
};

engine::Scene* table(int discardLimit) {
  RandomSource::shared().seed(kSeed);
  // The currency alert of the first visit would cover the table.
  engine::UserDefault::getInstance()->setBoolForKey(AloneSeatScene::kShownAlertKey, true);
  AloneDataManager::sharedManager()->enterRoom(nullptr);
  AloneSeatScene* scene = AloneSeatScene::create();
  if (!scene) return nullptr;
  scene->addChild(AutoPlayer::create(scene, discardLimit));
  return scene;
}

}  // namespace

const SceneMenu& AloneScenes::menu() {
  static const SceneMenu scenes({
      {"alone-hand", [] { return table(kMidHandDiscards); }},
      {"alone-result", [] { return table(1000); }},
  });
  return scenes;
}
