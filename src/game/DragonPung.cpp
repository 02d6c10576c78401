/*
 * Matches exactly one dragon triple among codes 14 to 16; a hand with two of them gives 0 here.
 */
#include "game/DragonPung.h"

#include "game/FanHand.h"

DragonPung* DragonPung::create() {
  auto* type = new DragonPung();
  return engine::finishCreate(type, type->init());
}

bool DragonPung::init() {
  return initPointType("箭刻", 2, 42, {}, occurrences);
}

int DragonPung::occurrences(const FanHand& h) {
  return h.triples.countIf(FanHand::isDragon) == 1;
}
