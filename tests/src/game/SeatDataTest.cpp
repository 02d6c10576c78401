/*
 * Drives a two-player mahjong table from JSON built in code and checks the state after each step.
 * The local helpers build the table dictionary, and SeatData::create turns it into a seat whose
 * moves (discard, draw, chow, pong, kongs, win, pass) return whether they were accepted. Moves
 * change one shared state: both hands, the tile pool, the counts of tiles in view, the action list
 * and the permission flags. Order therefore matters: a claim test first makes A discard, because
 * claims are judged against the latest discard.
 */
#include <gtest/gtest.h>

#include "engine/base/Integer.h"
#include "game/SeatData.h"
#include "tests/support/GameTestSupport.h"

using game_test::codes;
using game_test::dict;
using game_test::str;
using game_test::strings;

namespace {

engine::Dictionary* playerJson(const char* uid, const char* gold = "1000") {
  return dict({{"uid", str(uid)}, {"gold", str(gold)}});
}

// The hand must already contain the drawn tile; push merely names which one it is. When push is
// null the key is left out, as for a player waiting on 13 tiles.
engine::Dictionary* tilesJson(const char* uid, std::initializer_list<const char*> hand,
                              const char* push = nullptr) {
  engine::Dictionary* json = dict({{"id", str(uid)}, {"handCards", strings(hand)}});
  if (push) json->setObject(str(push), "pushCard");
  return json;
}

// A table of players "0" (A) and "1" (B) with the given tiles.
engine::Dictionary* seatJson(engine::Dictionary* aTiles, engine::Dictionary* bTiles) {
  // The pool holds 3 twice and the dealer is "0", so A moves first. Tests rely on this exact
  // content for pool counts and for the order left after a draw.
  return dict({{"id", str("9")},
               {"base", str("10")},
               {"dealer", str("0")},
               {"players", dict({{"0", playerJson("0")}, {"1", playerJson("1")}})},
               {"playerCards", dict({{"0", aTiles}, {"1", bTiles}})},
               {"cardPool", strings({"3", "5", "7", "3"})}});
}

// Packs eight permissions into one string so that a single comparison also catches a flag that
// should have stayed off. Positions are draw, kong draw, discard, chow, pong, kong, ting, win;
// "10010000" means draw or chow.
std::string flags(PlayerTiles* tiles) {
  const bool values[] = {tiles->getCanDraw(), tiles->getCanKongDraw(), tiles->getCanDiscard(),
                         tiles->getCanChow(), tiles->getCanPong(),     tiles->getCanKong(),
                         tiles->getCanTing(), tiles->getCanWin()};
  std::string text;
  for (bool value : values) text += value ? '1' : '0';
  return text;
}

std::vector<int> openCounts(SeatData* seat) {
  std::vector<int> result;
  for (engine::Ref* object : *seat->getOpenTiles()) {
    result.push_back(engine::as<engine::Integer>(object)->getValue());
  }
  return result;
}

// Tile codes start at 1 and the list at index 0, so code 5 is read from index 4. A code of 0 would
// wrap to a huge index.
int openAt(SeatData* seat, int code) {
  return openCounts(seat)[static_cast<std::size_t>(code - 1)];
}

engine::String* A() {
  return str("0");
}
engine::String* B() {
  return str("1");
}
MahjongTile* tile(int code) {
  return MahjongTile::creat(code);
}

// A: 14 tiles with a drawn 9; B: 13 tiles holding 4 and 6.
SeatData* dealtSeat() {
  // The hands are chosen so that several moves are possible. A holds four 9s for a concealed kong
  // and a lone 5, which fits between B's 4 and 6. B's pair of 8s serves the pong test. Changing a
  // tile here shifts the expected flags and counts in many tests.
  return SeatData::create(seatJson(
      tilesJson("0", {"1", "1", "1", "5", "9", "9", "9", "10", "10", "11", "12", "13", "14", "9"},
                "9"),
      tilesJson("1", {"4", "6", "8", "8", "11", "11", "12", "13", "14", "15", "15", "16", "16"})));
}

}  // namespace

// A raceId of "0" counts as no race and gives the same type 1 as a missing one. A non-zero raceId
// gives type 2 even when a hallId is present.
TEST(SeatDataTest, TableKindComesFromTheRaceId) {
  EXPECT_EQ(SeatData::create(dict({{"raceId", str("12")}, {"hallId", str("3")}}))->getType(), 2);
  EXPECT_EQ(SeatData::create(dict({{"raceId", str("0")}}))->getType(), 1);
  EXPECT_EQ(SeatData::create(dict({{"hallId", str("3")}}))->getType(), 1);
  EXPECT_EQ(SeatData::create(nullptr), nullptr);
}

