/*
 * Counts triples alone, and kongs enter that list too, so four kongs or a mix also match.
 */
#include "game/AllPungs.h"

#include "game/FanHand.h"

AllPungs* AllPungs::create() {
  auto* type = new AllPungs();
  return engine::finishCreate(type, type->init());
}

bool AllPungs::init() {
  return initPointType("碰碰胡", 6, 33, {}, occurrences);
}

int AllPungs::occurrences(const FanHand& h) {
  return h.triples.size() == 4;
}
