/*
 * Exercises a player's tiles away from any table: reading and writing their JSON, finding the
 * chows, pongs and kongs a tile allows, making moves, and updating the claim flags after an
 * action. Hands are built from card strings through the same JSON reader that is under test, and
 * results are compared as codes or as type and key pairs. The flag rules run from a table in which
 * eight-character strings give the flags before and after resetStatusWithActionData.
 */
#include <gtest/gtest.h>

#include "game/PlayerTiles.h"
#include "tests/support/GameTestSupport.h"

using game_test::codes;
using game_test::dict;
using game_test::str;
using game_test::strings;

namespace {

// Builds a hand owned by player "7", the id that the flag rules compare with an action's uid.
// Without push there is no pushCard entry, so the hand starts with no draw tile.
PlayerTiles* handOf(std::initializer_list<const char*> hand, const char* push = nullptr) {
  engine::Dictionary* json = dict({{"id", str("7")}, {"handCards", strings(hand)}});
  if (push) json->setObject(str(push), "pushCard");
  return PlayerTiles::create(json);
}

// Reduces melds to type and key code, in array order, so a test also fixes the order in which they
// are listed. A null array gives an empty result.
std::vector<std::pair<int, int>> keysOf(const engine::Array* melds) {
  std::vector<std::pair<int, int>> result;
  if (!melds) return result;
  for (engine::Ref* object : *melds) {
    auto* meld = engine::as<Meld>(object);
    result.emplace_back(meld->getType(), meld->keyCode());
  }
  return result;
}

}  // namespace

TEST(ActionDataTest, JsonBothWays) {
  ActionData* discard =
      ActionData::create(dict({{"uid", str("7")}, {"type", str("2")}, {"cards", strings({"5"})}}));
  ASSERT_NE(discard, nullptr);
  EXPECT_EQ(discard->getID()->getString(), "7");
  EXPECT_EQ(discard->getType(), kActionTypeDiscard);
  EXPECT_EQ(codes(discard->getTiles()), (std::vector<int>{5}));
  engine::Dictionary* written = discard->dictionary();
  EXPECT_EQ(written->count(), 3u);
  EXPECT_EQ(written->stringForKey("type"), "2");

  // With no tiles given, the cards entry is left out instead of being written as an empty list.
  ActionData* ting = ActionData::create(str("7"), kActionTypeTing, nullptr);
  EXPECT_FALSE(ting->dictionary()->hasKey("cards"));
  // An action is still made without a uid, and card 0, which is no tile code, is skipped.
  ActionData* bare =
      ActionData::create(dict({{"type", str("11")}, {"cards", strings({"0", "3"})}}));
  EXPECT_EQ(codes(bare->getTiles()), (std::vector<int>{3}));
  EXPECT_EQ(ActionData::create(static_cast<engine::Dictionary*>(nullptr)), nullptr);
}

TEST(PlayerTilesTest, JsonReadingKeepsTheHandSortedAndBounded) {
  // Five 5s come in and four stay, since a hand holds at most four tiles of one code; the 3 moves
  // to the front.
  PlayerTiles* tiles = handOf({"5", "5", "3", "5", "5", "5"});
  EXPECT_EQ(codes(tiles->getHandTiles()), (std::vector<int>{3, 5, 5, 5, 5}));
  EXPECT_EQ(tiles->getRedouble(), 1);
  // A pushed card becomes the draw tile if the hand holds it. 9 is a valid code but absent from
  // this hand, while 0 and 17 are no codes at all.
  EXPECT_EQ(handOf({"1", "2"}, "9")->getDrawTile(), nullptr);
  EXPECT_EQ(handOf({"1", "2"}, "0")->getDrawTile(), nullptr);
  EXPECT_EQ(handOf({"1", "2"}, "17")->getDrawTile(), nullptr);
  PlayerTiles* pushed = handOf({"1", "2", "2"}, "2");
  // Pointer equality: the draw tile is one of the hand's own objects, here the first of the two
  // 2s, and not an extra tile beside them.
  EXPECT_EQ(pushed->getDrawTile(), pushed->getHandTiles()->objectAtIndex(1));
}

