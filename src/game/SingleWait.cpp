#include "game/SingleWait.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

SingleWait* SingleWait::create() {
  auto* type = new SingleWait();
  return engine::finishCreate(type, type->init());
}

bool SingleWait::init() {
  return initPointType("单调将", 1, 56, {}, occurrences);
}

bool SingleWait::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                           engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int SingleWait::occurrences(const FanHand& h) {
  return h.meldCount() > 0 && h.key(0) == h.winTile && h.canHuCount == 1;
}
