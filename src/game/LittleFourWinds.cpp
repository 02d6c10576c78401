/*
 * Scores three wind triples beside a pair of winds.
 */
#include "game/LittleFourWinds.h"

#include "game/FanHand.h"

LittleFourWinds* LittleFourWinds::create() {
  auto* type = new LittleFourWinds();
  return engine::finishCreate(type, type->init());
}

bool LittleFourWinds::init() {
  return initPointType("小四喜", 64, 9, {27, 52}, occurrences);
}

int LittleFourWinds::occurrences(const FanHand& h) {
  const std::size_t t = h.triples.size();
  // The count must be exactly 3: a fourth triple may be present but not be a wind.
  return FanHand::isWind(h.key(0)) && (t == 3 || t == 4) && h.triples.countIf(FanHand::isWind) == 3;
}
