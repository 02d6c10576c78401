/*
 * Compares every pair of sequences and stops at the first match.
 */
#include "game/ShortStraight.h"

#include "game/FanHand.h"

ShortStraight* ShortStraight::create() {
  auto* type = new ShortStraight();
  return engine::finishCreate(type, type->init());
}

bool ShortStraight::init() {
  return initPointType("连六", 1, 50, {}, occurrences);
}

int ShortStraight::occurrences(const FanHand& h) {
  const CodeList& s = h.sequences;
  for (std::size_t i = 0; i < s.size(); ++i) {
    for (std::size_t j = i + 1; j < s.size(); ++j) {
      // Tested both ways, so order is irrelevant: 2 and 5 stand for 1-2-3 and 4-5-6.
      if (s[j] - s[i] == 3 || s[i] - s[j] == 3) return 1;
    }
  }
  return 0;
}
