#include "game/Group.h"

#include <array>
#include <vector>

#include "game/TileCounts.h"

// The search works on per-code counts rather than on arrays of tile records:
// a hand is at most 14 tiles of 16 codes, so copying a count table is cheaper
// than copying an array, and the result is the same because every rule
// compares codes only. Records are made only for what is returned.
namespace {

constexpr int kCodeSlots = MahjongTile::kMaxCode + 1;  // index = code, slot 0 unused

using Counts = TileCounts;

struct Candidate {
  int type;
  int key;
};

using Decomposition = std::vector<Candidate>;

Counts countsOf(const engine::Array* tiles) {
  return TileCounts::of(tiles);
}

int countAt(const Counts& counts, int code) {
  return counts.at(code);
}

void take(Counts& counts, int code, int times) {
  counts.add(code, -times);
}

bool removeCandidate(Counts& counts, const Candidate& meld) {
  return counts.takeOutMeld(meld.type, meld.key);
}

// For each code held three times its triplet, and for each code a <= 7 with
// a, a+1 and a+2 held the sequence keyed a+1; a triplet before the sequence
// that starts on the same code. Honours never form sequences.
std::vector<Candidate> candidatesOf(const Counts& counts) {
  std::vector<Candidate> candidates;
  if (counts.total < 3) return candidates;
  for (int a = MahjongTile::kMinCode; a <= MahjongTile::kMaxCode; ++a) {
    if (countAt(counts, a) >= 3) candidates.push_back({kMeldTypeConcealedTriplet, a});
    if (a <= 7 && countAt(counts, a) > 0 && countAt(counts, a + 1) > 0 &&
        countAt(counts, a + 2) > 0) {
      candidates.push_back({kMeldTypeConcealedChow, a + 1});
    }
  }
  return candidates;
}

class NormalSearch {
 public:
  NormalSearch(const std::vector<Candidate>& candidates, bool stopAtFirst)
      : candidates_(candidates), stopAtFirst_(stopAtFirst) {}

  std::vector<Decomposition> run(const Counts& tiles) {
    if (tiles.total == 2 || !candidates_.empty()) search(tiles, 0);
    return std::move(found_);
  }

