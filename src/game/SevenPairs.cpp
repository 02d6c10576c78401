/*
 * Takes any split into seven melds as one occurrence, without looking at their keys or kinds.
 */
#include "game/SevenPairs.h"

#include "game/FanHand.h"

SevenPairs* SevenPairs::create() {
  auto* type = new SevenPairs();
  return engine::finishCreate(type, type->init());
}

bool SevenPairs::init() {
  return initPointType("七对", 24, 22, {43, 39, 56}, occurrences);
}

int SevenPairs::occurrences(const FanHand& h) {
  return h.meldCount() == 7;
}
