/*
 * Matches four sequences whose keys, in record order, keep one step of 1 or 2: 2, 3, 4, 5 or 2, 4,
 * 6, 8.
 */
#include "game/FourPureShiftedChows.h"

#include "game/FanHand.h"

FourPureShiftedChows* FourPureShiftedChows::create() {
  auto* type = new FourPureShiftedChows();
  return engine::finishCreate(type, type->init());
}

bool FourPureShiftedChows::init() {
  return initPointType("一色四步高", 32, 16, {23, 52, 50}, occurrences);
}

int FourPureShiftedChows::occurrences(const FanHand& h) {
  return h.sequences.size() == 4 && FanHand::risesEvenly(h.sequences, 0, 4);
}
