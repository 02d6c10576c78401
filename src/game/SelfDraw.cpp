#include "game/SelfDraw.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

SelfDraw* SelfDraw::create() {
  auto* type = new SelfDraw();
  return engine::finishCreate(type, type->init());
}

bool SelfDraw::init() {
  return initPointType("自摸", 1, 57, {});
}

bool SelfDraw::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                         engine::Array* matched) {
  if (!settlement || !candidates) return false;
  if (const FanHand* scoped = FanHand::scopedFor(*settlement)) {
    return recordMatch(candidates, matched, occurrences(*scoped));
  }
  return recordMatch(candidates, matched, occurrences(FanHand(*settlement)));
}

int SelfDraw::occurrences(const FanHand& h) {
  return h.winType == kActionTypeDrawWin;
}
