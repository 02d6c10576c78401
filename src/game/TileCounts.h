#pragma once

#include <array>

#include "engine/base/Array.h"
#include "game/MahjongTile.h"

// A set of tiles as per-code counts. The hand analysis and the computer's
// tile choices compare codes only, so the counts describe a sorted set
// fully, and copying a count table is far cheaper than copying arrays of
// tile records.
struct TileCounts {
  std::array<int, MahjongTile::kMaxCode + 1> ofCode{};  // index = code, slot 0 unused
  int total = 0;

  // Anything in the array that is no valid tile takes no part. Inline, as
  // the analysis counts a hand on every call.
  static TileCounts of(const engine::Array* tiles) {
    TileCounts counts;
    if (!tiles) return counts;
    for (const engine::Ref* object : *tiles) {
      const int code = MahjongTile::codeOf(object);
      if (MahjongTile::isValidCode(code)) counts.add(code, 1);
    }
    return counts;
  }

  // 0 for a number that is no tile code.
  int at(int code) const {
    return MahjongTile::isValidCode(code) ? ofCode[static_cast<std::size_t>(code)] : 0;
  }
  void add(int code, int times) {
    ofCode[static_cast<std::size_t>(code)] += times;
    total += times;
  }
  // The removal rules of Meld::removeFromArray: false, the counts unchanged,
  // when the meld of this type and key is not held.
  bool takeOutMeld(int meldType, int key);
};
