/*
 * Tests for seven melds with the keys 10 to 16, in that order.
 */
#include "game/SevenHonourPairs.h"

#include "game/FanHand.h"

SpecialSevenPairs* SpecialSevenPairs::create() {
  auto* type = new SpecialSevenPairs();
  return engine::finishCreate(type, type->init());
}

bool SpecialSevenPairs::init() {
  return initPointType("七星参北斗", 168, 0, {3, 11, 22}, occurrences);
}

int SpecialSevenPairs::occurrences(const FanHand& h) {
  // Comes first, so the loop asks only for keys of existing melds.
  if (h.meldCount() != 7) return 0;
  for (std::size_t i = 0; i < 7; ++i) {
    if (h.key(i) != static_cast<int>(10 + i)) return 0;
  }
  return 1;
}
