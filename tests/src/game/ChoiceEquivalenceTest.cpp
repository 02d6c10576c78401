// The computer's tile choosers decide on codes and counts; here each is
// checked, over many random hands, against the same rule written out on
// tile arrays the way the choosers read before (sorted copies, meld records,
// the leftover as tiles), so that any hand where the two differ shows.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "game/Group.h"
#include "game/TileCounts.h"
#include "tests/support/GameTestSupport.h"

namespace {

using game_test::codes;
using game_test::tiles;

constexpr int kRounds = 4000;

// The rules in their plain form, used as the measure for the real choosers. Their order of search
// and their handling of ties are part of the rule: a tidier form here could give another tile and
// report differences that are not faults.
struct Reference {
  // The leftover search on counts with every candidate taken out through
  // TileCounts::takeOutMeld, as it was before it was packed.
  static std::optional<TileCounts> leftover(const TileCounts& held, const engine::Array* candidates,
                                            std::size_t first) {
    const std::size_t size = candidates ? candidates->count() : 0;
    // No value means that nothing is left over, that is, the tiles are fully used up. It is kept
    // apart from a count so that the callers can stop at once.
    if (held.total == 0) return std::nullopt;
    if (first >= size) {
      // With no candidates left, one pair is taken out, the lowest. From 5 5 9 the 9 is left, and
      // from 5 5 nothing is.
      TileCounts rest = held;
      for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
        if (rest.at(code) >= 2) {
          rest.add(code, -2);
          break;
        }
      }
      if (rest.total == 0) return std::nullopt;
      return rest;
    }
    TileCounts best = held;
    bool lastFitted = false;
    for (std::size_t index = first; index < size; ++index) {
      auto* meld = engine::as<Meld>(candidates->objectAtIndex(index));
      // Each candidate starts from a fresh copy, so one branch leaves no trace in the next.
      TileCounts rest = held;
      lastFitted = meld && rest.takeOutMeld(meld->getType(), meld->keyCode());
      if (!lastFitted) continue;
      // The search goes on from the same index and not the next, so one candidate can be used
      // twice, as for 1 1 2 2 3 3 with a single sequence from 1.
      std::optional<TileCounts> found = leftover(rest, candidates, index);
      if (!found) return std::nullopt;
      // Only a smaller leftover replaces the best, so the first one found wins a tie.
      if (found->total < best.total) best = *found;
    }
    // The pair is tried at this depth only if the last candidate did not fit. If it did fit, the
    // deeper call tries the pair: for 1 2 3 5 5 the sequence comes out first, then the pair, and
    // nothing is left.
    if (!lastFitted) {
      std::optional<TileCounts> paired = leftover(held, candidates, size);
      if (!paired) return std::nullopt;
      if (paired->total < best.total) best = *paired;
    }
    return best;
  }

