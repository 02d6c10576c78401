#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/MeldList.h"
#include "game/MeldShape.h"
#include "game/TileCounts.h"

// The hand analysis on per-code counts. Every rule of the analysis compares
// codes only, so a sorted part is fully described by its counts; the callers
// build tile and meld records only for what they hand on. Can-win, waits and
// the ready map search nothing: honours need only their counts mod 3 and the
// characters are looked up in a table of count patterns made once (a few
// kilobytes, safe to reach from any thread).
class HandShape {
 public:
  using Melds = MeldList;

  // The quick filter for a complete part (3n+2 tiles): characters counted
  // together and each honour apart, exactly one counter of remainder 2.
  static bool passesCompleteFilter(const TileCounts& counts);
  // The quick filter for a ready part (3n+1 tiles), seven pairs included.
  static bool passesReadyFilter(const TileCounts& counts);
  // Two tiles of one code.
  static bool isOneEye(const TileCounts& counts);
  // Seven pairs of 14 tiles, four of a code being two pairs; the pair codes
  // in ascending order go to `pairCodes` when it is given and the counts are
  // seven pairs.
  static bool sevenPairs(const TileCounts& counts, std::vector<int>* pairCodes);
  static bool canWin(const TileCounts& counts);
  // The codes that complete the counts, bit `code` set for each.
  static std::uint32_t waits(const TileCounts& counts);
  // The ready map on counts: entry `code` holds waits() of the counts less
  // one tile of that code when the rest passes the ready filter, 0 when it
  // does not or the code is not held.
  static std::array<std::uint32_t, MahjongTile::kMaxCode + 1> waitsByDiscard(
      const TileCounts& counts);

  // For each code held three times its triplet, and for each code a <= 7
  // with a, a+1 and a+2 held the sequence keyed a+1; a triplet before the
  // sequence that starts on the same code.
  static std::vector<MeldShape> candidates(const TileCounts& counts);
  // The decompositions of the counts into the candidates and one pair, each
  // found once, in search order.
  static std::vector<Melds> normalDecompositions(const TileCounts& counts,
                                                 const std::vector<MeldShape>& candidates,
                                                 bool stopAtFirst);
  // Every decomposition of a concealed part, in the order the hand analysis
  // returns them: the one eye alone, else seven pairs first, then the normal
  // ones when the complete filter passes.
  static std::vector<Melds> decompositions(const TileCounts& counts, bool stopAtFirst);
};
