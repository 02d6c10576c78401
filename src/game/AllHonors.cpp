#include "game/AllHonors.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

AllHonors* AllHonors::create() {
  auto* type = new AllHonors();
  return engine::finishCreate(type, type->init());
}

bool AllHonors::init() {
  return initPointType("字一色", 64, 11, {33, 18, 38, 52}, occurrences);
}

bool AllHonors::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                          engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int AllHonors::occurrences(const FanHand& h) {
  return h.meldKeys.all(FanHand::isHonour);
}
