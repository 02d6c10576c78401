/*
 * Scores a hand once when exactly two of its triples are dragons; a third dragon triple makes the
 * result 0.
 */
#include "game/TwoDragonPungs.h"

#include "game/FanHand.h"

TwoDragonPungs* TwoDragonPungs::create() {
  auto* type = new TwoDragonPungs();
  return engine::finishCreate(type, type->init());
}

bool TwoDragonPungs::init() {
  return initPointType("双箭刻", 6, 36, {42}, occurrences);
}

int TwoDragonPungs::occurrences(const FanHand& h) {
  return h.triples.size() >= 2 && h.triples.countIf(FanHand::isDragon) == 2;
}
