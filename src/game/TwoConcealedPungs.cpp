#include "game/TwoConcealedPungs.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TwoConcealedPungs* TwoConcealedPungs::create() {
  auto* type = new TwoConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool TwoConcealedPungs::init() {
  return initPointType("双暗刻", 2, 46, {}, occurrences);
}

bool TwoConcealedPungs::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                  engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int TwoConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 2;
}
