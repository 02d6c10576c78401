/*
 * Needs a concealedPungCount of exactly four, so a fourth triplet completed by a discard leaves
 * three and the test gives 0.
 */
#include "game/FourConcealedPungs.h"

#include "game/FanHand.h"

FourConcealedPungs* FourConcealedPungs::create() {
  auto* type = new FourConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool FourConcealedPungs::init() {
  return initPointType("四暗刻", 64, 12, {43, 33, 25, 46}, occurrences);
}

int FourConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 4;
}
