#include "game/TwoConcealedKongs.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TwoConcealedKongs* TwoConcealedKongs::create() {
  auto* type = new TwoConcealedKongs();
  return engine::finishCreate(type, type->init());
}

bool TwoConcealedKongs::init() {
  return initPointType("双暗杠", 6, 37, {46, 47}, occurrences, kReadsTableOnly);
}

bool TwoConcealedKongs::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                  engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int TwoConcealedKongs::occurrences(const FanHand& h) {
  return h.concealedKongs.size() == 2;
}
