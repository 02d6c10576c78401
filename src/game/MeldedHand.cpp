/*
 * Scores a discard win with one tile left in hand and no concealed kong; exposed kongs do not
 * prevent it.
 */
#include "game/MeldedHand.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

MeldedHand* MeldedHand::create() {
  auto* type = new MeldedHand();
  return engine::finishCreate(type, type->init());
}

bool MeldedHand::init() {
  return initPointType("全求人", 6, 35, {56}, occurrences, kReadsTableOnly);
}

int MeldedHand::occurrences(const FanHand& h) {
  return h.concealedKongs.empty() && h.hand.size() == 1 && h.winType == kActionTypeChowWin;
}
