/*
 * Takes one meld out of a count table, testing before it subtracts.
 */
#include "game/TileCounts.h"

#include "game/Meld.h"

namespace {

// Tile removal treats these never-created meld types as a kong and a
// triplet.
constexpr int kKongLikeType = 12;
constexpr int kTripletLikeType = 13;

}  // namespace

bool TileCounts::takeOutMeld(int meldType, int key) {
  switch (meldType) {
    case kMeldTypeChow:
    case kMeldTypeConcealedChow:
      // The key is the middle tile, so 5 takes 4, 5 and 6. A separate first loop keeps the counts
      // whole on failure.
      for (int code = key - 1; code <= key + 1; ++code) {
        if (at(code) == 0) return false;
      }
      for (int code = key - 1; code <= key + 1; ++code) add(code, -1);
      return true;
    case kMeldTypePong:
    case kMeldTypeConcealedTriplet:
    case kTripletLikeType:
      if (at(key) < 3) return false;
      add(key, -3);
      return true;
    case kMeldTypeExposedKong:
    case kMeldTypeConcealedKong:
    case kKongLikeType:
      // Needs exactly four, whereas a triplet may come out of four and leave one.
      if (at(key) != 4) return false;
      add(key, -4);
      return true;
    case kMeldTypePair:
      if (at(key) < 2) return false;
      add(key, -2);
      return true;
    default:
      return false;
  }
}
