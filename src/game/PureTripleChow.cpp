/*
 * Matches three equal entries standing together in the sequence list.
 */
#include "game/PureTripleChow.h"

#include "game/FanHand.h"

PureTripleChow* PureTripleChow::create() {
  auto* type = new PureTripleChow();
  return engine::finishCreate(type, type->init());
}

bool PureTripleChow::init() {
  return initPointType("一色三同顺", 24, 19, {20, 49}, occurrences);
}

int PureTripleChow::occurrences(const FanHand& h) {
  const CodeList& s = h.sequences;
  if (s.size() == 3) return FanHand::allEqual(s, 0, 3);
  // With four sequences the odd one is last or first: 2, 2, 2, 5 or 2, 5, 5, 5.
  return s.size() == 4 && (FanHand::allEqual(s, 0, 3) || FanHand::allEqual(s, 1, 3));
}
