#include "game/DiHu.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

DiHu* DiHu::create() {
  auto* type = new DiHu();
  return engine::finishCreate(type, type->init());
}

bool DiHu::init() {
  return initPointType("地胡", 88, 7, {56, 54, 55});
}

bool DiHu::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                     engine::Array* matched) {
  if (!settlement || !candidates) return false;
  if (const FanHand* scoped = FanHand::scopedFor(*settlement)) {
    return recordMatch(candidates, matched, occurrences(*scoped));
  }
  return recordMatch(candidates, matched, occurrences(FanHand(*settlement)));
}

int DiHu::occurrences(const FanHand& h) {
  return h.bankerDiscards == 1 && h.playerDiscards == 0 && h.winType == kActionTypeDrawWin &&
         64 - h.excess == 28;
}
