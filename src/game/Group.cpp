/*
 * Connects the engine's tile and meld arrays to the hand search: an analysis reduces its tiles to
 * per-code counts, asks HandShape, and wraps the answer in new melds, groups, arrays or a
 * dictionary. Groups take their melds through addMeld or addMeldsWithArray, which sort them, while
 * group_normal returns plain arrays in the order the search gave. Null and an empty array are
 * different answers in several methods, so a caller has to handle both.
 */
#include "game/Group.h"

#include <array>
#include <bit>
#include <vector>

#include "game/HandShape.h"
#include "game/TileCounts.h"

// The search itself is HandShape's, on per-code counts; records are made
// here only for what is returned.
namespace {

constexpr int kCodeSlots = MahjongTile::kMaxCode + 1;  // index = code, slot 0 unused

using Counts = TileCounts;
using Candidate = MeldShape;
using Decomposition = HandShape::Melds;

Counts countsOf(const engine::Array* tiles) {
  return TileCounts::of(tiles);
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

// The list must not be null, which AllTripletsPos checks first. An empty list passes.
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
  // If only one meld is keyed, it goes first; if neither is, neither precedes the other and the
  // stable sort leaves them in place. This must stay ahead of sortMeldAsc, which dereferences both
  // melds.
  if (!firstKeyed || !secondKeyed) return firstKeyed && !secondKeyed;
  return Group::sortMeldAsc(first, second);
}

// Stable insertion sort by exchanges, so the array keeps its own references.
template <class Before>
void insertionSort(engine::Array* array, Before before) {
  for (std::size_t i = 1; i < array->count(); ++i) {
    // `before` has to be strict: an element moves left only while it belongs before its neighbour,
    // so equal ones never pass each other. Codes 3, 1, 2 become 1, 3, 2 and then 1, 2, 3.
    for (std::size_t j = i; j > 0 && before(array->objectAtIndex(j), array->objectAtIndex(j - 1));
         --j) {
      array->exchangeObjectAtIndex(j, j - 1);
    }
  }
}

// New tiles of the codes whose bits are set, ascending; null for none.
engine::Array* tilesOfCodes(std::uint32_t codes) {
  if (codes == 0) return nullptr;
  // Bit n stands for code n: 0x12 has bits 1 and 4 set, so the array is sized for two tiles and
  // receives codes 1 and 4.
  auto* tiles = engine::Array::createWithCapacity(static_cast<std::size_t>(std::popcount(codes)));
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (codes & (1u << code)) tiles->addObject(MahjongTile::creat(code));
  }
  return tiles;
}

}  // namespace

bool checkTiles(const engine::Array* tiles) {
  return tiles && HandShape::passesCompleteFilter(countsOf(tiles));
}

bool checkTilesCanTing(const engine::Array* tiles) {
  return tiles && HandShape::passesReadyFilter(countsOf(tiles));
}

Group* Group::create() {
  auto* group = new Group();
  return engine::finishCreate(group, group->init());
}

Group::~Group() {
  // A virtual call in a destructor resolves to Group's own setMelds, so a subclass override does
  // not run here.
  setMelds(nullptr);
}

bool Group::init() {
  setMelds(engine::Array::create());
  return true;
}

void Group::addMeld(Meld* meld) {
  // The list can be missing after setMelds(nullptr), so it is made again on demand.
  if (!melds_) setMelds(engine::Array::create());
  melds_->addObject(meld);
  sortMeld(melds_);
}

void Group::addMeldsWithArray(const engine::Array* melds) {
  if (!melds || melds->empty()) return;
  if (!melds_) setMelds(engine::Array::create());
  melds_->addObjectsFromArray(melds);
  // One sort after the whole batch is enough, as the order depends only on the melds and not on
  // how they arrived.
  sortMeld(melds_);
}

void Group::sortMeld(engine::Array* melds) {
  if (melds) insertionSort(melds, meldBefore);
}

bool Group::sortMeldAsc(const Meld* a, const Meld* b) {
  return meldOrderBefore(a->getType(), a->keyCode(), b->getType(), b->keyCode());
}

