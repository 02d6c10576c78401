/*
 * Matches when three consecutive entries of the sequence list rise evenly.
 */
#include "game/PureShifitChows.h"

#include "game/FanHand.h"

PureShifitChows* PureShifitChows::create() {
  auto* type = new PureShifitChows();
  return engine::finishCreate(type, type->init());
}

bool PureShifitChows::init() {
  return initPointType("一色三步高", 16, 23, {}, occurrences);
}

int PureShifitChows::occurrences(const FanHand& h) {
  const CodeList& s = h.sequences;
  if (s.size() == 3) return FanHand::risesEvenly(s, 0, 3);
  // Either window of four will do: 2, 5, 6, 7 matches from index 1.
  return s.size() == 4 && (FanHand::risesEvenly(s, 0, 3) || FanHand::risesEvenly(s, 1, 3));
}
