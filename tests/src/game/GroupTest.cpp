/*
 * Checks how a hand is analysed: the quick filters, the search that splits it into a pair and
 * melds, and the waits and ready map built on complete hands. Small helpers turn the engine
 * containers into plain vectors and maps, so results can be compared with literals and the order
 * of melds and decompositions is pinned too. Fixed hands cover the edges, and the last test runs
 * seeded hands through both the quick win test and the full search, which must agree.
 */
#include <gtest/gtest.h>

#include <map>

#include "game/Group.h"
#include "tests/support/GameTestSupport.h"

using game_test::codes;
using game_test::tiles;

namespace {

// Each decomposition as a list of (type, key), in Group order.
std::vector<std::vector<std::pair<int, int>>> shapes(const engine::Array* groups) {
  // A null result and an empty array both become an empty vector, so tests that care about null
  // compare the pointer itself.
  std::vector<std::vector<std::pair<int, int>>> result;
  if (!groups) return result;
  for (engine::Ref* object : *groups) {
    std::vector<std::pair<int, int>> melds;
    for (engine::Ref* meld : *engine::as<Group>(object)->getMelds()) {
      melds.emplace_back(engine::as<Meld>(meld)->getType(), engine::as<Meld>(meld)->keyCode());
    }
    result.push_back(melds);
  }
  return result;
}

// The std::map sorts the discards, so the dictionary's own key order is lost here; the waits of
// each discard keep theirs.
std::map<int, std::vector<int>> waitsOf(engine::IntDictionary* ting) {
  std::map<int, std::vector<int>> result;
  if (!ting) return result;
  for (const auto& [discard, waits] : ting->entries()) {
    result[static_cast<int>(discard)] = codes(engine::as<engine::Array>(waits));
  }
  return result;
}

constexpr int P = kMeldTypePair;
constexpr int T = kMeldTypeConcealedTriplet;
constexpr int S = kMeldTypeConcealedChow;

}  // namespace

// The filters look only at counts modulo 3, with characters 1 to 9 taken together and each honour
// apart. That is why 1, 2 passes: two characters leave 2, as a pair would. Four 10s leave 1 and
// fail. The 13 tiles with 10, 10, 12, 12 pass the ready filter because they hold six pairs.
TEST(GroupTest, QuickFilters) {
  EXPECT_TRUE(checkTiles(tiles({1, 1})));
  EXPECT_TRUE(checkTiles(tiles({10, 10, 10, 5, 5})));
  EXPECT_TRUE(checkTiles(tiles({1, 2})));
  EXPECT_FALSE(checkTiles(tiles({10, 10, 10, 10, 5, 5, 5, 5})));
  EXPECT_FALSE(checkTiles(tiles({1, 1, 1})));
  EXPECT_FALSE(checkTiles(tiles({10, 10, 11, 11, 5})));
  EXPECT_TRUE(checkTilesCanTing(tiles({1, 1, 2, 2, 3, 3, 4, 4, 10, 10, 12, 12, 16})));
  EXPECT_FALSE(checkTilesCanTing(tiles({1, 1, 2})));
  EXPECT_FALSE(checkTilesCanTing(tiles({10, 11, 12, 13})));
  EXPECT_FALSE(checkTiles(nullptr));
}

TEST(GroupTest, UnequalPairPassesTheFilterButDoesNotWin) {
  EXPECT_FALSE(Group::CanWin(tiles({1, 2})));
  EXPECT_EQ(Group::group_normal(tiles({1, 2}), nullptr, false), nullptr);
}

// Three each of 1, 2 and 3 can be read as three triplets or as 1-2-3 three times, and the triplet
// reading is expected first.
TEST(GroupTest, TripletsAndSequencesOfTheSameTilesAreBothFound) {
  engine::Array* groups =
      Group::groupArrayWithHandTiles(tiles({1, 1, 1, 2, 2, 2, 3, 3, 3, 5, 5}), false);
  EXPECT_EQ(shapes(groups), (std::vector<std::vector<std::pair<int, int>>>{
                                {{P, 5}, {T, 1}, {T, 2}, {T, 3}},
                                {{P, 5}, {S, 2}, {S, 2}, {S, 2}},
                            }));
}

TEST(GroupTest, SevenPairsComeFirstBesideNormalDecompositions) {
  engine::Array* groups =
      Group::groupArrayWithHandTiles(tiles({1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7}), false);
  auto found = shapes(groups);
  // Fatal, because the next line indexes the first entry.
  ASSERT_GE(found.size(), 2u);
  EXPECT_EQ(found[0].size(), 7u);
  for (std::size_t i = 1; i < found.size(); ++i) EXPECT_EQ(found[i].size(), 5u);
  // Four 3s count as two pairs, so {P, 3} appears twice among the seven.
  EXPECT_EQ(
      shapes(
          Group::groupArrayWithHandTiles(tiles({3, 3, 3, 3, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9}), false))
          .front(),
      (std::vector<std::pair<int, int>>{{P, 3}, {P, 3}, {P, 5}, {P, 6}, {P, 7}, {P, 8}, {P, 9}}));
}

TEST(GroupTest, StopAtFirstGivesOneNormalDecomposition) {
  engine::Array* groups =
      Group::groupArrayWithHandTiles(tiles({1, 1, 1, 2, 2, 2, 3, 3, 3, 5, 5}), true);
  // The same hand has two decompositions when the flag is false.
  EXPECT_EQ(groups->count(), 1u);
  EXPECT_EQ(Group::groupArrayWithHandTiles(nullptr, false), nullptr);
  EXPECT_EQ(Group::groupArrayWithHandTiles(engine::Array::create(), false), nullptr);
}