// A pair of 9 comes before a triplet of 1, because pairs win before keys are compared. On one key
// the lower type number goes first, so type 10 precedes type 11. Equal melds give false both ways,
// which insertionSort relies on.
bool Group::meldOrderBefore(int aType, int aKey, int bType, int bKey) {
  const bool aPair = aType == kMeldTypePair;
  const bool bPair = bType == kMeldTypePair;
  if (aPair && bPair) return aKey < bKey;
  if (aPair != bPair) return aPair;
  if (aKey != bKey) return aKey < bKey;
  return aType < bType;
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
  // The element check comes before counting, so a single object that is no tile voids the whole
  // request instead of being passed over.
  if (!sortedTiles || sortedTiles->count() < 3 || !allTiles(sortedTiles)) return nullptr;
  auto* result = engine::Array::create();
  for (const Candidate& candidate : HandShape::candidates(countsOf(sortedTiles))) {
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
  // Two tiles can only be the pair, so candidates are neither required nor read for them. With
  // more tiles, a missing or empty candidate list ends the search with null.
  if (counts.total > 2) {
    if (!candidates || candidates->empty()) return nullptr;
    for (engine::Ref* object : *candidates) {
      auto* meld = engine::as<Meld>(object);
      if (!meld || !meld->getTile()) continue;
      list.push_back({meld->getType(), meld->keyCode()});
      sources.push_back(meld);
    }
  }
  std::vector<Decomposition> found = HandShape::normalDecompositions(counts, list, stopAtFirst);
  // Two tiles that form no pair give null, whereas a longer part without a decomposition gives an
  // empty array.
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
  if (!sortedTiles || !HandShape::sevenPairs(countsOf(sortedTiles), &pairCodes)) return nullptr;
  Group* group = create();
  for (int code : pairCodes) group->addMeld(meldOf({kMeldTypePair, code}));
  return group;
}

Group* Group::groupOneEye(const engine::Array* sortedTiles) {
  if (!sortedTiles) return nullptr;
  Counts counts = countsOf(sortedTiles);
  if (!HandShape::isOneEye(counts)) return nullptr;
  // Picks the lowest code held exactly twice; a code held three or four times is passed over.
  for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
    if (counts.at(code) != 2) continue;
    Group* group = create();
    group->addMeld(meldOf({kMeldTypePair, code}));
    return group;
  }
  return nullptr;
}

engine::Array* Group::groupArrayWithHandTiles(const engine::Array* tiles, bool stopAtFirst) {
  if (!tiles || tiles->empty()) return nullptr;
  auto* result = engine::Array::create();
  for (const Decomposition& decomposition :
       HandShape::decompositions(countsOf(tiles), stopAtFirst)) {
    result->addObject(groupOf(decomposition));
  }
  return result;
}

bool Group::CanWin(const engine::Array* tiles) {
  return tiles && HandShape::canWin(countsOf(tiles));
}

engine::Array* Group::WinArray(const engine::Array* tiles) {
  if (!tiles) return nullptr;
  // Null therefore has two meanings here: no input, or a part that waits on nothing.
  return tilesOfCodes(HandShape::waits(countsOf(tiles)));
}

engine::IntDictionary* Group::TingDictionary(const engine::Array* sortedTiles) {
  if (!sortedTiles) return nullptr;
  // The waits for all discards are worked out once, indexed by discard code; the loop below only
  // selects and wraps them.
  const auto waitsOf = HandShape::waitsByDiscard(countsOf(sortedTiles));
  engine::IntDictionary* result = nullptr;
  std::array<bool, kCodeSlots> tried{};
  // Keys in the order the discards first appear in the hand.
  for (engine::Ref* object : *sortedTiles) {
    const int discard = MahjongTile::codeOf(object);
    // The validity test must come first, because it keeps the index into `tried` within its slots.
    // Repeated codes are handled once: a hand starting 2, 2, 5 looks up 2 and then 5.
    if (!MahjongTile::isValidCode(discard) || tried[static_cast<std::size_t>(discard)]) continue;
    tried[static_cast<std::size_t>(discard)] = true;
    engine::Array* waits = tilesOfCodes(waitsOf[static_cast<std::size_t>(discard)]);
    if (!waits) continue;
    // Created only at the first discard that leaves waits, so the result stays null when none
    // does.
    if (!result) result = engine::IntDictionary::create();
    result->setObject(waits, discard);
  }
  return result;
}
