/*
 * Matches four triples rising by one; the last is then the highest, so testing it alone rejects 7,
 * 8, 9, 10, which reaches the honours.
 */
#include "game/FourPureShiftedPungs.h"

#include "game/FanHand.h"

FourPureShiftedPungs* FourPureShiftedPungs::create() {
  auto* type = new FourPureShiftedPungs();
  return engine::finishCreate(type, type->init());
}

bool FourPureShiftedPungs::init() {
  return initPointType("一色四节高", 48, 15, {19, 20, 33}, occurrences);
}

int FourPureShiftedPungs::occurrences(const FanHand& h) {
  return h.triples.size() == 4 && h.triples.back() <= 9 && FanHand::risesByOne(h.triples, 0, 4);
}
