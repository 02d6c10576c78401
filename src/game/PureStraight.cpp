/*
 * Matches sequences keyed by their middle tiles 2, 5 and 8.
 */
#include "game/PureStraight.h"

#include "game/FanHand.h"

PureStraight* PureStraight::create() {
  auto* type = new PureStraight();
  return engine::finishCreate(type, type->init());
}

bool PureStraight::init() {
  return initPointType("清龙", 16, 24, {50, 51}, occurrences);
}

int PureStraight::occurrences(const FanHand& h) {
  const CodeList& s = h.sequences;
  if (s.size() == 3) return s[0] == 2 && s[1] == 5 && s[2] == 8;
  // The spare sequence may fall on either side of 5: 2, 2, 5, 8 or 2, 5, 7, 8.
  return s.size() == 4 && s[0] == 2 && s[3] == 8 && (s[1] == 5 || s[2] == 5);
}