  static std::vector<int> remainCodes(const engine::Array* hand, const engine::Array* candidates) {
    std::optional<TileCounts> rest = leftover(TileCounts::of(hand), candidates, 0);
    std::vector<int> result;
    if (!rest) return result;
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      // Writes each code as often as it is left, in rising order. A full fit gives an empty list.
      result.insert(result.end(), static_cast<std::size_t>(rest->at(code)), code);
    }
    return result;
  }

  static engine::Array* sorted(const engine::Array* hand) {
    // Sorting works in place, so it is done on a copy. The discard rules fall back on the last
    // tile of the hand as it was given, which a sorted hand would change.
    engine::Array* copy = engine::Array::createWithArray(hand);
    Group::sortTile(copy);
    return copy;
  }

  static bool holds(const engine::Array* list, int code) {
    if (!list) return false;
    for (engine::Ref* object : *list) {
      if (MahjongTile::codeOf(object) == code) return true;
    }
    return false;
  }

  // Tries codes 1 to 9 that the pool holds and returns the first that completes the hand.
  // Otherwise it takes the one that leaves fewest tiles over, and 0 when none is of use.
  static int bestDraw(const engine::Array* hand, const engine::Array* pool) {
    int choice = 0;
    int best = 0;
    for (int code = 1; code <= 9; ++code) {
      if (!holds(pool, code)) continue;
      engine::Array* withTile = engine::Array::createWithArray(hand);
      withTile->addObject(MahjongTile::creat(code));
      Group::sortTile(withTile);
      engine::Array* rest = Group::remainTile(withTile, Group::AllTripletsPos(withTile));
      if (!rest || rest->empty()) return code;
      int useful = 14 - static_cast<int>(rest->count());
      // A drawn code that is itself left over has gained nothing and is skipped. With 5 tiles left
      // the value is 14 - 5 = 9, and the strict comparison gives a tie to the lower code.
      if (useful > best && !holds(rest, code)) {
        best = useful;
        choice = code;
      }
    }
    return choice;
  }

  static int bestDiscard(const engine::Array* hand, const engine::Array* pool,
                         const engine::Array* avoid) {
    auto* candidates = engine::Array::create();
    // One candidate for each code held, lowest first, leaving out those to avoid. If all are to be
    // avoided, the last tile of the hand goes.
    for (int code = MahjongTile::kMinCode; code <= MahjongTile::kMaxCode; ++code) {
      if (holds(hand, code) && !holds(avoid, code)) candidates->addObject(MahjongTile::creat(code));
    }
    if (candidates->empty()) return MahjongTile::codeOf(hand->lastObject());
    engine::Array* order = sorted(hand);
    engine::Array* rest = Group::remainTile(order, Group::AllTripletsPos(order));
    if (rest && !rest->empty()) {
      int chosen = 0;
      int lowest = 1000;
      for (engine::Ref* object : *rest) {
        int score = Group::TileScore(engine::as<MahjongTile>(object), hand, pool, candidates);
        // The lowest score is thrown, the first one on a tie. The scores look at the whole hand,
        // but only leftover tiles are compared.
        if (score < lowest) {
          lowest = score;
          chosen = MahjongTile::codeOf(object);
        }
      }
      if (chosen) return chosen;
    }
    // Reached when the hand leaves nothing over, and gives the highest code that need not be
    // avoided.
    return MahjongTile::codeOf(candidates->lastObject());
  }

  static int discard(const engine::Array* hand) {
    engine::Array* order = sorted(hand);
    TileCounts rest = TileCounts::of(order);
    engine::Array* melds = Group::AllTripletsPos(order);
    if (melds) {
      for (engine::Ref* object : *melds) {
        auto* meld = engine::as<Meld>(object);
        rest.takeOutMeld(meld->getType(), meld->keyCode());
      }
    }
    // Looks for the highest code left exactly once, so pairs are kept: from 5 5 9 12 it gives 12.
    // With no single tile it falls back on the last of the hand.
    for (int code = MahjongTile::kMaxCode; code >= MahjongTile::kMinCode; --code) {
      if (rest.at(code) == 1) return code;
    }
    return MahjongTile::codeOf(hand->lastObject());
  }
};

// Random tiles of the 64-tile set, at most four of a code; characters come
// more often, so that sequences are common.
class Dealer {
 public:
  explicit Dealer(unsigned seed) : random_(seed) {}

  // The counts in used carry over from call to call, so hand, pool and avoided tiles together hold
  // at most four of a code. Index 0 is unused.
  std::vector<int> deal(int size, std::array<int, 17>& used) {
    std::vector<int> dealt;
    while (static_cast<int>(dealt.size()) < size) {
      // Two picks in three are drawn from 1 to 9 and the third from all 16 codes, so characters
      // make up 2/3 + 1/3 * 9/16, about 85 percent of the picks.
      int code = pick(0, 2) > 0 ? pick(1, 9) : pick(1, 16);
      if (used[static_cast<std::size_t>(code)] >= 4) continue;
      ++used[static_cast<std::size_t>(code)];
      dealt.push_back(code);
    }
    return dealt;
  }