TEST(PlayerTilesTest, JsonRoundTrip) {
  auto* discards = engine::Array::create();
  discards->addObject(dict({{"index", str("9")}, {"status", str("1")}}));
  // This entry has no status, so its 4 is missing from the discards compared below, which are 9
  // and 11.
  discards->addObject(dict({{"index", str("4")}}));
  discards->addObject(dict({{"index", str("11")}, {"status", str("2")}}));
  auto* melds = engine::Array::create();
  melds->addObject(dict({{"type", str("4")}, {"cards", strings({"6"})}}));
  PlayerTiles* tiles = PlayerTiles::create(dict({{"id", str("3")},
                                                 {"isTing", str("1")},
                                                 {"handCards", strings({"1", "2", "3", "7"})},
                                                 {"holdCards", discards},
                                                 {"pushCard", str("7")},
                                                 {"paired", melds},
                                                 {"redouble", str("2")},
                                                 {"taskStatus", str("1")}}));
  // Checking the second object covers reader and writer together: a field lost by either one shows
  // up here.
  PlayerTiles* copy = PlayerTiles::create(tiles->dictionary());
  EXPECT_EQ(copy->getID()->getString(), "3");
  EXPECT_TRUE(copy->getIsTing());
  EXPECT_EQ(codes(copy->getHandTiles()), (std::vector<int>{1, 2, 3, 7}));
  EXPECT_EQ(codes(copy->getDiscardTiles()), (std::vector<int>{9, 11}));
  EXPECT_EQ(copy->getDiscardTile()->getStatus(), kTileStatusTingDiscard);
  EXPECT_EQ(copy->getDrawTile()->getTile(), 7);
  EXPECT_EQ(keysOf(copy->getMeldDatas()), (std::vector<std::pair<int, int>>{{kMeldTypePong, 6}}));
  EXPECT_EQ(copy->getRedouble(), 2);
  EXPECT_TRUE(copy->getTaskStatus());
}

TEST(PlayerTilesTest, ChowsATileCompletes) {
  auto chowKeys = [](std::initializer_list<const char*> hand, int code) {
    PlayerTiles* tiles = handOf(hand);
    // The result may be null when no chow is possible; the lambda turns that into an empty list of
    // keys.
    engine::Array* chows = tiles->chowMeldWithTile(MahjongTile::creat(code));
    std::vector<int> keys;
    if (!chows) return keys;
    for (engine::Ref* object : *chows) {
      // Each chow has to remember the tile that completed it, as the key code names the middle
      // tile and may differ from it.
      EXPECT_EQ(engine::as<Meld>(object)->getChowTile()->getTile(), code);
      keys.push_back(engine::as<Meld>(object)->keyCode());
    }
    return keys;
  };
  EXPECT_EQ(chowKeys({"2", "3"}, 1), (std::vector<int>{2}));
  // The 5 fits at either end or in the middle: 3-4-5 has key 4, 4-5-6 key 5 and 5-6-7 key 6.
  EXPECT_EQ(chowKeys({"3", "4", "6", "7"}, 5), (std::vector<int>{4, 5, 6}));
  // Runs end at 9, so 8, 9 and 11 around a 10 form no chow, while 7 and 8 still take a 9.
  EXPECT_TRUE(chowKeys({"8", "9", "11"}, 10).empty());
  EXPECT_TRUE(chowKeys({"7", "8"}, 9).size() == 1);
}

TEST(PlayerTilesTest, KongChances) {
  // Four 4s are held, but no pushCard was given, so there is no draw tile and the kong is not
  // allowed yet.
  PlayerTiles* between = handOf({"4", "4", "4", "4", "5"});
  EXPECT_FALSE(between->canConcealedKong(MahjongTile::creat(4)));

  auto* melds = engine::Array::create();
  melds->addObject(dict({{"type", str("4")}, {"cards", strings({"7"})}}));
  // A pong without cards must add no kong to the list below.
  melds->addObject(dict({{"type", str("4")}}));
  PlayerTiles* tiles = PlayerTiles::create(
      dict({{"id", str("1")},
            {"handCards", strings({"2", "2", "2", "2", "7", "9", "9", "10", "10", "10", "11"})},
            {"pushCard", str("11")},
            {"paired", melds}}));
  // The four 2s make a concealed kong, and the single 7 in the hand extends the pong of 7. The
  // three 10s are not listed, as they need a fourth tile from outside.
  EXPECT_EQ(
      keysOf(tiles->kongTiles()),
      (std::vector<std::pair<int, int>>{{kMeldTypeConcealedKong, 2}, {kMeldTypeExposedKong, 7}}));
  // Claiming a kong takes three equal tiles in the hand: there are three 10s but two 9s, and two
  // are enough for a pong.
  EXPECT_TRUE(tiles->canChowKong(MahjongTile::creat(10)));
  EXPECT_FALSE(tiles->canChowKong(MahjongTile::creat(9)));
  EXPECT_TRUE(tiles->canPong(MahjongTile::creat(9)));
}

