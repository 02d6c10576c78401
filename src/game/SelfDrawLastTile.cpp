#include "game/SelfDrawLastTile.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

SelfDrawLastTile* SelfDrawLastTile::create() {
  auto* type = new SelfDrawLastTile();
  return engine::finishCreate(type, type->init());
}

bool SelfDrawLastTile::init() {
  return initPointType("妙手回春", 8, 30, {57});
}

bool SelfDrawLastTile::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                 engine::Array* matched) {
  if (!settlement || !candidates) return false;
  if (const FanHand* scoped = FanHand::scopedFor(*settlement)) {
    return recordMatch(candidates, matched, occurrences(*scoped));
  }
  return recordMatch(candidates, matched, occurrences(FanHand(*settlement)));
}

int SelfDrawLastTile::occurrences(const FanHand& h) {
  return h.winType == kActionTypeDrawWin && h.excess == 0;
}
