/*
 * Matches one exact hand by comparing its first five keys, pair first, with a fixed list; a hand
 * of fewer melds is turned away before any key is read.
 */
#include "game/PureTerminalChows.h"

#include "game/FanHand.h"

PureTerminalChows* PureTerminalChows::create() {
  auto* type = new PureTerminalChows();
  return engine::finishCreate(type, type->init());
}

bool PureTerminalChows::init() {
  return initPointType("一色双龙会", 64, 13, {22, 21, 44, 49, 51}, occurrences);
}

int PureTerminalChows::occurrences(const FanHand& h) {
  const int expected[] = {5, 2, 2, 8, 8};
  if (h.meldCount() < 5) return 0;
  for (std::size_t i = 0; i < 5; ++i) {
    if (h.key(i) != expected[i]) return 0;
  }
  return 1;
}
