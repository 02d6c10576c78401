/*
 * Tests for a self-drawn win before any banker discard.
 */
#include "game/TianHu.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TianHu* TianHu::create() {
  auto* type = new TianHu();
  return engine::finishCreate(type, type->init());
}

bool TianHu::init() {
  return initPointType("天胡", 88, 6, {56, 54, 55}, occurrences, kReadsTableOnly);
}

int TianHu::occurrences(const FanHand& h) {
  // The first condition holds only for an excess of 37.
  return 64 - h.excess == 27 && h.winType == kActionTypeDrawWin && h.bankerDiscards == 0;
}
