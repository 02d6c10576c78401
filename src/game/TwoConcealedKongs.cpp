/*
 * Matches exactly two concealed kongs; exposed ones are not looked at, and a third concealed one
 * gives 0.
 */
#include "game/TwoConcealedKongs.h"

#include "game/FanHand.h"

TwoConcealedKongs* TwoConcealedKongs::create() {
  auto* type = new TwoConcealedKongs();
  return engine::finishCreate(type, type->init());
}

bool TwoConcealedKongs::init() {
  return initPointType("双暗杠", 6, 37, {46, 47}, occurrences, kReadsTableOnly);
}

int TwoConcealedKongs::occurrences(const FanHand& h) {
  return h.concealedKongs.size() == 2;
}
