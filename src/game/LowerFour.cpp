/*
 * Scores 1 when every code in the meld keys is 1 to 4, and 0 when one lies outside.
 */
#include "game/LowerFour.h"

#include "game/FanHand.h"

LowerFour* LowerFour::create() {
  auto* type = new LowerFour();
  return engine::finishCreate(type, type->init());
}

bool LowerFour::init() {
  return initPointType("小于五", 12, 29, {}, occurrences);
}

int LowerFour::occurrences(const FanHand& h) {
  return h.meldKeys.all([](int code) { return code >= 1 && code <= 4; });
}
