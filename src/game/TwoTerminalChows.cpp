/*
 * Counts pairs of sequences keyed 2 and 8 that stand at mirrored places in the hand's list.
 */
#include "game/TwoTerminalChows.h"

#include "game/FanHand.h"

TwoTerminalChows* TwoTerminalChows::create() {
  auto* type = new TwoTerminalChows();
  return engine::finishCreate(type, type->init());
}

bool TwoTerminalChows::init() {
  return initPointType("老少副", 1, 51, {}, occurrences);
}

int TwoTerminalChows::occurrences(const FanHand& h) {
  const CodeList& s = h.sequences;
  const std::size_t n = s.size();
  int times = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // Index i meets n - 1 - i, so 2, 2, 8, 8 gives 2.
    if (s[i] == 2 && s[n - 1 - i] == 8) ++times;
  }
  return times;
}
