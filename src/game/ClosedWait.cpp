/*
 * Matches when the winning tile is a sequence's key, its middle tile, and no neighbouring key
 * exists: on 5, keys 5 and 6 give 0.
 */
#include "game/ClosedWait.h"

#include "game/FanHand.h"

ClosedWait* ClosedWait::create() {
  auto* type = new ClosedWait();
  return engine::finishCreate(type, type->init());
}

bool ClosedWait::init() {
  return initPointType("坎张", 1, 55, {}, occurrences);
}

int ClosedWait::occurrences(const FanHand& h) {
  const int w = h.winTile;
  return w >= 2 && w <= 8 && h.sequences.contains(w) && !h.sequences.contains(w + 1) &&
         !h.sequences.contains(w - 1);
}
