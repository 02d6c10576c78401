#pragma once

#include <vector>

#include "game/TileCounts.h"

namespace engine {
class Array;
}

// An array of tiles read once: the code of every element in array order (0
// for anything that is no tile), the counts of the valid codes, and whether
// every element is a tile. The computer's choosers work on these, so that a
// decision tests each element's type once rather than once for every tile it
// asks about.
struct TileCodes {
  std::vector<int> codes;
  TileCounts counts;
  bool allTiles = true;

  // A null array reads as an empty one.
  static TileCodes of(const engine::Array* tiles);
};
