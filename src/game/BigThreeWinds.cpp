/*
 * Matches on exactly three wind triples, so a fourth gives 0; the pair and the remaining meld are
 * not looked at.
 */
#include "game/BigThreeWinds.h"

#include "game/FanHand.h"

BigThreeWinds* BigThreeWinds::create() {
  auto* type = new BigThreeWinds();
  return engine::finishCreate(type, type->init());
}

bool BigThreeWinds::init() {
  return initPointType("三风刻", 12, 27, {52}, occurrences);
}

int BigThreeWinds::occurrences(const FanHand& h) {
  return h.triples.countIf(FanHand::isWind) == 3;
}
