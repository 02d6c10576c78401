/*
 * Scores once however many concealed kongs the record lists, because the test yields a bool and
 * not the list's size.
 */
#include "game/ConcealedKong.h"

#include "game/FanHand.h"

ConcealedKong* ConcealedKong::create() {
  auto* type = new ConcealedKong();
  return engine::finishCreate(type, type->init());
}

bool ConcealedKong::init() {
  return initPointType("暗杠", 2, 47, {}, occurrences, kReadsTableOnly);
}

int ConcealedKong::occurrences(const FanHand& h) {
  return !h.concealedKongs.empty();
}
