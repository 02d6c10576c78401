#include "game/AllHonors.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

AllHonors* AllHonors::create() {
  auto* type = new AllHonors();
  return engine::finishCreate(type, type->init());
}

bool AllHonors::init() {
  return initPointType("字一色", 64, 11, {33, 18, 38, 52});
}

bool AllHonors::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                          engine::Array* matched) {
  if (!settlement || !candidates) return false;
  if (const FanHand* scoped = FanHand::scopedFor(*settlement)) {
    return recordMatch(candidates, matched, occurrences(*scoped));
  }
  return recordMatch(candidates, matched, occurrences(FanHand(*settlement)));
}

int AllHonors::occurrences(const FanHand& h) {
  return h.meldKeys.all(FanHand::isHonour);
}