TEST(SeatDataTest, DiceNeedExactlyTwoValues) {
  SeatData* seat = SeatData::create(dict({{"points", strings({"3", "5"})}}));
  EXPECT_EQ(seat->getDice1(), 3);
  EXPECT_EQ(seat->getDice2(), 5);
  // One value or three leave both dice at 0; a partial or overlong list is not read in part.
  for (auto dice : {strings({"3"}), strings({"3", "5", "6"})}) {
    SeatData* other = SeatData::create(dict({{"points", dice}}));
    EXPECT_EQ(other->getDice1(), 0);
    EXPECT_EQ(other->getDice2(), 0);
  }
}

// Tiles, last action and pool are all supplied, yet skipped because there are no players to attach
// them to. The remaining tiles are then a default set of 64 with a remain count of 0, and index 4
// holds code 2, as expected when four copies of code 1 come first.
TEST(SeatDataTest, WithoutPlayersOnlyTheTaskIsRead) {
  SeatData* seat = SeatData::create(dict(
      {{"playerCards", dict({{"0", tilesJson("0", {"1"})}})},
       {"lastAction", dict({{"uid", str("0")}, {"type", str("2")}, {"cards", strings({"1"})}})},
       {"cardPool", strings({"4"})},
       {"task", dict({{"action", str("2")}, {"type", str("1")}, {"value", str("14")}})}}));
  EXPECT_EQ(seat->getRemainCount(), 0);
  EXPECT_EQ(seat->getRemainTiles()->count(), 64u);
  EXPECT_EQ(MahjongTile::codeOf(seat->getRemainTiles()->objectAtIndex(4)), 2);
  EXPECT_EQ(seat->getLastAction(), nullptr);
  EXPECT_EQ(seat->getATiles(), nullptr);
  ASSERT_NE(seat->getTaskData(), nullptr);
  EXPECT_EQ(seat->getTaskData()->getTile()->getTile(), 14);
}

// The local uid is "77", yet key "0" still selects A when present. Without that key, the player
// whose key matches the local uid becomes A, even though "5" is listed first.
TEST(SeatDataTest, KeyZeroIsTheLocalPlayer) {
  SeatData::setLocalUidProvider([] { return std::string("77"); });
  SeatData* seat =
      SeatData::create(dict({{"players", dict({{"5", playerJson("5")}, {"0", playerJson("0")}})}}));
  SeatData* logged = SeatData::create(
      dict({{"players", dict({{"5", playerJson("5")}, {"77", playerJson("77")}})}}));
  // The provider is static and would carry over into later tests, so it is reset once both seats
  // are built.
  SeatData::setLocalUidProvider(nullptr);
  EXPECT_EQ(seat->getA()->getUid()->getString(), "0");
  EXPECT_EQ(seat->getB()->getUid()->getString(), "5");
  EXPECT_EQ(logged->getA()->getUid()->getString(), "77");
}

TEST(SeatDataTest, ALastActionOfTypeZeroIsDropped) {
  engine::Dictionary* json = seatJson(tilesJson("0", {"1"}), tilesJson("1", {"2"}));
  json->setObject(dict({{"uid", str("0")}, {"type", str("0")}}), "lastAction");
  SeatData* seat = SeatData::create(json);
  EXPECT_EQ(seat->getLastAction(), nullptr);
  EXPECT_TRUE(seat->getActionList()->empty());
}

// The same robot opponent gives two results depending on A's win value: "1" selects the player
// level with no target gold, while "2" selects the robot level and takes the target from line. The
// 5000000000 also proves that the target is held in more than 32 bits.
TEST(SeatDataTest, RobotOpponentSetsTheComputerLevel) {
  auto seatWith = [](const char* wins) {
    engine::Dictionary* a = playerJson("0");
    a->setObject(str(wins), "win");
    engine::Dictionary* b = playerJson("1");
    b->setObject(str("1"), "robot");
    return SeatData::create(
        dict({{"players", dict({{"0", a}, {"1", b}})},
              {"a", dict({{"level", str("1")}, {"line", str("5000000000")}})}}));
  };
  EXPECT_EQ(seatWith("1")->getAILevel(), kAILevelPlayerBest);
  EXPECT_EQ(seatWith("1")->getAITargetGold(), 0);
  EXPECT_EQ(seatWith("2")->getAILevel(), kAILevelRobotBest);
  EXPECT_EQ(seatWith("2")->getAITargetGold(), 5000000000LL);
}

