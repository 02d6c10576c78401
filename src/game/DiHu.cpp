/*
 * Matches a draw win after one banker discard and no player discard; the last test needs an excess
 * of 36, as 64 - 36 = 28.
 */
#include "game/DiHu.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

DiHu* DiHu::create() {
  auto* type = new DiHu();
  return engine::finishCreate(type, type->init());
}

bool DiHu::init() {
  return initPointType("地胡", 88, 7, {56, 54, 55}, occurrences, kReadsTableOnly);
}

int DiHu::occurrences(const FanHand& h) {
  return h.bankerDiscards == 1 && h.playerDiscards == 0 && h.winType == kActionTypeDrawWin &&
         64 - h.excess == 28;
}
