/*
 * Matches a draw win with no chow, pung or exposed kong; a concealed kong is allowed, because
 * hasExposedMeld does not look at it.
 */
#include "game/FullyConcealedHand.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

FullyConcealedHand* FullyConcealedHand::create() {
  auto* type = new FullyConcealedHand();
  return engine::finishCreate(type, type->init());
}

bool FullyConcealedHand::init() {
  return initPointType("不求人", 4, 39, {43, 57}, occurrences, kReadsTableOnly);
}

int FullyConcealedHand::occurrences(const FanHand& h) {
  return !h.hasExposedMeld() && h.winType == kActionTypeDrawWin;
}
