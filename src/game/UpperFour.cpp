#include "game/UpperFour.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

UpperFour* UpperFour::create() {
  auto* type = new UpperFour();
  return engine::finishCreate(type, type->init());
}

bool UpperFour::init() {
  return initPointType("大于五", 12, 28, {}, occurrences);
}

bool UpperFour::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                          engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int UpperFour::occurrences(const FanHand& h) {
  return h.meldKeys.all([](int code) { return code >= 6 && code <= 9; });
}
