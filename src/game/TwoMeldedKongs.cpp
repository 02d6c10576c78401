#include "game/TwoMeldedKongs.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TwoMeldedKongs* TwoMeldedKongs::create() {
  auto* type = new TwoMeldedKongs();
  return engine::finishCreate(type, type->init());
}

bool TwoMeldedKongs::init() {
  return initPointType("双明杠", 4, 40, {53}, occurrences, kReadsTableOnly);
}

bool TwoMeldedKongs::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                               engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int TwoMeldedKongs::occurrences(const FanHand& h) {
  return h.exposedKongs.size() == 2;
}
