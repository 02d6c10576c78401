/*
 * Adds exposed and concealed kongs together, so three exposed and one concealed match as well as
 * four of either kind.
 */
#include "game/FourKongs.h"

#include "game/FanHand.h"

FourKongs* FourKongs::create() {
  auto* type = new FourKongs();
  return engine::finishCreate(type, type->init());
}

bool FourKongs::init() {
  return initPointType("四杠子", 88, 5, {40, 53, 56}, occurrences, kReadsTableOnly);
}

int FourKongs::occurrences(const FanHand& h) {
  return h.exposedKongs.size() + h.concealedKongs.size() == 4;
}
