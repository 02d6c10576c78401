/*
 * Matches three consecutive entries of the triple list that rise by one.
 */
#include "game/PureShiftedPungs.h"

#include "game/FanHand.h"

PureShiftedPungs* PureShiftedPungs::create() {
  auto* type = new PureShiftedPungs();
  return engine::finishCreate(type, type->init());
}

bool PureShiftedPungs::init() {
  return initPointType("一色三节高", 24, 20, {}, occurrences);
}

int PureShiftedPungs::occurrences(const FanHand& h) {
  const CodeList& t = h.triples;
  auto shifted = [&t](std::size_t first) {
    // Honour codes follow 9 directly, so 8, 9, 10 rises by one and needs this bound.
    return FanHand::risesByOne(t, first, 3) && t[first + 2] <= 9;
  };
  if (t.size() == 3) return shifted(0);
  return t.size() == 4 && (shifted(0) || shifted(1));
}
