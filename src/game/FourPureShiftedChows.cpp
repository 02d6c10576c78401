#include "game/FourPureShiftedChows.h"

#include "game/FanHand.h"
#include "game/SettlementData.h"

FourPureShiftedChows* FourPureShiftedChows::create() {
  auto* type = new FourPureShiftedChows();
  return engine::finishCreate(type, type->init());
}

bool FourPureShiftedChows::init() {
  return initPointType("一色四步高", 32, 16, {23, 52, 50}, occurrences);
}

bool FourPureShiftedChows::isSatisfy(SettlementData* settlement, engine::Array* candidates,
                                     engine::Array* matched) {
  return satisfyWith(settlement, candidates, matched, occurrences);
}

int FourPureShiftedChows::occurrences(const FanHand& h) {
  return h.sequences.size() == 4 && FanHand::risesEvenly(h.sequences, 0, 4);
}