 private:
  // Candidates before `from` were tried at an outer level already, so no
  // decomposition is found twice in another order.
  void search(const Counts& tiles, std::size_t from) {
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
      Counts rest = tiles;
      if (!removeCandidate(rest, candidates_[i])) continue;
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

  const std::vector<Candidate>& candidates_;
  bool stopAtFirst_;
  Decomposition path_;
  std::vector<Decomposition> found_;
};

bool passesCompleteFilter(const Counts& counts) {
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

bool passesReadyFilter(const Counts& counts) {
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

bool isOneEye(const Counts& counts) {
  if (counts.total != 2) return false;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (countAt(counts, code) == 2) return true;
  }
  return false;
}

// Seven pairs of a sorted part of 14 tiles: four of a code are two pairs.
bool sevenPairsOf(const Counts& counts, std::vector<int>* pairCodes) {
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

// Whether the counts split into triplets and sequences only. The lowest
// code left must start a meld, so trying it as a triplet and as a sequence
// covers every split; this finds the same hands as the candidate search.
bool splitsIntoMelds(Counts& counts, int from) {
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

bool hasNormalDecomposition(const Counts& counts) {
  Counts rest = counts;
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

bool canWinCounts(const Counts& counts) {
  if (counts.total == 0) return false;
  if (isOneEye(counts)) return true;
  if (sevenPairsOf(counts, nullptr)) return true;
  return passesCompleteFilter(counts) && hasNormalDecomposition(counts);
}

// Whether one more tile of the code makes the counts a winning hand.
bool completesWith(const Counts& counts, int code) {
  Counts completed = counts;
  ++completed.ofCode[static_cast<std::size_t>(code)];
  ++completed.total;
  return canWinCounts(completed);
}

Meld* meldOf(const Candidate& candidate) {
  return Meld::create(static_cast<MeldType>(candidate.type), MahjongTile::creat(candidate.key));
}

Group* groupOf(const Decomposition& decomposition) {
  auto* melds = engine::Array::createWithCapacity(decomposition.size());
  for (const Candidate& candidate : decomposition) melds->addObject(meldOf(candidate));
  Group* group = Group::create();
  group->addMeldsWithArray(melds);
  return group;
}

bool allTiles(const engine::Array* tiles) {
  for (engine::Ref* object : *tiles) {
    if (!engine::as<MahjongTile>(object)) return false;
  }
  return true;
}

// Meld order, with melds that have no key after every keyed one.
bool meldBefore(engine::Ref* a, engine::Ref* b) {
  auto* first = engine::as<Meld>(a);
  auto* second = engine::as<Meld>(b);
  bool firstKeyed = first && first->getTile();
  bool secondKeyed = second && second->getTile();
  if (!firstKeyed || !secondKeyed) return firstKeyed && !secondKeyed;
  return Group::sortMeldAsc(first, second);
}

// Stable insertion sort by exchanges, so the array keeps its own references.
template <class Before>
void insertionSort(engine::Array* array, Before before) {
  for (std::size_t i = 1; i < array->count(); ++i) {
    for (std::size_t j = i; j > 0 && before(array->objectAtIndex(j), array->objectAtIndex(j - 1));
         --j) {
      array->exchangeObjectAtIndex(j, j - 1);
    }
  }
}

}  // namespace

bool checkTiles(const engine::Array* tiles) {
  return tiles && passesCompleteFilter(countsOf(tiles));
}

bool checkTilesCanTing(const engine::Array* tiles) {
  return tiles && passesReadyFilter(countsOf(tiles));
}

Group* Group::create() {
  auto* group = new Group();
  return engine::finishCreate(group, group->init());
}

Group::~Group() {
  setMelds(nullptr);
}

bool Group::init() {
  setMelds(engine::Array::create());
  return true;
}

void Group::addMeld(Meld* meld) {
  if (!melds_) setMelds(engine::Array::create());
  melds_->addObject(meld);
  sortMeld(melds_);
}

void Group::addMeldsWithArray(const engine::Array* melds) {
  if (!melds || melds->empty()) return;
  if (!melds_) setMelds(engine::Array::create());
  melds_->addObjectsFromArray(melds);
  sortMeld(melds_);
}

void Group::sortMeld(engine::Array* melds) {
  if (melds) insertionSort(melds, meldBefore);
}

bool Group::sortMeldAsc(const Meld* a, const Meld* b) {
  const bool aPair = a->getType() == kMeldTypePair;
  const bool bPair = b->getType() == kMeldTypePair;
  if (aPair && bPair) return a->keyCode() < b->keyCode();
  if (aPair != bPair) return aPair;
  if (a->keyCode() != b->keyCode()) return a->keyCode() < b->keyCode();
  return a->getType() < b->getType();
}

void Group::sortTile(engine::Array* tiles) {
  if (!tiles) return;
  insertionSort(tiles, [](engine::Ref* a, engine::Ref* b) {
    return MahjongTile::codeOf(a) < MahjongTile::codeOf(b);
  });
}

bool Group::sortTileAsc(const MahjongTile* a, const MahjongTile* b) {
  return a->getTile() < b->getTile();
}

engine::Array* Group::AllTripletsPos(const engine::Array* sortedTiles) {
  if (!sortedTiles || sortedTiles->count() < 3 || !allTiles(sortedTiles)) return nullptr;
  auto* result = engine::Array::create();
  for (const Candidate& candidate : candidatesOf(countsOf(sortedTiles))) {
    result->addObject(meldOf(candidate));
  }
  return result;
}

engine::Array* Group::group_normal(const engine::Array* tiles, const engine::Array* candidates,
                                   bool stopAtFirst) {
  if (!tiles || tiles->count() < 2) return nullptr;
  Counts counts = countsOf(tiles);
  std::vector<Candidate> list;
  std::vector<Meld*> sources;
  if (counts.total > 2) {
    if (!candidates || candidates->empty()) return nullptr;
    for (engine::Ref* object : *candidates) {
      auto* meld = engine::as<Meld>(object);
      if (!meld || !meld->getTile()) continue;
      list.push_back({meld->getType(), meld->keyCode()});
      sources.push_back(meld);
    }
  }
  std::vector<Decomposition> found = NormalSearch(list, stopAtFirst).run(counts);
  if (counts.total == 2 && found.empty()) return nullptr;
  auto* result = engine::Array::create();
  for (const Decomposition& decomposition : found) {
    auto* melds = engine::Array::create();
    for (const Candidate& candidate : decomposition) melds->addObject(meldOf(candidate));
    result->addObject(melds);
  }
  return result;
}

Group* Group::group7pairs(const engine::Array* sortedTiles) {
  std::vector<int> pairCodes;
  if (!sortedTiles || !sevenPairsOf(countsOf(sortedTiles), &pairCodes)) return nullptr;
  Group* group = create();
  for (int code : pairCodes) group->addMeld(meldOf({kMeldTypePair, code}));
  return group;
}

Group* Group::groupOneEye(const engine::Array* sortedTiles) {
  if (!sortedTiles) return nullptr;
  Counts counts = countsOf(sortedTiles);
  if (!isOneEye(counts)) return nullptr;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (countAt(counts, code) != 2) continue;
    Group* group = create();
    group->addMeld(meldOf({kMeldTypePair, code}));
    return group;
  }
  return nullptr;
}

engine::Array* Group::groupArrayWithHandTiles(const engine::Array* tiles, bool stopAtFirst) {
  if (!tiles || tiles->empty()) return nullptr;
  auto* result = engine::Array::create();
  Counts counts = countsOf(tiles);
  if (Group* oneEye = groupOneEye(tiles)) {
    result->addObject(oneEye);
    return result;
  }
  std::vector<int> pairCodes;
  if (sevenPairsOf(counts, &pairCodes)) {
    Decomposition pairs;
    for (int code : pairCodes) pairs.push_back({kMeldTypePair, code});
    result->addObject(groupOf(pairs));
  }
  if (passesCompleteFilter(counts)) {
    std::vector<Candidate> candidates = candidatesOf(counts);
    for (const Decomposition& decomposition : NormalSearch(candidates, stopAtFirst).run(counts)) {
      if (!decomposition.empty()) result->addObject(groupOf(decomposition));
    }
  }
  return result;
}

bool Group::CanWin(const engine::Array* tiles) {
  return tiles && canWinCounts(countsOf(tiles));
}

engine::Array* Group::WinArray(const engine::Array* tiles) {
  if (!tiles) return nullptr;
  Counts counts = countsOf(tiles);
  engine::Array* result = nullptr;
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (!completesWith(counts, code)) continue;
    if (!result) result = engine::Array::create();
    result->addObject(MahjongTile::creat(code));
  }
  return result;
}

engine::IntDictionary* Group::TingDictionary(const engine::Array* sortedTiles) {
  if (!sortedTiles) return nullptr;
  Counts counts = countsOf(sortedTiles);
  engine::IntDictionary* result = nullptr;
  std::array<bool, kCodeSlots> tried{};
  for (engine::Ref* object : *sortedTiles) {
    int discard = MahjongTile::codeOf(object);
    if (!MahjongTile::isValidCode(discard) || tried[static_cast<std::size_t>(discard)]) continue;
    tried[static_cast<std::size_t>(discard)] = true;
    Counts rest = counts;
    take(rest, discard, 1);
    if (!passesReadyFilter(rest)) continue;
    for (int wait = MahjongTile::kMinCode; wait <= MahjongTile::kMaxCode; ++wait) {
      if (!completesWith(rest, wait)) continue;
      if (!result) result = engine::IntDictionary::create();
      auto* waits = engine::as<engine::Array>(result->objectForKey(discard));
      if (!waits) {
        waits = engine::Array::create();
        result->setObject(waits, discard);
      }
      waits->addObject(MahjongTile::creat(wait));
    }
  }
  return result;
}