// Loading saved melds has to recreate the in-view counts. The type 8 meld lists its tile once, and
// the type 3 meld lists the claimed tile first, so 4, 3, 5 means that 3 and 5 came from the hand.
// A kong made during play adds nothing, as the replacement draw test shows with its 9s.
TEST(SeatDataTest, ConcealedKongCountsInViewOnlyWhenRebuilt) {
  engine::Dictionary* a = tilesJson("0", {"1", "2"});
  auto* melds = engine::Array::create();
  melds->addObject(dict({{"type", str("8")}, {"cards", strings({"5"})}}));
  melds->addObject(dict({{"type", str("3")}, {"cards", strings({"4", "3", "5"})}}));
  a->setObject(melds, "paired");
  SeatData* seat = SeatData::create(seatJson(a, tilesJson("1", {"2"})));
  EXPECT_EQ(openAt(seat, 5), 4);  // 3 for the kong, 1 for the chow's own 5
  EXPECT_EQ(openAt(seat, 3), 1);
  EXPECT_EQ(openAt(seat, 4), 0);  // the claimed 4 is counted in the discard row
}

// Round trip through dictionary(): a seat rebuilt from its own output must match in limits, pool
// order, hands, discards, last action and B's claims. The discard beforehand makes sure there is a
// last action and an open claim to carry over.
TEST(SeatDataTest, CopyKeepsTheTable) {
  SeatData* seat = dealtSeat();
  seat->setMinPoint(8);
  seat->setMinGold(100);
  seat->setMaxGold(5000000000LL);
  ASSERT_TRUE(seat->discard(A(), tile(5)));
  SeatData* copy = SeatData::create(seat->dictionary());
  EXPECT_EQ(copy->getMinPoint(), 8);
  EXPECT_EQ(copy->getEachPoint(), 10);
  EXPECT_EQ(copy->getMinGold(), 100);
  EXPECT_EQ(copy->getMaxGold(), 5000000000LL);
  EXPECT_EQ(codes(copy->getRemainTiles()), codes(seat->getRemainTiles()));
  EXPECT_EQ(codes(copy->getATiles()->getHandTiles()), codes(seat->getATiles()->getHandTiles()));
  EXPECT_EQ(codes(copy->getBTiles()->getHandTiles()), codes(seat->getBTiles()->getHandTiles()));
  EXPECT_EQ(codes(copy->getATiles()->getDiscardTiles()), (std::vector<int>{5}));
  EXPECT_EQ(copy->getLastAction()->getType(), kActionTypeDiscard);
  // The copy must own separate player tiles, or moves on one table would show up on the other.
  EXPECT_NE(copy->getATiles(), seat->getATiles());
  EXPECT_EQ(flags(copy->getBTiles()), flags(seat->getBTiles()));
}

TEST(SeatDataTest, DiscardOffersTheOpponentItsClaims) {
  SeatData* seat = dealtSeat();
  ASSERT_TRUE(seat->discard(A(), tile(5)));
  EXPECT_EQ(flags(seat->getATiles()), "00000000");
  PlayerTiles* b = seat->getBTiles();
  // B may draw or chow: 4 and 6 complete a run with the 5. Holding no 5, B gets neither pong nor
  // kong.
  EXPECT_EQ(flags(b), "10010000");
  ASSERT_EQ(b->getCanChowList()->count(), 1u);
  auto* chow = engine::as<Meld>(b->getCanChowList()->firstObject());
  // The key code is the middle of the run, 5 for 4-5-6, which here is also the claimed tile.
  EXPECT_EQ(chow->keyCode(), 5);
  EXPECT_EQ(chow->getChowTile()->getTile(), 5);
  EXPECT_EQ(openAt(seat, 5), 1);
}

TEST(SeatDataTest, AReadyOpponentGetsOnlyTheDraw) {
  SeatData* seat = dealtSeat();
  seat->getBTiles()->setIsTing(true);
  ASSERT_TRUE(seat->discard(A(), tile(5)));
  EXPECT_EQ(flags(seat->getBTiles()), "10000000");
  // The list is null here, not empty, so callers have to test the pointer before counting.
  EXPECT_EQ(seat->getBTiles()->getCanChowList(), nullptr);
}

