/*
 * Checks how tiles are made, copied, removed, looked up and sorted, with a code from 1 to 16 as
 * the key. Rows are written as plain lists of codes: tiles() builds an array from such a list and
 * codes() reads one back for comparison.
 */
#include <gtest/gtest.h>

#include "game/Group.h"
#include "game/MahjongTile.h"
#include "tests/support/GameTestSupport.h"

using game_test::codes;
using game_test::tiles;

TEST(MahjongTileTest, CodesOutsideOneToSixteenMakeNoTile) {
  // 0 and 17 sit just outside the range. 65537 is 65536 + 1, so a code cut to 16 bits before the
  // range check would pass as 1.
  for (int code : {0, 17, -1, 65537}) EXPECT_EQ(MahjongTile::creat(code), nullptr) << code;
  MahjongTile* first = MahjongTile::creat(1);
  MahjongTile* last = MahjongTile::creat(16);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(first->getName()->getString(), "1w.png");
  EXPECT_EQ(first->getEffectName()->getString(), "tile_1w.mp3");
  EXPECT_EQ(last->getName()->getString(), "baiban.png");
  EXPECT_EQ(last->getEffectName()->getString(), "tile_dw.mp3");
  EXPECT_EQ(first->getStatus(), kTileStatusNormal);
}

TEST(MahjongTileTest, CopyKeepsEverythingButTheCompetitorFlag) {
  MahjongTile* source = MahjongTile::creat(10);
  source->setStatus(kTileStatusTingDiscard);
  source->setPoint(7);
  source->setFromCompetitor(true);
  MahjongTile* copy = MahjongTile::creat(source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->getTile(), 10);
  EXPECT_EQ(copy->getStatus(), kTileStatusTingDiscard);
  EXPECT_EQ(copy->getPoint(), 7);
  // Compares pointers: the copy has to hold the very name object of its source, not just an equal
  // text.
  EXPECT_EQ(copy->getName(), source->getName());
  EXPECT_FALSE(copy->getFromCompetitor());
  EXPECT_EQ(MahjongTile::creat(static_cast<MahjongTile*>(nullptr)), nullptr);
}

TEST(MahjongTileTest, RemovalTakesTheFirstTileOfTheCodeOnly) {
  engine::Array* row = tiles({3, 5, 5, 7});
  // The tile passed in is a new object that is not in the row, so a match by pointer would remove
  // nothing.
  EXPECT_TRUE(MahjongTile::RemoveTileFromArray(row, MahjongTile::creat(5)));
  EXPECT_EQ(codes(row), (std::vector<int>{3, 5, 7}));
  EXPECT_FALSE(MahjongTile::RemoveTileFromArray(row, MahjongTile::creat(6)));
  EXPECT_EQ(codes(row), (std::vector<int>{3, 5, 7}));
  EXPECT_FALSE(MahjongTile::RemoveTileFromArray(nullptr, MahjongTile::creat(6)));
}

TEST(MahjongTileTest, MembershipIsByCodeNotIdentity) {
  engine::Array* row = tiles({2, 9});
  EXPECT_TRUE(MahjongTile::creat(9)->containedInArray(row));
  EXPECT_FALSE(MahjongTile::creat(4)->containedInArray(row));
  EXPECT_FALSE(MahjongTile::creat(4)->containedInArray(nullptr));
  // The text equals the code, but an entry that is not a tile must not match.
  auto* mixed = engine::Array::createWithObjects({engine::String::create("4")});
  EXPECT_FALSE(MahjongTile::creat(4)->containedInArray(mixed));
}

TEST(MahjongTileTest, SortingOrdersByCode) {
  engine::Array* hand = tiles({16, 3, 9, 3, 1});
  Group::sortTile(hand);
  EXPECT_EQ(codes(hand), (std::vector<int>{1, 3, 3, 9, 16}));
}
