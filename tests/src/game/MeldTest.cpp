/*
 * Covers melds built from the server's type and card strings and written back, and melds built
 * from a type and a key tile and taken out of a hand. One key code stands for the whole meld; in a
 * chow it is the middle tile, while the claimed tile is kept separately.
 */
#include <gtest/gtest.h>

#include "game/Meld.h"
#include "tests/support/GameTestSupport.h"

using game_test::codes;
using game_test::dict;
using game_test::str;
using game_test::strings;
using game_test::tiles;

namespace {

struct MeldJsonCase {
  const char* type;
  std::initializer_list<const char*> cards;
  bool made;
  int expectedType;
  // 0 where the meld is made without a valid key tile; not compared when made is false.
  int expectedKey;
};

}  // namespace

TEST(MeldTest, ReadsTheServerForm) {
  // One card or four equal ones give the same kong, but two different cards for a pong, or none,
  // make no meld. Type 9 reads as 0 and keeps its key; card 20 is no tile code and leaves key 0.
  const MeldJsonCase cases[] = {
      {"6", {"7"}, true, kMeldTypeExposedKong, 7},
      {"7", {"7", "7", "7", "7"}, true, kMeldTypeExposedKong, 7},
      {"5", {"7"}, true, kMeldTypeExposedKong, 7},
      {"4", {"5"}, true, kMeldTypePong, 5},
      {"8", {"12"}, true, kMeldTypeConcealedKong, 12},
      {"3", {"4", "2", "3"}, true, kMeldTypeChow, 3},
      {"9", {"5"}, true, 0, 5},
      {"4", {"5", "6"}, false, 0, 0},
      {"4", {}, false, 0, 0},
      {"4", {"20"}, true, kMeldTypePong, 0},
  };
  for (const MeldJsonCase& c : cases) {
    Meld* meld = Meld::create(dict({{"type", str(c.type)}, {"cards", strings(c.cards)}}));
    ASSERT_EQ(meld != nullptr, c.made) << c.type;
    if (!meld) continue;
    EXPECT_EQ(meld->getType(), c.expectedType) << c.type;
    EXPECT_EQ(meld->keyCode(), c.expectedKey) << c.type;
  }
}

TEST(MeldTest, ChowKeepsItsClaimedTileThroughJson) {
  Meld* chow = Meld::create(dict({{"type", str("3")}, {"cards", strings({"4", "2", "3"})}}));
  ASSERT_NE(chow, nullptr);
  EXPECT_EQ(chow->getChowTile()->getTile(), 4);
  EXPECT_EQ(codes(chow->array()), (std::vector<int>{4, 2, 3}));
  engine::Dictionary* written = chow->dictionary();
  EXPECT_EQ(written->stringForKey("type"), "3");
  std::vector<std::string> cards;
  for (engine::Ref* card : *written->arrayForKey("cards")) {
    cards.push_back(engine::as<engine::String>(card)->getString());
  }
  EXPECT_EQ(cards, (std::vector<std::string>{"4", "2", "3"}));
}

TEST(MeldTest, ShownTilesByKind) {
  EXPECT_EQ(codes(Meld::create(kMeldTypePong, MahjongTile::creat(5))->array()),
            (std::vector<int>{5}));
  EXPECT_TRUE(Meld::create(kMeldTypeConcealedTriplet, MahjongTile::creat(5))->array()->empty());
  // Without a key tile the array is null, unlike that of the concealed triplet, which exists but
  // is empty.
  EXPECT_EQ(Meld::create(kMeldTypePong, nullptr)->array(), nullptr);
  engine::Dictionary* written = Meld::create(kMeldTypePair, MahjongTile::creat(5))->dictionary();
  EXPECT_TRUE(written->arrayForKey("cards")->empty());
}

TEST(MeldTest, RemovalNeedsEveryTileAndChangesNothingOnFailure) {
  struct RemovalCase {
    MeldType type;
    int key;
    std::initializer_list<int> hand;
    bool removed;
    std::vector<int> left;
  };
  // Key 3 takes 2, 3 and 4 from 2, 3, 3, 4 and leaves one 3. A chow on key 1 would need a tile 0
  // and one on 16 a tile 17, so both are refused. Three 5s are one short of a kong, and all of
  // them must stay.
  const RemovalCase cases[] = {
      {kMeldTypeExposedKong, 5, {5, 5, 5, 6}, false, {5, 5, 5, 6}},
      {kMeldTypeConcealedKong, 5, {5, 5, 5, 5, 6}, true, {6}},
      {kMeldTypePair, 5, {5, 5, 5}, true, {5}},
      {kMeldTypeConcealedTriplet, 5, {5, 5}, false, {5, 5}},
      {kMeldTypeConcealedChow, 1, {1, 2, 3}, false, {1, 2, 3}},
      {kMeldTypeConcealedChow, 16, {15, 16}, false, {15, 16}},
      {kMeldTypeChow, 3, {2, 3, 3, 4}, true, {3}},
      {static_cast<MeldType>(9), 3, {3, 3, 3}, false, {3, 3, 3}},
  };
  for (const RemovalCase& c : cases) {
    engine::Array* hand = tiles(c.hand);
    Meld* meld = Meld::create(c.type, MahjongTile::creat(c.key));
    EXPECT_EQ(meld->removeFromArray(hand), c.removed) << c.type << "/" << c.key;
    EXPECT_EQ(codes(hand), c.left) << c.type << "/" << c.key;
  }
}
