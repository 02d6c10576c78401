/*
 * Matches when the hand has exactly four sequences and all are equal; the size test guards the
 * range compared.
 */
#include "game/QuadrupleChow.h"

#include "game/FanHand.h"

QuadrupleChow* QuadrupleChow::create() {
  auto* type = new QuadrupleChow();
  return engine::finishCreate(type, type->init());
}

bool QuadrupleChow::init() {
  return initPointType("一色四同顺", 48, 14, {20, 19, 45, 49}, occurrences);
}

int QuadrupleChow::occurrences(const FanHand& h) {
  return h.sequences.size() == 4 && FanHand::allEqual(h.sequences, 0, 4);
}
