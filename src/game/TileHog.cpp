/*
 * Sums hand, pungs and chows per code and counts the codes that reach four; the kong lists are not
 * added.
 */
#include "game/TileHog.h"

#include "game/FanHand.h"

TileHog* TileHog::create() {
  auto* type = new TileHog();
  return engine::finishCreate(type, type->init());
}

bool TileHog::init() {
  return initPointType("四归一", 2, 45, {}, occurrences, kReadsTableOnly);
}

int TileHog::occurrences(const FanHand& h) {
  int held[MahjongTile::kMaxCode + 1] = {};
  auto add = [&held](int code, int count) {
    if (MahjongTile::isValidCode(code)) held[code] += count;
  };
  for (short code : h.hand) add(code, 1);
  for (short key : h.pungs) add(key, 3);
  // A chow with key 5 adds 4, 5 and 6, so together with a pung of 5 it scores once.
  for (short key : h.chows) {
    for (int code = key - 1; code <= key + 1; ++code) add(code, 1);
  }
  int times = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (held[code] == 4) ++times;
  }
  return times;
}
