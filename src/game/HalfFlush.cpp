#include "game/HalfFlush.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

HalfFlush* HalfFlush::create() {
  auto* type = new HalfFlush();
  return engine::finishCreate(type, type->init());
}

bool HalfFlush::init() {
  return initPointType("混一色", 6, 34, {}, occurrences);
}

bool HalfFlush::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                          engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int HalfFlush::occurrences(const FanHand& h) {
  if (h.meldCount() == 7) {
    return FanHand::isCharacter(h.key(0)) && FanHand::isHonour(h.lastKey());
  }
  return (FanHand::isHonour(h.key(0)) && FanHand::isCharacter(h.key(1))) ||
         (FanHand::isCharacter(h.key(0)) && FanHand::isHonour(h.lastKey()));
}
