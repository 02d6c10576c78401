/*
 * Scores two dragon triples beside a pair of dragons.
 */
#include "game/LittleThreeDragons.h"

#include "game/FanHand.h"

LittleThreeDragons* LittleThreeDragons::create() {
  auto* type = new LittleThreeDragons();
  return engine::finishCreate(type, type->init());
}

bool LittleThreeDragons::init() {
  return initPointType("小三元", 64, 10, {36, 42, 52}, occurrences);
}

int LittleThreeDragons::occurrences(const FanHand& h) {
  const std::size_t t = h.triples.size();
  // Up to two further triples of other codes are allowed; a third dragon triple makes the count 3
  // and fails.
  return FanHand::isDragon(h.key(0)) && t >= 2 && t <= 4 &&
         h.triples.countIf(FanHand::isDragon) == 2;
}
