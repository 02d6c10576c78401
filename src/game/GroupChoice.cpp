// The computer's tile choices among the statics of Group: the leftover
// search, the usefulness score and the three choosers.
//
// Like the hand analysis, the leftover search works on per-code counts:
// every rule compares codes, so the sorted leftover is fully described by its
// counts, and copying a count table is far cheaper than copying arrays.

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Group.h"
#include "game/HandShape.h"
#include "game/TileCodes.h"
#include "game/TileCounts.h"

namespace {

constexpr int kLastCharacter = 9;
constexpr int kNotACandidateScore = 1000;

using Counts = TileCounts;

// A candidate meld as its type and key code.
using Candidate = MeldShape;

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

// The same search on counts packed four bits a code into one word, for the
// candidates the choosers use (triplets and sequences, three tiles each) and
// counts of at most seven: a node then copies one word, and whether a meld
// fits is one subtraction. Each nibble keeps its top bit clear, so with it
// set beforehand a nibble that holds fewer tiles than the meld needs shows
// as that bit cleared, with no borrow reaching the next nibble.
namespace packed {

constexpr std::uint64_t kTopBits = 0x8888888888888888ull;
constexpr std::uint64_t kLowBits = 0x1111111111111111ull;
constexpr std::uint64_t kNeverFits = ~0ull;
constexpr int kMeldSize = 3;
constexpr int kMaxPackedCount = 7;

struct Tiles {
  std::uint64_t counts;
  int total;
};

// The candidates' tiles, one word each; a hand's candidates (a triplet and
// a sequence at most for each code) always fit.
struct Melds {
  std::array<std::uint64_t, 2 * (MahjongTile::kMaxCode + 1)> words{};
  std::size_t count = 0;

  std::size_t capacity() const { return words.size(); }
  std::size_t size() const { return count; }
  void push(std::uint64_t word) { words[count++] = word; }
  std::uint64_t operator[](std::size_t index) const { return words[index]; }
};

int shiftOf(int code) {
  return 4 * (code - MahjongTile::kMinCode);
}

std::uint64_t one(int code) {
  return std::uint64_t{1} << shiftOf(code);
}

bool fits(std::uint64_t counts, std::uint64_t meld) {
  return (((counts | kTopBits) - meld) & kTopBits) == kTopBits;
}

// The counts are read and written in place: these run at every search.
std::optional<Tiles> pack(const Counts& counts) {
  Tiles tiles{0, counts.total};
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    const int held = counts.ofCode[static_cast<std::size_t>(code)];
    if (held < 0 || held > kMaxPackedCount) return std::nullopt;
    tiles.counts |= static_cast<std::uint64_t>(held) << shiftOf(code);
  }
  return tiles;
}

Counts unpack(const Tiles& tiles) {
  Counts counts;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    counts.ofCode[static_cast<std::size_t>(code)] =
        static_cast<int>((tiles.counts >> shiftOf(code)) & 0xfu);
  }
  counts.total = tiles.total;
  return counts;
}

// The tiles TileCounts::takeOutMeld removes for the candidate (kNeverFits
// when it removes none whatever is held); nullopt for a type this search
// does not carry.
std::optional<std::uint64_t> meldOf(const Candidate& candidate) {
  const int key = candidate.key;
  switch (candidate.type) {
    case kMeldTypeChow:
    case kMeldTypeConcealedChow:
      if (!MahjongTile::isValidCode(key - 1) || !MahjongTile::isValidCode(key + 1)) {
        return kNeverFits;
      }
      return one(key - 1) | one(key) | one(key + 1);
    case kMeldTypePong:
    case kMeldTypeConcealedTriplet:
      if (!MahjongTile::isValidCode(key)) return kNeverFits;
      return 3 * one(key);
    default:
      return std::nullopt;
  }
}

Tiles withoutFirstPair(Tiles tiles) {
  const std::uint64_t pairs = ((tiles.counts >> 1) | (tiles.counts >> 2)) & kLowBits;
  if (pairs == 0) return tiles;
  tiles.counts -= std::uint64_t{2} << (std::countr_zero(pairs) & ~3);
  tiles.total -= 2;
  return tiles;
}

// The walk of `leftover` above, step for step.
std::optional<Tiles> leftover(const Tiles& tiles, const Melds& melds, std::size_t first) {
  if (tiles.total == 0) return std::nullopt;
  if (first >= melds.size()) {
    Tiles rest = withoutFirstPair(tiles);
    if (rest.total == 0) return std::nullopt;
    return rest;
  }
  Tiles best = tiles;
  bool lastFitted = false;
  for (std::size_t index = first; index < melds.size(); ++index) {
    const std::uint64_t meld = melds[index];
    lastFitted = meld != kNeverFits && fits(tiles.counts, meld);
    if (!lastFitted) continue;
    std::optional<Tiles> found =
        leftover({tiles.counts - meld, tiles.total - kMeldSize}, melds, index);
    if (!found) return std::nullopt;
    if (found->total < best.total) best = *found;
  }
  if (!lastFitted) {
    Tiles paired = withoutFirstPair(tiles);
    if (paired.total == 0) return std::nullopt;
    if (paired.total < best.total) best = paired;
  }
  return best;
}

}  // namespace packed

