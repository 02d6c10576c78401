#include "game/TwoConcealedPungs.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TwoConcealedPungs* TwoConcealedPungs::create() {
  auto* type = new TwoConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool TwoConcealedPungs::init() {
  return initPointType("双暗刻", 2, 46, {});
}

bool TwoConcealedPungs::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                  engine::Array* matched) {
  if (!settlement || !candidates) return false;
  if (const FanHand* scoped = FanHand::scopedFor(*settlement)) {
    return recordMatch(candidates, matched, occurrences(*scoped));
  }
  return recordMatch(candidates, matched, occurrences(FanHand(*settlement)));
}

int TwoConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 2;
}