TEST(SeatDataTest, ChowCountsOnlyTheTilesFromTheHand) {
  SeatData* seat = dealtSeat();
  ASSERT_TRUE(seat->discard(A(), tile(5)));
  ASSERT_TRUE(seat->chow(B(), Meld::createWithChow(tile(5), tile(5))));
  EXPECT_EQ(openAt(seat, 4), 1);
  EXPECT_EQ(openAt(seat, 6), 1);
  // Still 1: the 5 was counted when A discarded it, and counting it again with the meld would give
  // 2.
  EXPECT_EQ(openAt(seat, 5), 1);
  EXPECT_EQ(seat->getATiles()->getDiscardTile()->getStatus(), kTileStatusClaimed);
  // Just the first five flags are compared: after a chow B must discard and may neither draw nor
  // claim. No tile was drawn, so the draw tile is one from the hand, the 16 at its end.
  EXPECT_EQ(flags(seat->getBTiles()).substr(0, 5), "00100");
  EXPECT_EQ(seat->getBTiles()->getDrawTile()->getTile(), 16);
}

TEST(SeatDataTest, PongAddsTwoInView) {
  SeatData* seat = dealtSeat();
  // Swaps A's 5 for an 8 so that the hand stays at 14 tiles and A may still discard. The count
  // then goes from 1 for the discard to 3 with the two 8s from B's hand.
  seat->getATiles()->deleteHandTile(tile(5));
  seat->getATiles()->insertHandTile(tile(8));
  ASSERT_TRUE(seat->discard(A(), tile(8)));
  EXPECT_TRUE(seat->getBTiles()->getCanPong());
  ASSERT_TRUE(seat->pong(B(), tile(8)));
  EXPECT_EQ(openAt(seat, 8), 3);
}

TEST(SeatDataTest, RefusedClaimLeavesTheTableUnchanged) {
  SeatData* seat = dealtSeat();
  ASSERT_TRUE(seat->discard(A(), tile(5)));
  // Values are copied out before the attempts, since comparing the live hand with itself could not
  // reveal a change.
  const std::vector<int> handBefore = codes(seat->getBTiles()->getHandTiles());
  const std::string flagsBefore = flags(seat->getBTiles());
  const std::size_t logBefore = seat->getActionList()->count();
  // B holds 8, 8 but the latest discard is a 5: nothing may change.
  EXPECT_FALSE(seat->pong(B(), tile(8)));
  EXPECT_FALSE(seat->chowKong(B(), tile(11)));
  EXPECT_FALSE(seat->chow(B(), Meld::createWithChow(tile(7), tile(6))));
  EXPECT_FALSE(seat->chowWin(B(), tile(8)));
  EXPECT_EQ(codes(seat->getBTiles()->getHandTiles()), handBefore);
  EXPECT_TRUE(seat->getBTiles()->getMeldDatas() == nullptr);
  EXPECT_EQ(seat->getBTiles()->getWinTile(), nullptr);
  EXPECT_EQ(flags(seat->getBTiles()), flagsBefore);
  EXPECT_EQ(seat->getActionList()->count(), logBefore);
  EXPECT_TRUE(seat->getIsPlaying());
}

TEST(SeatDataTest, DrawsAreRefusedOutOfTurn) {
  SeatData* seat = dealtSeat();
  EXPECT_FALSE(seat->draw(A(), tile(3)));     // 14 tiles with a drawn tile
  EXPECT_FALSE(seat->discard(B(), tile(4)));  // 13 tiles
  EXPECT_FALSE(seat->discard(A(), tile(2)));  // not held
  EXPECT_EQ(seat->getRemainCount(), 4);
  ASSERT_TRUE(seat->discard(A(), tile(5)));
  ASSERT_TRUE(seat->draw(B(), tile(3)));
  EXPECT_EQ(seat->getRemainCount(), 3);
  // The draw takes the first matching 3, leaving 5, 7, 3; the later copy stays in place.
  EXPECT_EQ(codes(seat->getRemainTiles()), (std::vector<int>{5, 7, 3}));
}

TEST(SeatDataTest, ReplacementDrawLeavesTheOtherPlayerAlone) {
  SeatData* seat = dealtSeat();
  ASSERT_TRUE(seat->concealedKong(A(), tile(9)));
  EXPECT_EQ(flags(seat->getATiles()), "01000000");
  const std::string bBefore = flags(seat->getBTiles());
  ASSERT_TRUE(seat->kongDraw(A(), tile(7)));
  EXPECT_TRUE(seat->getATiles()->getIsKongDraw());
  EXPECT_EQ(flags(seat->getBTiles()), bBefore);
  EXPECT_EQ(openAt(seat, 9), 0);
}

