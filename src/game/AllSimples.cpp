/*
 * Looks for terminals and honours by key alone in a hand of seven melds, and by kind of meld
 * otherwise.
 */
#include "game/AllSimples.h"

#include "game/FanHand.h"

AllSimples* AllSimples::create() {
  auto* type = new AllSimples();
  return engine::finishCreate(type, type->init());
}

bool AllSimples::init() {
  return initPointType("断幺九", 2, 48, {}, occurrences);
}

int AllSimples::occurrences(const FanHand& h) {
  if (h.meldCount() == 7) return h.meldKeys.countIf(FanHand::isTerminalOrHonour) == 0;
  // Sequence keys have a narrower range than single tiles: a key of 2 or 8 fails here, though
  // neither is a terminal.
  return !FanHand::isTerminalOrHonour(h.key(0)) &&
         h.sequences.all([](int code) { return code >= 3 && code <= 7; }) &&
         h.triples.countIf(FanHand::isTerminalOrHonour) == 0;
}