// The lambda dereferences the result, so it needs hands for which an array comes back, even an
// empty one. Two tiles give null, as the last check shows.
TEST(GroupTest, SequencesNeverCrossIntoHonours) {
  auto candidates = [](std::initializer_list<int> hand) {
    std::vector<std::pair<int, int>> result;
    for (engine::Ref* object : *Group::AllTripletsPos(tiles(hand))) {
      result.emplace_back(engine::as<Meld>(object)->getType(), engine::as<Meld>(object)->keyCode());
    }
    return result;
  };
  EXPECT_TRUE(candidates({8, 9, 10, 11}).empty());
  EXPECT_EQ(candidates({7, 8, 9}), (std::vector<std::pair<int, int>>{{S, 8}}));
  EXPECT_EQ(candidates({2, 2, 2, 3, 4}), (std::vector<std::pair<int, int>>{{T, 2}, {S, 3}}));
  EXPECT_EQ(Group::AllTripletsPos(tiles({1, 2})), nullptr);
}

TEST(GroupTest, NineGatesWaitsOnEveryCharacter) {
  EXPECT_EQ(codes(Group::WinArray(tiles({1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}))),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The lone 10 stands beside a pair of 16 and seven characters, so no single tile completes the
  // hand and the result is null, not an empty array.
  EXPECT_EQ(Group::WinArray(tiles({4, 5, 6, 7, 8, 8, 8, 10, 14, 14, 14, 16, 16})), nullptr);
}

TEST(GroupTest, ReadyHandMapByDiscard) {
  auto ting = waitsOf(Group::TingDictionary(tiles({1, 1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9})));
  // Discarding one of the two 5s leaves the nine-gates shape, which waits on all nine characters.
  EXPECT_EQ(ting[5], (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(Group::TingDictionary(tiles({3, 5, 6, 15, 16})), nullptr);
  EXPECT_EQ(waitsOf(Group::TingDictionary(tiles({2, 5}))),
            (std::map<int, std::vector<int>>{{2, {5}}, {5, {2}}}));
}

TEST(GroupTest, AnalysisLeavesItsInputAlone) {
  // Deliberately unsorted: with sorted input, a sort done in place would go unnoticed.
  engine::Array* hand = tiles({9, 1, 1, 5, 5, 5, 2, 3});
  Group::groupArrayWithHandTiles(hand, false);
  Group::TingDictionary(hand);
  Group::WinArray(hand);
  EXPECT_EQ(codes(hand), (std::vector<int>{9, 1, 1, 5, 5, 5, 2, 3}));
}

TEST(GroupTest, MeldOrderPairFirstThenKeyThenType) {
  Group* group = Group::create();
  group->addMeld(Meld::create(kMeldTypeConcealedChow, MahjongTile::creat(4)));
  group->addMeld(Meld::create(kMeldTypeConcealedTriplet, MahjongTile::creat(4)));
  group->addMeld(Meld::create(kMeldTypeConcealedTriplet, nullptr));
  group->addMeld(Meld::create(kMeldTypePair, MahjongTile::creat(9)));
  group->addMeld(Meld::create(kMeldTypePong, MahjongTile::creat(2)));
  std::vector<std::pair<int, int>> order;
  for (engine::Ref* object : *group->getMelds()) {
    order.emplace_back(engine::as<Meld>(object)->getType(), engine::as<Meld>(object)->keyCode());
  }
  // The pair leads despite its key of 9. At key 4 the triplet precedes the chow, and the meld
  // without a tile has key 0 yet comes last.
  EXPECT_EQ(order,
            (std::vector<std::pair<int, int>>{{P, 9}, {kMeldTypePong, 2}, {T, 4}, {S, 4}, {T, 0}}));
}

TEST(GroupTest, QuickWinTestAgreesWithTheFullSearch) {
  game_test::PoolDrain drain;
  // Deterministic pseudo-random hands of 2 to 14 tiles, at most four of a code.
  std::uint32_t state = 12345;
  // The unsigned state wraps on overflow. The low eight bits are dropped because they repeat with
  // a short period in this kind of generator.
  auto next = [&state] {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  };
  for (int round = 0; round < 3000; ++round) {
    // Gives 2, 5, 8, 11 or 14 tiles, the sizes that a pair plus whole melds can have.
    const int size = 3 * static_cast<int>(next() % 5) + 2;
    int held[17] = {};
    std::vector<int> hand;
    while (static_cast<int>(hand.size()) < size) {
      // Mostly characters, so that many hands are complete.
      const int code =
          next() % 4 == 0 ? 10 + static_cast<int>(next() % 7) : 1 + static_cast<int>(next() % 9);
      if (held[code] == 4) continue;
      ++held[code];
      hand.push_back(code);
    }
    engine::Array* tiles = game_test::tiles(hand);
    engine::Array* groups = Group::groupArrayWithHandTiles(tiles, false);
    EXPECT_EQ(Group::CanWin(tiles), groups && groups->count() > 0) << "round " << round;
    // Frees the arrays piled up by earlier rounds. It must stay after the last use of tiles and
    // groups.
    if (round % 256 == 0) engine::AutoreleasePool::shared().drain();
  }
}
