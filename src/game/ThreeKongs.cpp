/*
 * Adds both kong lists, so two exposed and one concealed match, while four kongs give 0.
 */
#include "game/ThreeKongs.h"

#include "game/FanHand.h"

ThreeKongs* ThreeKongs::create() {
  auto* type = new ThreeKongs();
  return engine::finishCreate(type, type->init());
}

bool ThreeKongs::init() {
  return initPointType("三杠子", 32, 17, {40, 53}, occurrences, kReadsTableOnly);
}

int ThreeKongs::occurrences(const FanHand& h) {
  return h.exposedKongs.size() + h.concealedKongs.size() == 3;
}
