#include "game/FourConcealedPungs.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

FourConcealedPungs* FourConcealedPungs::create() {
  auto* type = new FourConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool FourConcealedPungs::init() {
  return initPointType("四暗刻", 64, 12, {43, 33, 25, 46}, occurrences);
}

bool FourConcealedPungs::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                   engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int FourConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 4;
}
