// The computer's tile choices among the statics of Group: the leftover
// search, the usefulness score and the three choosers.
//
// Like the hand analysis, the leftover search works on per-code counts:
// every rule compares codes, so the sorted leftover is fully described by its
// counts, and copying a count table is far cheaper than copying arrays.

#include <optional>
#include <vector>

#include "game/Group.h"
#include "game/TileCounts.h"

namespace {

constexpr int kLastCharacter = 9;
constexpr int kNotACandidateScore = 1000;

using Counts = TileCounts;

struct Candidate {
  int type;
  int key;
};

bool removeCandidate(Counts& counts, const Candidate& meld) {
  return counts.takeOutMeld(meld.type, meld.key);
}

std::vector<Candidate> candidatesOf(const engine::Array* melds) {
  std::vector<Candidate> list;
  if (!melds) return list;
  for (engine::Ref* object : *melds) {
    auto* meld = engine::as<Meld>(object);
    if (meld) list.push_back({meld->getType(), meld->keyCode()});
  }
  return list;
}

// Without candidates only the first pair (in code order) comes out.
Counts withoutFirstPair(Counts counts) {
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (counts.at(code) >= 2) {
      counts.add(code, -2);
      break;
    }
  }
  return counts;
}

// The leftover of the tiles once candidates from `first` on are taken out:
// nullopt when nothing is left. A candidate that does not fit is skipped:
// searching the rest with it dropped finds nothing the walk over the rest
// does not find on its own, except when it is the last candidate, where the
// dropped list is empty and the first pair comes out instead.
std::optional<Counts> leftover(const Counts& tiles, const std::vector<Candidate>& candidates,
                               std::size_t first) {
  if (tiles.total == 0) return std::nullopt;
  if (first >= candidates.size()) {
    Counts rest = withoutFirstPair(tiles);
    if (rest.total == 0) return std::nullopt;
    return rest;
  }
  Counts best = tiles;
  bool lastFitted = false;
  for (std::size_t index = first; index < candidates.size(); ++index) {
    Counts rest = tiles;
    lastFitted = removeCandidate(rest, candidates[index]);
    if (!lastFitted) continue;
    std::optional<Counts> found = leftover(rest, candidates, index);
    if (!found) return std::nullopt;  // nothing beats an empty leftover
    if (found->total < best.total) best = *found;
  }
  if (!lastFitted) {
    std::optional<Counts> paired = leftover(tiles, candidates, candidates.size());
    if (!paired) return std::nullopt;
    if (paired->total < best.total) best = *paired;
  }
  return best;
}

// The leftover as tiles, in code order, taken from the sorted source.
engine::Array* tilesOfCounts(const Counts& counts, const engine::Array* sorted) {
  auto* result = engine::Array::create();
  Counts wanted = counts;
  for (engine::Ref* object : *sorted) {
    int code = MahjongTile::codeOf(object);
    if (wanted.at(code) == 0) continue;
    wanted.add(code, -1);
    result->addObject(object);
  }
  return result;
}

engine::Array* sortedCopy(const engine::Array* tiles) {
  engine::Array* copy = engine::Array::createWithArray(tiles);
  Group::sortTile(copy);
  return copy;
}

MahjongTile* copyOf(engine::Ref* object) {
  return MahjongTile::creat(engine::as<MahjongTile>(object));
}

bool holdsCode(const engine::Array* tiles, int code) {
  if (!tiles) return false;
  for (engine::Ref* object : *tiles) {
    if (MahjongTile::codeOf(object) == code) return true;
  }
  return false;
}

bool isEmpty(const engine::Array* tiles) {
  return !tiles || tiles->empty();
}

bool isCharacter(int code) {
  return code >= MahjongTile::kMinCode && code <= kLastCharacter;
}

// TileScore's "use": 5, then 2 for each pool tile of the code taken (at most
// four), each pool tile counting once per score.
int useCode(Counts& pool, int code) {
  int score = 5;
  for (int taken = 0; taken < 4 && pool.at(code) > 0; ++taken) {
    pool.add(code, -1);
    score += 2;
  }
  return score;
}

