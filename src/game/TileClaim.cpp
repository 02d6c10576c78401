/*
 * Gives 1 when the win type is kActionTypeChowWin and excess is 0; a self-drawn win gives 0 here.
 */
#include "game/TileClaim.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TileClaim* TileClaim::create() {
  auto* type = new TileClaim();
  return engine::finishCreate(type, type->init());
}

bool TileClaim::init() {
  return initPointType("海底捞月", 8, 31, {}, occurrences, kReadsTableOnly);
}

int TileClaim::occurrences(const FanHand& h) {
  return h.winType == kActionTypeChowWin && h.excess == 0;
}
