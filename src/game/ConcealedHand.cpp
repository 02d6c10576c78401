/*
 * Matches a kActionTypeChowWin hand with no chow, pung or exposed kong; a concealed kong does not
 * spoil it, as hasExposedMeld ignores those.
 */
#include "game/ConcealedHand.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

ConcealedHand* ConcealedHand::create() {
  auto* type = new ConcealedHand();
  return engine::finishCreate(type, type->init());
}

bool ConcealedHand::init() {
  return initPointType("门前清", 2, 43, {}, occurrences, kReadsTableOnly);
}

int ConcealedHand::occurrences(const FanHand& h) {
  return !h.hasExposedMeld() && h.winType == kActionTypeChowWin;
}
