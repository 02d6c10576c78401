/*
 * Counts the wind melds beside the pair, which sits at key 0 and must not be a wind itself.
 */
#include "game/BigFourWind.h"

#include "game/FanHand.h"

BigFourWind* BigFourWind::create() {
  auto* type = new BigFourWind();
  return engine::finishCreate(type, type->init());
}

bool BigFourWind::init() {
  return initPointType("大四喜", 88, 1, {9, 27, 33, 52}, occurrences);
}

int BigFourWind::occurrences(const FanHand& h) {
  const std::size_t n = h.meldCount();
  if (n < 1 || n > 5 || FanHand::isWind(h.key(0))) return 0;
  int winds = 0;
  // Starting past the pair, a count of 4 needs all five melds, so a smaller n yields 0.
  for (std::size_t i = 1; i < n; ++i) {
    if (FanHand::isWind(h.key(i))) ++winds;
  }
  return winds == 4;
}
