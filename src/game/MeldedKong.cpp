#include "game/MeldedKong.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

MeldedKong* MeldedKong::create() {
  auto* type = new MeldedKong();
  return engine::finishCreate(type, type->init());
}

bool MeldedKong::init() {
  return initPointType("明杠", 1, 53, {});
}

bool MeldedKong::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                           engine::Array* matched) {
  if (!settlement || !candidates) return false;
  if (const FanHand* scoped = FanHand::scopedFor(*settlement)) {
    return recordMatch(candidates, matched, occurrences(*scoped));
  }
  return recordMatch(candidates, matched, occurrences(FanHand(*settlement)));
}

int MeldedKong::occurrences(const FanHand& h) {
  return !h.exposedKongs.empty();
}
