#include "game/MeldedKong.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

MeldedKong* MeldedKong::create() {
  auto* type = new MeldedKong();
  return engine::finishCreate(type, type->init());
}

bool MeldedKong::init() {
  return initPointType("明杠", 1, 53, {}, occurrences, kReadsTableOnly);
}

bool MeldedKong::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                           engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int MeldedKong::occurrences(const FanHand& h) {
  return !h.exposedKongs.empty();
}