// The leftover search, packed where the counts and candidates allow it.
std::optional<Counts> leftoverOf(const Counts& tiles, const std::vector<Candidate>& candidates) {
  std::optional<packed::Tiles> packedTiles = packed::pack(tiles);
  packed::Melds melds;
  if (candidates.size() > melds.capacity()) packedTiles.reset();
  for (const Candidate& candidate : candidates) {
    if (!packedTiles) break;
    std::optional<std::uint64_t> meld = packed::meldOf(candidate);
    if (meld) {
      melds.push(*meld);
    } else {
      packedTiles.reset();
    }
  }
  if (!packedTiles) return leftover(tiles, candidates, 0);
  std::optional<packed::Tiles> rest = packed::leftover(*packedTiles, melds, 0);
  if (!rest) return std::nullopt;
  return packed::unpack(*rest);
}

// A hand read once, with the candidates the melds search of the hand
// analysis takes from it.
struct HandCodes : TileCodes {
  static HandCodes of(const engine::Array* hand) { return {TileCodes::of(hand)}; }

  // The candidates Group::AllTripletsPos gives for the sorted hand with
  // `extra` more tiles: none for fewer than three elements or a non-tile.
  std::vector<Candidate> candidatesWith(const Counts& held, std::size_t extra) const {
    if (!allTiles || codes.size() + extra < 3) return {};
    return HandShape::candidates(held);
  }
};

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

// TileScore on codes: `candidates` holds the candidate codes, `hand` the
// hand's codes in hand order (the pool is used up in that order).
int tileScoreOfCode(int c, const std::vector<int>& hand, const Counts& pool, bool poolEmpty,
                    const Counts& candidates) {
  if (candidates.at(c) == 0 || poolEmpty) return kNotACandidateScore;
  Counts remaining = pool;
  int score = 0;
  for (int d : hand) {
    if (d == c) {
      score += 5 + useCode(remaining, c);
    } else if (isCharacter(c)) {
      score += sequenceCredit(remaining, c, d);
    }
  }
  return score - 10;
}

// The first tile of the code in the array, in array order.
engine::Ref* firstWithCode(const engine::Array* tiles, int code) {
  for (engine::Ref* object : *tiles) {
    if (MahjongTile::codeOf(object) == code) return object;
  }
  return nullptr;
}

}  // namespace

engine::Array* Group::remainTile(const engine::Array* tiles, const engine::Array* candidates) {
  if (isEmpty(tiles)) return nullptr;
  engine::Array* sorted = sortedCopy(tiles);
  std::optional<Counts> rest = leftoverOf(TileCounts::of(sorted), candidatesOf(candidates));
  if (!rest) return nullptr;
  return tilesOfCounts(*rest, sorted);
}

int Group::TileScore(const MahjongTile* tile, const engine::Array* hand, const engine::Array* pool,
                     const engine::Array* candidates) {
  if (!hand || !tile || hand->empty() || isEmpty(candidates)) return 0;
  const int c = tile->getTile();
  if (!holdsCode(candidates, c) || isEmpty(pool)) return kNotACandidateScore;
  return tileScoreOfCode(c, HandCodes::of(hand).codes, TileCounts::of(pool), false,
                         TileCounts::of(candidates));
}

// The choosers below read each array once into codes and counts and search
// on those; the only records they build are the tile they return.

MahjongTile* Group::AIdiscardTile(const engine::Array* hand) {
  if (isEmpty(hand)) return nullptr;
  const HandCodes held = HandCodes::of(hand);
  Counts rest = held.counts;
  for (const Candidate& candidate : held.candidatesWith(held.counts, 0)) {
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
  const HandCodes held = HandCodes::of(hand);
  const Counts avoided = TileCounts::of(avoid);
  Counts candidates;
  int lastCandidate = 0;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (held.counts.at(code) > 0 && avoided.at(code) == 0) {
      candidates.add(code, 1);
      lastCandidate = code;
    }
  }
  if (lastCandidate == 0) return copyOf(hand->lastObject());
  std::optional<Counts> rest = leftoverOf(held.counts, held.candidatesWith(held.counts, 0));
  if (rest) {
    const Counts poolCounts = TileCounts::of(pool);
    const bool poolEmpty = isEmpty(pool);
    int chosen = 0;
    int lowest = kNotACandidateScore;
    // Tiles of one code score alike, so the first of each code decides.
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      if (rest->at(code) == 0) continue;
      int score = tileScoreOfCode(code, held.codes, poolCounts, poolEmpty, candidates);
      if (score < lowest) {
        lowest = score;
        chosen = code;
      }
    }
    // The hand's own tile of that code, the first of them as the hand is
    // sorted stably.
    if (chosen) return copyOf(firstWithCode(hand, chosen));
  }
  return MahjongTile::creat(lastCandidate);
}

MahjongTile* Group::AIBestDrawTile(const engine::Array* hand, const engine::Array* pool,
                                   const engine::Array* /*avoid*/) {
  if (isEmpty(hand) || isEmpty(pool)) return nullptr;
  const HandCodes held = HandCodes::of(hand);
  const Counts poolCounts = TileCounts::of(pool);
  int choice = 0;
  int best = 0;
  for (int code = MahjongTile::kMinCode; code <= kLastCharacter; ++code) {
    if (poolCounts.at(code) == 0) continue;
    Counts withTile = held.counts;
    withTile.add(code, 1);
    std::optional<Counts> rest = leftoverOf(withTile, held.candidatesWith(withTile, 1));
    if (!rest) return MahjongTile::creat(code);  // the hand is complete with it
    int useful = 14 - rest->total;
    if (useful > best && rest->at(code) == 0) {
      best = useful;
      choice = code;
    }
  }
  return choice ? MahjongTile::creat(choice) : nullptr;
}
