// The table scene's side of the computer opponent: the parked move held back
// for a think delay on the 1-s tick, and the phrases and emoticons the
// computer sends on the 5-s tick. Every draw of the scene goes through the
// table's random source, so that a seeded hand replays move for move; the
// chat manager picks the phrase itself, from its own generator.

#include "data/ChatDataManager.h"
#include "data/CommonData.h"
#include "data/HallData.h"
#include "data/PlayerData.h"
#include "engine/base/Ref.h"
#include "game/ActionData.h"
#include "game/PlayerTiles.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "table/SeatScene.h"
#include "table/SeatTimeLayer.h"

namespace {

// A draw in 0..99 of the table's random source.
int percentDraw() {
  return static_cast<int>(static_cast<unsigned long>(RandomSource::shared().next()) % 100);
}

// The move is sent on its first tick: own moves, draws and win claims never
// wait for the computer to "think".
bool goesOutAtOnce(ActionData* move, const engine::String* ownUid) {
  const engine::String* actor = move->getID();
  if (actor && ownUid && actor->isEqual(ownUid)) return true;
  const ActionType type = move->getType();
  return type == kActionTypeDraw || type == kActionTypeKongDraw || type == kActionTypeConfirmWin;
}

// The chance (in hundredths) that the thought ends on this tick, after the
// ticks already waited: 51, then 61, then certain.
int thinkThreshold(int waited) {
  if (waited <= 0) return 50;
  if (waited == 1) return 60;
  return 100;
}

bool playing(SeatData* model) {
  return model && model->getIsPlaying();
}

}  // namespace

void SeatScene::updateAIAction(float) {
  ActionData* parked = getAIAction();
  if (!parked) return;
  if (!goesOutAtOnce(parked, getUid()) && percentDraw() > thinkThreshold(aiThinkTicks)) {
    ++aiThinkTicks;
    return;
  }
  aiThinkTicks = 0;
  // Cleared before sending: the local table answers inside the request and
  // may park the next move at once.
  engine::RefPtr<ActionData> move(parked);
  setAIAction(nullptr);
  SeatDataManager::sharedManager()->requestWithAction(move);
}

void SeatScene::updateAIChat(float) {
  SeatDataManager* table = SeatDataManager::sharedManager();
  SeatData* model = table->getData();
  if (!playing(model)) return;
  if (!table->getIsHelpB() && table->getType() != kHallTypeAlone) return;
  PlayerData* computer = model->getB();
  if (!computer || computer->getIsHost()) return;

  aiChatTick = aiChatTick >= 2 ? 0 : aiChatTick + 1;
  if (percentDraw() > 20) return;

  ChatDataManager* chat = ChatDataManager::sharedManager();
  SeatTimeLayer* timer = getTimeLayer();
  if (timer && timer->getSecondsShown() <= 7 &&
      double(percentDraw()) < double(9 - timer->getSecondsShown()) * 10.0) {
    chat->requestRandomCommon(kCommonTypeUrge);
    return;
  }
  PlayerTiles* computerTiles = model->getBTiles();
  if (computerTiles && computerTiles->getIsTing() &&
      double(percentDraw()) < 30.0 / double(aiTingPhraseCount + 1)) {
    chat->requestRandomCommon(kCommonTypeOwnTing);
    ++aiTingPhraseCount;
    return;
  }
  PlayerTiles* ownTiles = model->getATiles();
  if (ownTiles && ownTiles->getIsTing() &&
      double(percentDraw()) < 30.0 / double(playerTingPhraseCount + 1)) {
    chat->requestRandomCommon(kCommonTypeRivalTing);
    ++playerTingPhraseCount;
    return;
  }
  if (aiChatTick != 2) return;
  switch (static_cast<unsigned long>(RandomSource::shared().next()) % 3) {
    case 0:
      chat->requestRandomCommon(kCommonTypeIdle);
      break;
    case 1:
      chat->requestRandomExpression();
      break;
    default:
      break;
  }
}
