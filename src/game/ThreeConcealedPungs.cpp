/*
 * Matches exactly three concealed triples, so two or four give 0; TwoConcealedPungs has the test
 * for two.
 */
#include "game/ThreeConcealedPungs.h"

#include "game/FanHand.h"

ThreeConcealedPungs* ThreeConcealedPungs::create() {
  auto* type = new ThreeConcealedPungs();
  return engine::finishCreate(type, type->init());
}

bool ThreeConcealedPungs::init() {
  return initPointType("三暗刻", 16, 25, {46}, occurrences);
}

int ThreeConcealedPungs::occurrences(const FanHand& h) {
  return h.concealedPungCount() == 3;
}
