#include "game/ThreeConcealedPungs.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

ThreeConcealedPungs* ThreeConcealedPungs::create() {
  auto* type = new ThreeConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool ThreeConcealedPungs::init() {
  return initPointType("三暗刻", 16, 25, {46}, occurrences);
}

bool ThreeConcealedPungs::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                    engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int ThreeConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 3;
}
