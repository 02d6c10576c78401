#include "game/FullyConcealedHand.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

FullyConcealedHand* FullyConcealedHand::create() {
  auto* type = new FullyConcealedHand();
  return engine::finishCreate(type, type->init());
}

bool FullyConcealedHand::init() {
  return initPointType("不求人", 4, 39, {43, 57}, occurrences, kReadsTableOnly);
}

bool FullyConcealedHand::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                   engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int FullyConcealedHand::occurrences(const FanHand& h) {
  return !h.hasExposedMeld() && h.winType == kActionTypeDrawWin;
}
