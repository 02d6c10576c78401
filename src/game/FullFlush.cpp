/*
 * Matches when every meld key lies between 1 and 9; a single honour key, such as 10, gives 0.
 */
#include "game/FullFlush.h"

#include "game/FanHand.h"

FullFlush* FullFlush::create() {
  auto* type = new FullFlush();
  return engine::finishCreate(type, type->init());
}

bool FullFlush::init() {
  return initPointType("清一色", 24, 21, {}, occurrences);
}

int FullFlush::occurrences(const FanHand& h) {
  return h.meldKeys.all(FanHand::isCharacter);
}
