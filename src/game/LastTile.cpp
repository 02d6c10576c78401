/*
 * Scores a win on a tile whose code is already widely visible, with the threshold depending on how
 * the win came.
 */
#include "game/LastTile.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

LastTile* LastTile::create() {
  auto* type = new LastTile();
  return engine::finishCreate(type, type->init());
}

bool LastTile::init() {
  return initPointType("胡绝张", 4, 41, {}, occurrences, kReadsTableOnly);
}

int LastTile::occurrences(const FanHand& h) {
  // A claimed win needs an open count of exactly 4, a drawn win exactly 3.
  const int seen = h.openCount(h.winTile);
  return (seen == 4 && h.winType == kActionTypeChowWin) ||
         (seen == 3 && h.winType == kActionTypeDrawWin);
}
