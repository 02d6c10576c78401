/*
 * Matches when the concealed triple count is exactly 2, so a hand with three gives 0 here.
 */
#include "game/TwoConcealedPungs.h"

#include "game/FanHand.h"

TwoConcealedPungs* TwoConcealedPungs::create() {
  auto* type = new TwoConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool TwoConcealedPungs::init() {
  return initPointType("双暗刻", 2, 46, {}, occurrences);
}

int TwoConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 2;
}
