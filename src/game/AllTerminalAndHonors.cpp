/*
 * Matches four triples and a pair that all pass the terminal-or-honour test.
 */
#include "game/AllTerminalAndHonors.h"

#include "game/FanHand.h"

AllTerminalAndHonors* AllTerminalAndHonors::create() {
  auto* type = new AllTerminalAndHonors();
  return engine::finishCreate(type, type->init());
}

bool AllTerminalAndHonors::init() {
  return initPointType("混幺九", 32, 18, {33, 52, 38}, occurrences);
}

int AllTerminalAndHonors::occurrences(const FanHand& h) {
  // At least one triple must be keyed 1 or 9: four honour triples with a pair of 1s give 0.
  return FanHand::isTerminalOrHonour(h.key(0)) && h.triples.size() == 4 &&
         h.triples.all(FanHand::isTerminalOrHonour) &&
         h.triples.countIf([](int code) { return code == 1 || code == 9; }) > 0;
}