  // Both ends are included. The engine's sequence is fixed by the standard but the distribution's
  // is not, so a failing round may be a different hand with another standard library.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

 private:
  std::mt19937 random_;
};

class ChoiceEquivalence : public testing::Test {
 protected:
  game_test::PoolDrain drain;
};

}  // namespace

TEST_F(ChoiceEquivalence, ChoosersMatchTheArrayFormOnRandomHands) {
  Dealer dealer(20261229);
  for (int round = 0; round < kRounds; ++round) {
    std::array<int, 17> used{};
    // Any size from 1 to 14 is tried, not just those of a real turn, so short and odd leftovers
    // come up too.
    const int size = dealer.pick(1, 14);
    std::vector<int> handCodes = dealer.deal(size, used);
    std::vector<int> poolCodes = dealer.deal(dealer.pick(0, 20), used);
    std::vector<int> avoidCodes = dealer.deal(dealer.pick(0, 4), used);
    engine::Array* hand = tiles(handCodes);
    engine::Array* pool = tiles(poolCodes);
    engine::Array* avoid = tiles(avoidCodes);
    const std::string where = "round " + std::to_string(round);

    engine::Array* order = Reference::sorted(hand);
    engine::Array* melds = Group::AllTripletsPos(order);
    EXPECT_EQ(codes(Group::remainTile(order, melds)), Reference::remainCodes(order, melds))
        << where;
    EXPECT_EQ(MahjongTile::codeOf(Group::AIdiscardTile(hand)), Reference::discard(hand)) << where;
    EXPECT_EQ(MahjongTile::codeOf(Group::AIBestDiscardTile(hand, pool, avoid)),
              Reference::bestDiscard(hand, pool, avoid))
        << where;
    // The avoided tiles are passed but the reference takes no account of them, so they must make
    // no difference to the draw.
    if (!poolCodes.empty()) {
      EXPECT_EQ(MahjongTile::codeOf(Group::AIBestDrawTile(hand, pool, avoid)),
                Reference::bestDraw(hand, pool))
          << where;
    }
    // Stops at the first round that differs, whose number names the hand, instead of printing
    // thousands of failures.
    if (HasFailure()) return;
    if (round % 256 == 0) engine::AutoreleasePool::shared().drain();
  }
}

TEST_F(ChoiceEquivalence, LeftoverWithAnyMeldTypesMatchesTheCountSearch) {
  // Caller-given candidates of every type, kongs and pairs included, and
  // keys that fit nothing.
  const std::vector<MeldType> types = {kMeldTypeChow,          kMeldTypePong,
                                       kMeldTypeExposedKong,   kMeldTypeConcealedKong,
                                       kMeldTypeConcealedChow, kMeldTypeConcealedTriplet,
                                       kMeldTypePair};
  Dealer dealer(7);
  for (int round = 0; round < kRounds; ++round) {
    std::array<int, 17> used{};
    engine::Array* hand = Reference::sorted(tiles(dealer.deal(dealer.pick(1, 14), used)));
    auto* melds = engine::Array::create();
    for (int count = dealer.pick(0, 6); count > 0; --count) {
      // The range must match the list of types above, 0 to 6 for its seven entries.
      MeldType type = types[static_cast<std::size_t>(dealer.pick(0, 6))];
      // The key is drawn without looking at the hand, so many candidates cannot be taken out and
      // the same one may come twice. An empty list is possible too and leaves only the pair to
      // remove.
      melds->addObject(Meld::create(type, MahjongTile::creat(dealer.pick(1, 16))));
    }
    EXPECT_EQ(codes(Group::remainTile(hand, melds)), Reference::remainCodes(hand, melds))
        << "round " << round;
    if (HasFailure()) return;
  }
}
