// The computer's tile choices at their edges; the sample cases of the case
// driver cover ordinary hands.

#include <gtest/gtest.h>

#include "game/Group.h"
#include "tests/support/GameTestSupport.h"

namespace {

using game_test::codes;
using game_test::tiles;

int codeOf(const MahjongTile* tile) {
  return tile ? tile->getTile() : 0;
}

class ComputerChoice : public testing::Test {
 protected:
  game_test::PoolDrain drain;
};

TEST_F(ComputerChoice, LeftoverAfterMeldsAndOnePair) {
  engine::Array* hand = tiles({9, 3, 1, 2, 1});
  EXPECT_EQ(codes(Group::remainTile(hand, nullptr)), (std::vector<int>{2, 3, 9}));
  engine::Array* sorted = tiles({1, 1, 2, 3, 9});
  EXPECT_EQ(codes(Group::remainTile(sorted, Group::AllTripletsPos(sorted))),
            (std::vector<int>{1, 9}));
  engine::Array* complete = tiles({1, 2, 3, 5, 5, 5, 9, 9});
  EXPECT_EQ(Group::remainTile(complete, Group::AllTripletsPos(complete)), nullptr);
  EXPECT_EQ(Group::remainTile(tiles({}), nullptr), nullptr);
  EXPECT_EQ(codes(hand), (std::vector<int>{9, 3, 1, 2, 1}));  // the input is left as it was
}

TEST_F(ComputerChoice, ScoresOfSingleTiles) {
  struct Case {
    int tile;
    std::vector<int> hand;
    std::vector<int> pool;
    std::vector<int> candidates;
    int score;
  } cases[] = {
      // An honour counts only itself: 5 + 5 - 10.
      {10, {10, 1, 2}, {11, 12}, {10}, 0},
      // One more of it in the pool: 2 more.
      {10, {10, 1, 2}, {10, 12}, {10}, 2},
      // Not a candidate, or nothing to come: 1000.
      {5, {5, 6}, {7}, {6}, 1000},
      {5, {5, 6}, {}, {5}, 1000},
      // 9 beside a wind gets no sequence credit.
      {9, {9, 10}, {8, 10}, {9}, 0},
      // 4 beside 5 uses 3 and 6 from the pool, each pool tile once.
      {4, {4, 5}, {3, 6, 6}, {4}, 0 + 5 + 5 + (5 + 2) + (5 + 4) - 10},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Group::TileScore(MahjongTile::creat(c.tile), tiles(c.hand), tiles(c.pool),
                               tiles(c.candidates)),
              c.score)
        << "tile " << c.tile;
  }
  EXPECT_EQ(Group::TileScore(nullptr, tiles({1}), tiles({1}), tiles({1})), 0);
  EXPECT_EQ(Group::TileScore(MahjongTile::creat(1), tiles({1}), tiles({1}), tiles({})), 0);
}

TEST_F(ComputerChoice, PlainDiscardIsTheHighestLoneTile) {
  EXPECT_EQ(codeOf(Group::AIdiscardTile(tiles({1, 2, 3, 5, 5, 7, 9}))), 9);
  EXPECT_EQ(codeOf(Group::AIdiscardTile(tiles({1, 1, 1}))), 1);
  EXPECT_EQ(codeOf(Group::AIdiscardTile(tiles({4, 4, 2, 2}))), 2);  // no single: the last tile
  EXPECT_EQ(Group::AIdiscardTile(tiles({})), nullptr);
}

TEST_F(ComputerChoice, BestDiscardStaysOffTheOpponentsWaits) {
  EXPECT_EQ(codeOf(Group::AIBestDiscardTile(tiles({1, 5, 9}), tiles({}), tiles({9}))), 5);
  EXPECT_EQ(codeOf(Group::AIBestDiscardTile(tiles({3, 3, 4}), tiles({}), tiles({3, 4}))), 4);
  EXPECT_EQ(Group::AIBestDiscardTile(nullptr, tiles({1}), nullptr), nullptr);
}

TEST_F(ComputerChoice, BestDrawNeverChoosesAnHonour) {
  EXPECT_EQ(Group::AIBestDrawTile(tiles({1, 2, 10}), tiles({10, 11, 16}), nullptr), nullptr);
  EXPECT_EQ(codeOf(Group::AIBestDrawTile(tiles({1, 2, 5, 5}), tiles({3, 11}), nullptr)), 3);
  EXPECT_EQ(Group::AIBestDrawTile(tiles({1, 2}), tiles({}), nullptr), nullptr);
}

}  // namespace
