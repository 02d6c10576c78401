/*
 * Counts dragon triples, kongs included, and matches on exactly three.
 */
#include "game/BigThreeDragon.h"

#include "game/FanHand.h"

BigThreeDragon* BigThreeDragon::create() {
  auto* type = new BigThreeDragon();
  return engine::finishCreate(type, type->init());
}

bool BigThreeDragon::init() {
  return initPointType("大三元", 88, 2, {10, 36, 42, 52}, occurrences);
}

int BigThreeDragon::occurrences(const FanHand& h) {
  const std::size_t t = h.triples.size();
  // The fourth meld may be a sequence (t is 3) or another triple (t is 4).
  return (t == 3 || t == 4) && h.triples.countIf(FanHand::isDragon) == 3;
}
