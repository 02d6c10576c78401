/*
 * Flattens one settlement record into code lists and counters, so the fan tests work on plain
 * integers. The constructor does all the reading, which makes the result a snapshot: later changes
 * to the record do not show in it. A Scope holds such a snapshot and links itself into a chain,
 * which scopedFor walks from the innermost scope outwards, matching records by address.
 */
#include "game/FanHand.h"

#include "engine/base/Integer.h"
#include "game/MahjongTile.h"
#include "game/Meld.h"
#include "game/SettlementData.h"

namespace {

// The codes of the tiles in the list, in its order; anything that is no tile
// is left out.
CodeList codesOf(const engine::Array* tiles) {
  CodeList codes;
  if (!tiles) return codes;
  for (engine::Ref* object : *tiles) {
    if (const auto* tile = engine::as<MahjongTile>(object)) codes.push(tile->getTile());
  }
  return codes;
}

int countOf(const engine::Array* list) {
  return list ? static_cast<int>(list->count()) : 0;
}

// Innermost live scope. Being per thread, it lets scopedFor find only scopes opened on the calling
// thread.
thread_local const FanHand::Scope* currentScope = nullptr;

}  // namespace

FanHand::FanHand(const SettlementData& settlement)
    : triples(codesOf(settlement.getTriple())),
      sequences(codesOf(settlement.getShunZiTiles())),
      exposedKongs(codesOf(settlement.getExposedKongs())),
      concealedKongs(codesOf(settlement.getConcealedKongs())),
      pungs(codesOf(settlement.getPungTiles())),
      chows(codesOf(settlement.getChowTiles())),
      hand(codesOf(settlement.getHandTiles())),
      winTile(MahjongTile::codeOf(settlement.getWinTile())),
      winType(settlement.getWinType()),
      excess(settlement.getExcessTilesCount()),
      canHuCount(countOf(settlement.getCanHuTilesList())),
      bankerDiscards(countOf(settlement.getBankerPushedList())),
      playerDiscards(countOf(settlement.getPlayerPushedList())) {
  if (engine::Array* melds = settlement.getMelds()) {
    for (engine::Ref* object : *melds) {
      const auto* meld = engine::as<Meld>(object);
      // Skipping before both pushes keeps meldKeys and meldTypes aligned, and concealedPungCount
      // reads them by one index.
      if (!meld || !meld->getTile()) continue;
      meldKeys.push(meld->keyCode());
      meldTypes.push(meld->getType());
    }
  }
  if (engine::Array* counters = settlement.getExposedList()) {
    for (engine::Ref* object : *counters) {
      const auto* counter = engine::as<engine::Integer>(object);
      // An element that is no Integer still takes a place as 0, since openCount finds a code by
      // position: code 5 reads open[4].
      open.push(counter ? counter->getValue() : 0);
    }
  }
  if (engine::Array* own = settlement.getPushedListByID()) {
    ownDiscards = countOf(own);
    if (const auto* first = engine::as<MahjongTile>(own->firstObject())) {
      ownFirstDiscardStatus = first->getStatus();
    }
  }
}

int FanHand::concealedPungCount() const {
  int count = 0;
  for (std::size_t i = 0; i < meldKeys.size(); ++i) {
    const int type = meldTypes[i];
    if (type != kMeldTypeConcealedKong && type != kMeldTypeConcealedTriplet && type != 13) continue;
    // With concealed triplets keyed 3, 5 and 7, a win of type 9 on tile 5 leaves a count of 2.
    if (winType == 9 && meldKeys[i] == winTile) continue;
    ++count;
  }
  return count;
}

bool FanHand::risesByOne(const CodeList& keys, std::size_t first, std::size_t length) {
  for (std::size_t i = first + 1; i < first + length; ++i) {
    if (keys[i] != keys[i - 1] + 1) return false;
  }
  return true;
}

bool FanHand::risesEvenly(const CodeList& keys, std::size_t first, std::size_t length) {
  // The first two keys fix the step, so `length` must be at least 2. Keys 2, 4, 6, 8 pass; 2, 4, 5
  // fail at the third.
  const int step = keys[first + 1] - keys[first];
  if (step != 1 && step != 2) return false;
  for (std::size_t i = first + 1; i < first + length; ++i) {
    if (keys[i] != keys[i - 1] + step) return false;
  }
  return true;
}

bool FanHand::allEqual(const CodeList& keys, std::size_t first, std::size_t length) {
  for (std::size_t i = first + 1; i < first + length; ++i) {
    if (keys[i] != keys[first]) return false;
  }
  return true;
}

int FanHand::openCount(int code) const {
  return code >= 1 ? open[static_cast<std::size_t>(code - 1)] : 0;
}

FanHand::Scope::Scope(const SettlementData& settlement)
    : outer_(currentScope), settlement_(&settlement), hand_(settlement) {
  currentScope = this;
}

FanHand::Scope::~Scope() {
  // Correct only when scopes end in the reverse order of their creation, as local variables do.
  currentScope = outer_;
}

const FanHand* FanHand::scopedFor(const SettlementData& settlement) {
  for (const Scope* scope = currentScope; scope; scope = scope->outer_) {
    if (scope->settlement_ == &settlement) return &scope->hand_;
  }
  return nullptr;
}
