#include "game/TianTing.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

TianTing* TianTing::create() {
  auto* type = new TianTing();
  return engine::finishCreate(type, type->init());
}

bool TianTing::init() {
  return initPointType("天听", 16, 26, {}, occurrences, kReadsTableOnly);
}

bool TianTing::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                         engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int TianTing::occurrences(const FanHand& h) {
  const std::size_t held = h.hand.size();
  return h.ownDiscards > 0 && h.ownFirstDiscardStatus == kTileStatusTingDiscard &&
         (held == 13 || held == 14);
}
