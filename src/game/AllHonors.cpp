/*
 * Tests the keys of all melds, pair included, whatever their shape.
 */
#include "game/AllHonors.h"

#include "game/FanHand.h"

AllHonors* AllHonors::create() {
  auto* type = new AllHonors();
  return engine::finishCreate(type, type->init());
}

bool AllHonors::init() {
  // A match also rules out types 18 (AllTerminalAndHonors) and 33 (AllPungs).
  return initPointType("字一色", 64, 11, {33, 18, 38, 52}, occurrences);
}

int AllHonors::occurrences(const FanHand& h) {
  return h.meldKeys.all(FanHand::isHonour);
}
