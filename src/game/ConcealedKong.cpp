#include "game/ConcealedKong.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

ConcealedKong* ConcealedKong::create() {
  auto* type = new ConcealedKong();
  return engine::finishCreate(type, type->init());
}

bool ConcealedKong::init() {
  return initPointType("暗杠", 2, 47, {}, occurrences, kReadsTableOnly);
}

bool ConcealedKong::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                              engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int ConcealedKong::occurrences(const FanHand& h) {
  return !h.concealedKongs.empty();
}
