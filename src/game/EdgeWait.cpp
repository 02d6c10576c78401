/*
 * Keeps the last sequence key on each side of 5 and compares it with the winning tile: winning on
 * 3, key 2 alone matches, but keys 2 then 3 do not.
 */
#include "game/EdgeWait.h"

#include "game/FanHand.h"

EdgeWait* EdgeWait::create() {
  auto* type = new EdgeWait();
  return engine::finishCreate(type, type->init());
}

bool EdgeWait::init() {
  return initPointType("边张", 1, 54, {}, occurrences);
}

int EdgeWait::occurrences(const FanHand& h) {
  int lastBelowFive = 0;
  int lastAboveFive = 0;
  for (short key : h.sequences) {
    if (key < 5) lastBelowFive = key;
    if (key > 5) lastAboveFive = key;
  }
  return (h.winTile == 3 && lastBelowFive == 2) || (h.winTile == 7 && lastAboveFive == 8);
}
