/*
 * Tests whether the winning tile completed meld 0 as the sole wait; the count check precedes
 * key(0).
 */
#include "game/SingleWait.h"

#include "game/FanHand.h"

SingleWait* SingleWait::create() {
  auto* type = new SingleWait();
  return engine::finishCreate(type, type->init());
}

bool SingleWait::init() {
  return initPointType("单调将", 1, 56, {}, occurrences);
}

int SingleWait::occurrences(const FanHand& h) {
  return h.meldCount() > 0 && h.key(0) == h.winTile && h.canHuCount == 1;
}
