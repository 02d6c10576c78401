/*
 * Counts once a hand whose four melds beside the pair, found at key 0, are all sequences.
 */
#include "game/AllChows.h"

#include "game/FanHand.h"

AllChows* AllChows::create() {
  auto* type = new AllChows();
  return engine::finishCreate(type, type->init());
}

bool AllChows::init() {
  return initPointType("平胡", 2, 44, {}, occurrences);
}

int AllChows::occurrences(const FanHand& h) {
  return h.sequences.size() == 4 && FanHand::isCharacter(h.key(0));
}