// While a win is being confirmed both players hold the win flag and A cannot discard. A's pass
// clears the flag on both sides and gives A the discard back.
TEST(SeatDataTest, WinClaimHoldsBothPlayersUntilPassed) {
  SeatData* seat = dealtSeat();
  ASSERT_TRUE(seat->confirmWin(A(), nullptr));
  EXPECT_EQ(flags(seat->getATiles()).substr(0, 3), "000");
  EXPECT_TRUE(seat->getATiles()->getCanWin());
  EXPECT_TRUE(seat->getBTiles()->getCanWin());
  ASSERT_TRUE(seat->pass(A()));
  EXPECT_TRUE(seat->getATiles()->getCanDiscard());
  EXPECT_FALSE(seat->getATiles()->getCanWin());
  EXPECT_FALSE(seat->getBTiles()->getCanWin());
}

// Without the 12, A holds 1112345678999, which any code from 1 to 9 completes: a 5, for example,
// gives 111 234 55 678 999. Discarding the 1 later breaks that shape, but the stored waits must
// survive a discard that leaves no ready hand.
TEST(SeatDataTest, ReadyDiscardRemembersItsWaits) {
  SeatData* seat = SeatData::create(seatJson(
      tilesJson("0", {"1", "1", "1", "2", "3", "4", "5", "6", "7", "8", "9", "9", "9", "12"}, "12"),
      tilesJson("1", {"4", "6", "8", "8", "11", "11", "12", "13", "14", "15", "15", "16", "16"})));
  ASSERT_TRUE(seat->discard(A(), tile(12)));
  EXPECT_EQ(codes(seat->getATiles()->getCanWinList()),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  ASSERT_TRUE(seat->draw(B(), tile(3)));
  ASSERT_TRUE(seat->discard(B(), tile(3)));
  // The pool does not list a 16, so this draw also relies on such a tile being accepted.
  ASSERT_TRUE(seat->draw(A(), tile(16)));
  ASSERT_TRUE(seat->discard(A(), tile(1)));  // leaves no ready hand
  EXPECT_EQ(codes(seat->getATiles()->getCanWinList()),
            (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(SeatDataTest, RedoubleSetsTheTotalAndFlowEndsTheHandOnce) {
  SeatData* seat = dealtSeat();
  // Starting from 5 shows that redouble replaces the total: the result is 2, not 7 or 10.
  seat->getATiles()->setRedouble(5);
  ASSERT_TRUE(seat->redouble(A(), 2));
  EXPECT_EQ(seat->getATiles()->getRedouble(), 2);
  EXPECT_EQ(seat->getLastAction()->getType(), kActionTypeRedouble);
  EXPECT_TRUE(seat->flow());
  EXPECT_EQ(seat->getA()->getDrawGamesCount(), 1);
  // A second call reports false and must not count the drawn game twice.
  EXPECT_FALSE(seat->flow());
  EXPECT_EQ(seat->getA()->getDrawGamesCount(), 1);
}

TEST(SeatDataTest, PlayersAndCounts) {
  SeatData* seat = dealtSeat();
  EXPECT_EQ(seat->getPlayerWithPlayerID(str("")), nullptr);
  EXPECT_EQ(seat->getPlayerTilesWithPlayerID(nullptr), nullptr);
  EXPECT_TRUE(seat->ready(A()));
  EXPECT_TRUE(seat->getA()->getIsReady());
  EXPECT_FALSE(seat->ready(str("42")));
  EXPECT_TRUE(seat->hosting(B()));
  EXPECT_TRUE(seat->getB()->getIsHost());
  EXPECT_EQ(seat->remainCountWithTile(tile(3)), 2);
  // Each list entry is counted separately, repeats included: 2 + 2 for the two 3s, 1 for the 7 and
  // 0 for the 9.
  EXPECT_EQ(seat->remainCountWithTileList(game_test::tiles({3, 3, 7, 9})), 5);
  // After leaving, B can no longer be found by id, but the player object stays available through
  // getB().
  EXPECT_TRUE(seat->leavePlayer(B()));
  EXPECT_EQ(seat->getPlayerWithPlayerID(B()), nullptr);
  EXPECT_NE(seat->getB(), nullptr);
  // Six times 1000000000 exceeds a 32-bit integer, so the exit limit has to be computed in 64
  // bits.
  seat->setEachPoint(1000000000);
  EXPECT_EQ(seat->getForceExitGold(), 6000000000LL);
}
