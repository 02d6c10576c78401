/*
 * Scores once when a hand has exactly two exposed kongs; one, three or four make the comparison
 * false, hence 0.
 */
#include "game/TwoMeldedKongs.h"

#include "game/FanHand.h"

TwoMeldedKongs* TwoMeldedKongs::create() {
  auto* type = new TwoMeldedKongs();
  return engine::finishCreate(type, type->init());
}

bool TwoMeldedKongs::init() {
  return initPointType("双明杠", 4, 40, {53}, occurrences, kReadsTableOnly);
}

int TwoMeldedKongs::occurrences(const FanHand& h) {
  return h.exposedKongs.size() == 2;
}
