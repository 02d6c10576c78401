/*
 * Counts the triples coded 1, 9 or wind and reports that number as the matches, so triples of 1, 9
 * and 5 give 2.
 */
#include "game/PungOfTerminalsOrHonors.h"

#include "game/FanHand.h"

PungOfTerminalsOrHonors* PungOfTerminalsOrHonors::create() {
  auto* type = new PungOfTerminalsOrHonors();
  return engine::finishCreate(type, type->init());
}

bool PungOfTerminalsOrHonors::init() {
  return initPointType("幺九刻", 1, 52, {}, occurrences);
}

int PungOfTerminalsOrHonors::occurrences(const FanHand& h) {
  return h.triples.countIf(
      [](int code) { return code == 1 || code == 9 || FanHand::isWind(code); });
}
