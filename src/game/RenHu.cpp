/*
 * Matches a claimed win after one banker discard and no player discard, with excess at 37; no
 * melds are read.
 */
#include "game/RenHu.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

RenHu* RenHu::create() {
  auto* type = new RenHu();
  return engine::finishCreate(type, type->init());
}

bool RenHu::init() {
  return initPointType("人胡", 88, 8, {}, occurrences, kReadsTableOnly);
}

int RenHu::occurrences(const FanHand& h) {
  return h.bankerDiscards == 1 && h.playerDiscards == 0 && h.winType == kActionTypeChowWin &&
         64 - h.excess == 27;
}