int sequenceCredit(Counts& pool, int tileCode, int neighbour) {
  if (!isCharacter(neighbour)) return 0;
  const int c = tileCode;
  int score = 0;
  if (neighbour == c - 1) {
    if (c >= 3) score += useCode(pool, c - 2);
    if (c <= 8) score += useCode(pool, c + 1);
  } else if (neighbour == c - 2) {
    score += useCode(pool, c - 1);
  } else if (neighbour == c + 1) {
    if (c <= 7) score += useCode(pool, c + 2);
    if (c >= 2) score += useCode(pool, c - 1);
  } else if (neighbour == c + 2) {
    score += useCode(pool, c + 1);
  }
  return score;
}

}  // namespace

engine::Array* Group::remainTile(const engine::Array* tiles, const engine::Array* candidates) {
  if (isEmpty(tiles)) return nullptr;
  engine::Array* sorted = sortedCopy(tiles);
  std::optional<Counts> rest = leftover(TileCounts::of(sorted), candidatesOf(candidates), 0);
  if (!rest) return nullptr;
  return tilesOfCounts(*rest, sorted);
}

int Group::TileScore(const MahjongTile* tile, const engine::Array* hand, const engine::Array* pool,
                     const engine::Array* candidates) {
  if (!hand || !tile || hand->empty() || isEmpty(candidates)) return 0;
  const int c = tile->getTile();
  if (!holdsCode(candidates, c) || isEmpty(pool)) return kNotACandidateScore;
  Counts remaining = TileCounts::of(pool);
  int score = 0;
  for (engine::Ref* object : *hand) {
    int d = MahjongTile::codeOf(object);
    if (d == c) {
      score += 5 + useCode(remaining, c);
    } else if (isCharacter(c)) {
      score += sequenceCredit(remaining, c, d);
    }
  }
  return score - 10;
}

MahjongTile* Group::AIdiscardTile(const engine::Array* hand) {
  if (isEmpty(hand)) return nullptr;
  engine::Array* sorted = sortedCopy(hand);
  Counts rest = TileCounts::of(sorted);
  for (const Candidate& candidate : candidatesOf(AllTripletsPos(sorted))) {
    removeCandidate(rest, candidate);
  }
  // The highest tile that is alone among the leftover.
  for (int code = MahjongTile::kMaxCode; code >= MahjongTile::kMinCode; --code) {
    if (rest.at(code) == 1) return MahjongTile::creat(code);
  }
  return copyOf(hand->lastObject());
}

MahjongTile* Group::AIBestDiscardTile(const engine::Array* hand, const engine::Array* pool,
                                      const engine::Array* avoid) {
  if (isEmpty(hand)) return nullptr;
  auto* candidates = engine::Array::create();
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (holdsCode(hand, code) && !holdsCode(avoid, code)) {
      candidates->addObject(MahjongTile::creat(code));
    }
  }
  if (candidates->empty()) return copyOf(hand->lastObject());
  engine::Array* sorted = sortedCopy(hand);
  engine::Array* rest = remainTile(sorted, AllTripletsPos(sorted));
  if (!isEmpty(rest)) {
    MahjongTile* chosen = nullptr;
    int lowest = kNotACandidateScore;
    for (engine::Ref* object : *rest) {
      auto* tile = engine::as<MahjongTile>(object);
      int score = TileScore(tile, hand, pool, candidates);
      if (score < lowest) {
        lowest = score;
        chosen = tile;
      }
    }
    if (chosen) return MahjongTile::creat(chosen);
  }
  return copyOf(candidates->lastObject());
}

MahjongTile* Group::AIBestDrawTile(const engine::Array* hand, const engine::Array* pool,
                                   const engine::Array* /*avoid*/) {
  if (isEmpty(hand) || isEmpty(pool)) return nullptr;
  int choice = 0;
  int best = 0;
  for (int code = MahjongTile::kMinCode; code <= kLastCharacter; ++code) {
    if (!holdsCode(pool, code)) continue;
    engine::Array* withTile = engine::Array::createWithArray(hand);
    withTile->addObject(MahjongTile::creat(code));
    sortTile(withTile);
    engine::Array* rest = remainTile(withTile, AllTripletsPos(withTile));
    if (isEmpty(rest)) return MahjongTile::creat(code);  // the hand is complete with it
    int useful = 14 - static_cast<int>(rest->count());
    if (useful > best && !holdsCode(rest, code)) {
      best = useful;
      choice = code;
    }
  }
  return choice ? MahjongTile::creat(choice) : nullptr;
}
