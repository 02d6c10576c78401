/*
 * Scores once when every meld key lies from 6 to 9, so a single key of 5 gives 0.
 */
#include "game/UpperFour.h"

#include "game/FanHand.h"

UpperFour* UpperFour::create() {
  auto* type = new UpperFour();
  return engine::finishCreate(type, type->init());
}

bool UpperFour::init() {
  return initPointType("大于五", 12, 28, {}, occurrences);
}

int UpperFour::occurrences(const FanHand& h) {
  return h.meldKeys.all([](int code) { return code >= 6 && code <= 9; });
}
