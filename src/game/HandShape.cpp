#include "game/HandShape.h"

#include "game/MahjongTile.h"
#include "game/Meld.h"

namespace {

int countAt(const TileCounts& counts, int code) {
  return counts.at(code);
}

class NormalSearch {
 public:
  NormalSearch(const std::vector<MeldShape>& candidates, bool stopAtFirst)
      : candidates_(candidates), stopAtFirst_(stopAtFirst) {}

  std::vector<HandShape::Melds> run(const TileCounts& tiles) {
    if (tiles.total == 2 || !candidates_.empty()) search(tiles, 0);
    return std::move(found_);
  }

 private:
  // Candidates before `from` were tried at an outer level already, so no
  // decomposition is found twice in another order.
  void search(const TileCounts& tiles, std::size_t from) {
    if (tiles.total < 2) return;
    if (tiles.total == 2) {
      for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
        if (countAt(tiles, code) == 2) {
          path_.push_back({kMeldTypePair, code});
          found_.push_back(path_);
          path_.pop_back();
        }
      }
      return;
    }
    for (std::size_t i = from; i < candidates_.size(); ++i) {
      TileCounts rest = tiles;
      if (!rest.takeOutMeld(candidates_[i].type, candidates_[i].key)) continue;
      path_.push_back(candidates_[i]);
      if (rest.total == 0) {
        found_.push_back(path_);
        path_.pop_back();
        return;
      }
      search(rest, i);
      path_.pop_back();
      if (stopAtFirst_ && !found_.empty()) return;
    }
  }

  const std::vector<MeldShape>& candidates_;
  bool stopAtFirst_;
  HandShape::Melds path_;
  std::vector<HandShape::Melds> found_;
};

// Whether the counts split into triplets and sequences only. The lowest
// code left must start a meld, so trying it as a triplet and as a sequence
// covers every split; this finds the same hands as the candidate search.
bool splitsIntoMelds(TileCounts& counts, int from) {
  int code = from;
  while (code <= MahjongTile::kMaxCode && counts.ofCode[static_cast<std::size_t>(code)] == 0)
    ++code;
  if (code > MahjongTile::kMaxCode) return true;
  auto& held = counts.ofCode;
  const auto at = static_cast<std::size_t>(code);
  if (held[at] >= 3) {
    held[at] -= 3;
    const bool found = splitsIntoMelds(counts, code);
    held[at] += 3;
    if (found) return true;
  }
  if (code <= 7 && held[at + 1] > 0 && held[at + 2] > 0) {
    --held[at];
    --held[at + 1];
    --held[at + 2];
    const bool found = splitsIntoMelds(counts, code);
    ++held[at];
    ++held[at + 1];
    ++held[at + 2];
    if (found) return true;
  }
  return false;
}

bool hasNormalDecomposition(const TileCounts& counts) {
  TileCounts rest = counts;
  for (int pair = MahjongTile::kMinCode; pair <= MahjongTile::kMaxCode; ++pair) {
    const auto at = static_cast<std::size_t>(pair);
    if (rest.ofCode[at] < 2) continue;
    rest.ofCode[at] -= 2;
    const bool found = splitsIntoMelds(rest, MahjongTile::kMinCode);
    rest.ofCode[at] += 2;
    if (found) return true;
  }
  return false;
}

}  // namespace

bool HandShape::passesCompleteFilter(const TileCounts& counts) {
  if (counts.total % 3 != 2) return false;
  int suitCounters[8] = {};
  for (int code = 1; code <= 9; ++code) suitCounters[0] += countAt(counts, code);
  for (int code = 10; code <= 16; ++code) suitCounters[code - 9] = countAt(counts, code);
  int remainderTwo = 0;
  for (int counter : suitCounters) {
    int r = counter % 3;
    if (r == 1) return false;
    if (r == 2 && ++remainderTwo > 1) return false;
  }
  return remainderTwo == 1;
}

bool HandShape::passesReadyFilter(const TileCounts& counts) {
  if (counts.total % 3 != 1) return false;
  int pairs = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    int held = countAt(counts, code);
    if (held == 2 || held == 3) pairs += 1;
    if (held == 4) pairs += 2;
    if (pairs == 6) return true;
  }
  int suitCounters[8] = {};
  for (int code = 1; code <= 9; ++code) suitCounters[0] += countAt(counts, code);
  for (int code = 10; code <= 16; ++code) suitCounters[code - 9] = countAt(counts, code);
  int remainderOne = 0;
  int remainderTwo = 0;
  for (int counter : suitCounters) {
    int r = counter % 3;
    if (r == 1 && ++remainderOne > 1) return false;
    if (r == 2 && ++remainderTwo > 2) return false;
  }
  return true;
}

bool HandShape::isOneEye(const TileCounts& counts) {
  if (counts.total != 2) return false;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (countAt(counts, code) == 2) return true;
  }
  return false;
}

bool HandShape::sevenPairs(const TileCounts& counts, std::vector<int>* pairCodes) {
  if (counts.total != 14) return false;
  int pairs = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    int held = countAt(counts, code);
    if (held % 2 != 0) return false;
    for (int i = 0; i < held / 2; ++i) {
      if (pairCodes) pairCodes->push_back(code);
      ++pairs;
    }
  }
  return pairs == 7;
}

bool HandShape::canWin(const TileCounts& counts) {
  if (counts.total == 0) return false;
  if (isOneEye(counts)) return true;
  if (sevenPairs(counts, nullptr)) return true;
  return passesCompleteFilter(counts) && hasNormalDecomposition(counts);
}

bool HandShape::completesWith(const TileCounts& counts, int code) {
  TileCounts completed = counts;
  ++completed.ofCode[static_cast<std::size_t>(code)];
  ++completed.total;
  return canWin(completed);
}

std::uint32_t HandShape::waits(const TileCounts& counts) {
  std::uint32_t codes = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (completesWith(counts, code)) codes |= 1u << code;
  }
  return codes;
}

std::vector<MeldShape> HandShape::candidates(const TileCounts& counts) {
  std::vector<MeldShape> list;
  if (counts.total < 3) return list;
  for (int a = MahjongTile::kMinCode; a <= MahjongTile::kMaxCode; ++a) {
    if (countAt(counts, a) >= 3) list.push_back({kMeldTypeConcealedTriplet, a});
    if (a <= 7 && countAt(counts, a) > 0 && countAt(counts, a + 1) > 0 &&
        countAt(counts, a + 2) > 0) {
      list.push_back({kMeldTypeConcealedChow, a + 1});
    }
  }
  return list;
}

std::vector<HandShape::Melds> HandShape::normalDecompositions(
    const TileCounts& counts, const std::vector<MeldShape>& candidates, bool stopAtFirst) {
  return NormalSearch(candidates, stopAtFirst).run(counts);
}

std::vector<HandShape::Melds> HandShape::decompositions(const TileCounts& counts,
                                                        bool stopAtFirst) {
  std::vector<Melds> found;
  if (counts.total == 0) return found;
  if (isOneEye(counts)) {
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      if (countAt(counts, code) == 2) found.push_back({{kMeldTypePair, code}});
    }
    return found;
  }
  std::vector<int> pairCodes;
  if (sevenPairs(counts, &pairCodes)) {
    Melds pairs;
    for (int code : pairCodes) pairs.push_back({kMeldTypePair, code});
    found.push_back(std::move(pairs));
  }
  if (passesCompleteFilter(counts)) {
    for (Melds& melds : normalDecompositions(counts, candidates(counts), stopAtFirst)) {
      if (!melds.empty()) found.push_back(std::move(melds));
    }
  }
  return found;
}
