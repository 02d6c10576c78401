/*
 * Scores a hand with at least one exposed kong; several still yield 1, since the test is a bool.
 */
#include "game/MeldedKong.h"

#include "game/FanHand.h"

MeldedKong* MeldedKong::create() {
  auto* type = new MeldedKong();
  return engine::finishCreate(type, type->init());
}

bool MeldedKong::init() {
  return initPointType("明杠", 1, 53, {}, occurrences, kReadsTableOnly);
}

int MeldedKong::occurrences(const FanHand& h) {
  return !h.exposedKongs.empty();
}
