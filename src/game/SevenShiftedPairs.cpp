/*
 * Tests seven melds for keys that climb by one.
 */
#include "game/SevenShiftedPairs.h"

#include "game/FanHand.h"

SevenShiftedPairs* SevenShiftedPairs::create() {
  auto* type = new SevenShiftedPairs();
  return engine::finishCreate(type, type->init());
}

bool SevenShiftedPairs::init() {
  return initPointType("七连对", 88, 3, {21, 39, 56, 43, 22}, occurrences);
}

int SevenShiftedPairs::occurrences(const FanHand& h) {
  // The bound of 9 shuts out honours: 3 to 9 passes, 4 to 10 fails.
  return h.meldCount() == 7 && h.lastKey() <= 9 && FanHand::risesByOne(h.meldKeys, 0, 7);
}
