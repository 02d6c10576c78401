/*
 * Counts 1 or 0 from two keys of the hand, without scanning the rest, so the result depends on key
 * order.
 */
#include "game/HalfFlush.h"

#include "game/FanHand.h"

HalfFlush* HalfFlush::create() {
  auto* type = new HalfFlush();
  return engine::finishCreate(type, type->init());
}

bool HalfFlush::init() {
  return initPointType("混一色", 6, 34, {}, occurrences);
}

int HalfFlush::occurrences(const FanHand& h) {
  if (h.meldCount() == 7) {
    return FanHand::isCharacter(h.key(0)) && FanHand::isHonour(h.lastKey());
  }
  // Unlike with seven melds, an honour may come first here if a character follows.
  return (FanHand::isHonour(h.key(0)) && FanHand::isCharacter(h.key(1))) ||
         (FanHand::isCharacter(h.key(0)) && FanHand::isHonour(h.lastKey()));
}
