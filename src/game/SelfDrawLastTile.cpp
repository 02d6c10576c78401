/*
 * Narrows the SelfDraw test by also asking for an excess of 0, so one tile left over already gives
 * no occurrence.
 */
#include "game/SelfDrawLastTile.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

SelfDrawLastTile* SelfDrawLastTile::create() {
  auto* type = new SelfDrawLastTile();
  return engine::finishCreate(type, type->init());
}

bool SelfDrawLastTile::init() {
  return initPointType("妙手回春", 8, 30, {57}, occurrences, kReadsTableOnly);
}

int SelfDrawLastTile::occurrences(const FanHand& h) {
  return h.winType == kActionTypeDrawWin && h.excess == 0;
}
