#include "game/ClosedWait.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

ClosedWait* ClosedWait::create() {
  auto* type = new ClosedWait();
  return engine::finishCreate(type, type->init());
}

bool ClosedWait::init() {
  return initPointType("坎张", 1, 55, {}, occurrences);
}

bool ClosedWait::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                           engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int ClosedWait::occurrences(const FanHand& h) {
  const int w = h.winTile;
  return w >= 2 && w <= 8 && h.sequences.contains(w) && !h.sequences.contains(w + 1) &&
         !h.sequences.contains(w - 1);
}