TEST(PlayerTilesTest, InsertingKeepsCodeOrderWithTheNewTileFirst) {
  PlayerTiles* tiles = handOf({"1", "3", "5"});
  MahjongTile* added = MahjongTile::creat(3);
  EXPECT_TRUE(tiles->insertHandTile(added));
  EXPECT_EQ(codes(tiles->getHandTiles()), (std::vector<int>{1, 3, 3, 5}));
  // Compares the object, not the code, because the codes alone cannot tell which of the two 3s is
  // the new one.
  EXPECT_EQ(tiles->getHandTiles()->objectAtIndex(1), added);
  EXPECT_FALSE(tiles->insertHandTile(nullptr));
  EXPECT_FALSE(tiles->deleteHandTile(MahjongTile::creat(9)));
}

TEST(PlayerTilesTest, RefusedMovesChangeNothing) {
  PlayerTiles* tiles = handOf({"1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "9", "10", "10"});
  EXPECT_FALSE(tiles->discard(MahjongTile::creat(1)));  // 13 tiles: a draw is due first
  // This draw succeeds and brings the hand to 14 tiles, so the refusals after it have other causes
  // than a missing draw.
  EXPECT_TRUE(tiles->draw(MahjongTile::creat(11)));
  EXPECT_FALSE(tiles->draw(MahjongTile::creat(12)));  // a drawn tile is pending
  EXPECT_FALSE(tiles->discard(MahjongTile::creat(12)));
  EXPECT_FALSE(tiles->pongKong(MahjongTile::creat(9)));  // no pong of 9 to add it to
  // Three 9s are in the hand, one short of a concealed kong.
  EXPECT_FALSE(tiles->concealedKong(MahjongTile::creat(9)));
  // 13 tiles plus the one accepted draw: none of the refused moves added or removed anything.
  EXPECT_EQ(tiles->handSize(), 14);
  EXPECT_EQ(tiles->handCount(9), 3);
}

TEST(PlayerTilesTest, ClaimThatEmptiesTheHandLeavesNoDrawTile) {
  PlayerTiles* tiles = handOf({"5", "5"});
  // The pong uses up both 5s, so no tile is left that could serve as the draw tile.
  EXPECT_TRUE(tiles->pong(MahjongTile::creat(5)));
  EXPECT_EQ(tiles->handSize(), 0);
  EXPECT_EQ(tiles->getDrawTile(), nullptr);
}

namespace {

// One row of the claim-flag rules for the moves whose outcome does not depend
// on the tiles: the flags before and after, in the order draw, kongDraw,
// discard, chow, pong, kong, ting, win.
struct FlagRuleCase {
  // Held as an int so that rows can carry bare numbers such as 0, 13 and 18; it is cast to
  // ActionType when the action is built.
  int type;
  bool byOwner;
  // Decides which flag comes back after a pass on a win or the owner's redouble: discard if a draw
  // tile is held, draw if not.
  bool holdsDrawTile;
  const char* before;
  const char* after;
  // Whether the chow list, the kong list and the ting map all survive the move; they are kept or
  // dropped together.
  bool listsKept;
};

// Reads one character per flag, and whatever is not '1' clears it. The text must hold eight
// characters: "10111111" sets every flag but kongDraw.
void setFlags(PlayerTiles* tiles, const std::string& text) {
  tiles->setCanDraw(text[0] == '1');
  tiles->setCanKongDraw(text[1] == '1');
  tiles->setCanDiscard(text[2] == '1');
  tiles->setCanChow(text[3] == '1');
  tiles->setCanPong(text[4] == '1');
  tiles->setCanKong(text[5] == '1');
  tiles->setCanTing(text[6] == '1');
  tiles->setCanWin(text[7] == '1');
}

// Must list the flags in the same order as setFlags, or the before and after strings would speak
// of different flags.
std::string flagsOf(const PlayerTiles* tiles) {
  const bool values[] = {tiles->getCanDraw(), tiles->getCanKongDraw(), tiles->getCanDiscard(),
                         tiles->getCanChow(), tiles->getCanPong(),     tiles->getCanKong(),
                         tiles->getCanTing(), tiles->getCanWin()};
  std::string text;
  for (bool value : values) text += value ? '1' : '0';
  return text;
}

}  // namespace

TEST(PlayerTilesTest, ClaimFlagRulesByMoveType) {
  game_test::PoolDrain drain;
  // The before strings leave a flag at 0 where the move has to raise it. The owner's kongs start
  // from "10111111" and end at "01000000", which shows kongDraw being set and not merely kept.
  // Likewise a redouble with a draw tile starts without discard, and one without a draw tile
  // starts without draw.
  const FlagRuleCase cases[] = {
      {kActionTypeDiscard, true, false, "11111111", "00000000", false},
      {kActionTypeChow, false, false, "11111111", "11111111", true},
      {kActionTypePong, false, false, "11111111", "11111111", true},
      {kActionTypeKong, true, false, "10111111", "01000000", false},
      {kActionTypeChowKong, true, false, "10111111", "01000000", false},
      {kActionTypePongKong, true, true, "10111111", "01000000", false},
      {kActionTypeConcealedKong, true, true, "10111111", "01000000", false},
      {kActionTypeConcealedKong, false, false, "11111111", "11111111", true},
      {kActionTypeKongDraw, false, false, "11111111", "11111111", true},
      {kActionTypeChowWin, true, false, "11111111", "00000000", false},
      {kActionTypeChowWin, false, false, "11111111", "00000000", false},
      {kActionTypeDrawWin, false, false, "11111111", "00000000", false},
      {kActionTypeKongDrawWin, true, true, "11111111", "00000000", false},
      {kActionTypeTing, true, true, "11111111", "11100000", false},
      {kActionTypeTing, false, false, "11111111", "11111111", true},
      // A pass on a win chance gives the turn back; on a claim it drops them.
      {kActionTypePass, true, true, "00000001", "00100000", true},
      {kActionTypePass, true, false, "00000001", "10000000", true},
      {kActionTypePass, true, true, "11111110", "11100000", false},
      {kActionTypePass, false, false, "11111111", "11100000", false},
      {kActionTypeConfirmWin, true, true, "11111110", "00011111", true},
      {kActionTypeConfirmWin, false, false, "11111110", "00011111", true},
      {kActionTypeRedouble, true, true, "11011111", "00111110", true},
      {kActionTypeRedouble, true, false, "01111111", "10011110", true},
      {kActionTypeRedouble, false, false, "11111111", "11111110", true},
      {0, true, false, "10101011", "10101011", true},
      {13, true, false, "10101011", "10101011", true},
      {18, false, false, "10101011", "10101011", true},
  };
  for (const FlagRuleCase& c : cases) {
    PlayerTiles* tiles = handOf({"2", "2", "5", "8"});
    // The last tile of the sorted hand, the 8, plays the drawn one; in the other rows the draw
    // tile stays unset.
    if (c.holdsDrawTile)
      tiles->setDrawTile(engine::as<MahjongTile>(tiles->getHandTiles()->lastObject()));
    setFlags(tiles, c.before);
    // These start empty but not null, so a list dropped by the move can be told from one that was
    // kept.
    tiles->setCanChowList(engine::Array::create());
    tiles->setCanKongList(engine::Array::create());
    tiles->setCanTingMap(engine::IntDictionary::create());
    engine::Array* waits = game_test::tiles({3});
    tiles->setCanWinList(waits);
    // The hand's id is "7", so uid "7" makes the move the owner's and "8" the other player's.
    tiles->resetStatusWithActionData(ActionData::create(
        str(c.byOwner ? "7" : "8"), static_cast<ActionType>(c.type), game_test::tiles({2})));
    const std::string row =
        std::to_string(c.type) + (c.byOwner ? " by the owner" : " by the other");
    EXPECT_EQ(flagsOf(tiles), c.after) << row;
    EXPECT_EQ(tiles->getCanChowList() != nullptr, c.listsKept) << row;
    EXPECT_EQ(tiles->getCanKongList() != nullptr, c.listsKept) << row;
    EXPECT_EQ(tiles->getCanTingMap() != nullptr, c.listsKept) << row;
    // The same array object must still be there in every row, the discard included: this call does
    // not replace the waits.
    EXPECT_EQ(tiles->getCanWinList(), waits) << row << ": only a discard sets the waits";
  }
}

TEST(PlayerTilesTest, ServerValuesWithoutANameAreKeptAsTheyCame) {
  game_test::PoolDrain drain;
  ActionData* unknown = ActionData::create(dict({{"uid", str("7")}, {"type", str("99")}}));
  // The number goes into the enum unchanged, so writing the action out again gives the server's
  // own value and not a default.
  EXPECT_EQ(static_cast<int>(unknown->getType()), 99);
  EXPECT_EQ(unknown->dictionary()->stringForKey("type"), "99");
  PlayerTiles* tiles = handOf({"1", "2"});
  tiles->setCanDraw(true);
  tiles->resetStatusWithActionData(unknown);
  // A move of an unknown type leaves the flags alone.
  EXPECT_TRUE(tiles->getCanDraw());

  auto* discards = engine::Array::create();
  discards->addObject(dict({{"index", str("9")}, {"status", str("7")}}));
  PlayerTiles* read = PlayerTiles::create(dict({{"id", str("3")}, {"holdCards", discards}}));
  // A tile's status follows the same rule: 7 is held as it came and written back as "7".
  EXPECT_EQ(static_cast<int>(read->getDiscardTile()->getStatus()), 7);
  auto* written =
      engine::as<engine::Dictionary>(read->dictionary()->arrayForKey("holdCards")->firstObject());
  EXPECT_EQ(written->stringForKey("status"), "7");
}
