/*
 * Checks how a finished hand is scored, by building a whole seat from JSON, handing it to
 * CalculateFan and reading the settlement that comes back. The seat's last action carries the type
 * of win and the winning tile, and the tests vary that action, the tiles in the hand and the kind
 * of table. A null settlement stands for a hand that is not a scorable win. Scoring patterns are
 * compared by their numeric ids, gathered from the settlement's list.
 */
#include <gtest/gtest.h>

#include "data/HallData.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/PointTypeBase.h"
#include "tests/support/GameTestSupport.h"

using game_test::dict;
using game_test::str;
using game_test::strings;

namespace {

engine::Dictionary* tilesJson(const char* uid, std::initializer_list<const char*> hand) {
  return dict(
      {{"id", str(uid)}, {"handCards", strings(hand)}, {"holdCards", engine::Array::create()}});
}

// Player "0" (A, the dealer) wins; B holds a plain hand.
SeatData* winningSeat(std::initializer_list<const char*> hand, const char* type, const char* tile,
                      const char* raceId = "0") {
  // The two extras are percentages, so 50 comes back as an addition of 0.5. The winner's gold
  // differs from the loser's, which lets a test tell whose gold sets the highest score.
  engine::Dictionary* a = dict({{"uid", str("0")},
                                {"gold", str("1000")},
                                {"extraWinGoldPer", str("50")},
                                {"extraWinBloodPer", str("50")}});
  return SeatData::create(dict(
      {{"raceId", str(raceId)},
       {"base", str("10")},
       {"dealer", str("0")},
       {"players", dict({{"0", a}, {"1", dict({{"uid", str("1")}, {"gold", str("100000")}})}})},
       {"playerCards", dict({{"0", tilesJson("0", hand)},
                             {"1", tilesJson("1", {"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                                   "10", "10", "11", "11"})}})},
       {"lastAction", dict({{"uid", str("0")}, {"type", str(type)}, {"cards", strings({tile})}})},
       {"cardPool", strings({"3", "4", "5"})}}));
}

std::vector<int> fansOf(const SettlementData* settlement) {
  return game_test::fanIds(settlement->getMatchPointTypeList());
}

bool has(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Three sequences, a triplet of 12 and a pair of 16, fourteen tiles in all. A self-drawn win has
// the drawn tile in the hand already, while a win on a discard starts from thirteen.
const std::initializer_list<const char*> kSelfDrawn = {"1", "2", "3",  "4",  "5",  "6",  "7",
                                                       "8", "9", "12", "12", "12", "16", "16"};

}  // namespace

TEST(CalculateFanTest, OnlyWinsAreScored) {
  game_test::PoolDrain drain;
  // The hand is complete here and in the next case, so it is the type of the action that rules the
  // score out. The third case turns this round: the type is a win but the tiles form no complete
  // hand.
  EXPECT_EQ(CalculateFan::calculateWithSeatData(winningSeat(kSelfDrawn, "2", "16")), nullptr);
  EXPECT_EQ(CalculateFan::calculateWithSeatData(winningSeat(kSelfDrawn, "14", "16")), nullptr);
  EXPECT_EQ(CalculateFan::calculateWithSeatData(winningSeat(
                {"1", "2", "4", "5", "7", "8", "10", "11", "12", "13", "14", "15", "16", "16"},
                "10", "16")),
            nullptr);
  EXPECT_EQ(CalculateFan::calculateWithSeatData(nullptr), nullptr);
}

TEST(CalculateFanTest, SelfDrawAfterAKongCountsAsAReplacementWin) {
  game_test::PoolDrain drain;
  SeatData* seat = winningSeat(kSelfDrawn, "10", "16");
  SettlementData* plain = CalculateFan::calculateWithSeatData(seat);
  ASSERT_NE(plain, nullptr);
  EXPECT_TRUE(has(fansOf(plain), 39));  // which rules out the plain self-draw
  // The last action stays the same and only this flag changes between the two calls, so the flag
  // alone must turn the win into a replacement win. Neither 39 nor 57 may then be counted beside
  // 32.
  seat->getATiles()->setIsKongDraw(true);
  SettlementData* replacement = CalculateFan::calculateWithSeatData(seat);
  EXPECT_EQ(replacement->getWinType(), kActionTypeKongDrawWin);
  EXPECT_TRUE(has(fansOf(replacement), 32));
  EXPECT_FALSE(has(fansOf(replacement), 57));
  EXPECT_FALSE(has(fansOf(replacement), 39));
}

TEST(CalculateFanTest, WinOnADiscardScoresTheHandWithTheTile) {
  game_test::PoolDrain drain;
  SeatData* seat =
      winningSeat({"1", "2", "3", "4", "5", "6", "7", "8", "9", "12", "12", "12", "16"}, "9", "16");
  MahjongTile* winning = seat->getLastAction()->firstTile();
  // Set by hand so that the check for the normal status proves that scoring puts it back.
  winning->setStatus(kTileStatusClaimed);
  SettlementData* settlement = CalculateFan::calculateWithSeatData(seat);
  ASSERT_NE(settlement, nullptr);
  EXPECT_EQ(winning->getStatus(), kTileStatusNormal);
  // The winning tile is counted for the score but not put among the hand tiles. The seat's own
  // hand must keep its 13 tiles as well, since scoring works on the live seat.
  EXPECT_EQ(settlement->getHandTiles()->count(), 13u);
  EXPECT_TRUE(has(fansOf(settlement), 24));  // 1-9 straight
  EXPECT_TRUE(has(fansOf(settlement), 43));
  EXPECT_TRUE(settlement->getIsBanker());
  // The limit equals the loser's 100000 gold, not the winner's 1000.
  EXPECT_EQ(settlement->getMaxScore(), 100000);
  EXPECT_EQ(settlement->getLosePlayerID()->getString(), "1");
  EXPECT_EQ(settlement->getExcessTilesCount(), 3);
  EXPECT_EQ(seat->getATiles()->getHandTiles()->count(), 13u);
}

TEST(CalculateFanTest, TheDecompositionWithMoreFanWins) {
  game_test::PoolDrain drain;
  // Seven pairs that also decompose as two double chows and a pair.
  SeatData* seat = winningSeat(
      {"1", "1", "2", "2", "3", "3", "5", "5", "6", "6", "7", "7", "9", "9"}, "10", "9");
  engine::Array* groups = Group::groupArrayWithHandTiles(seat->getATiles()->getHandTiles(), false);
  // Makes sure that there is a choice to make, as the checks below would prove nothing with a
  // single decomposition.
  ASSERT_GE(groups->count(), 2u);
  SettlementData* best = CalculateFan::calculateWithSeatData(seat);
  ASSERT_NE(best, nullptr);
  // Seven melds show that the pairs were taken. The other reading, 1-2-3 twice, 5-6-7 twice and a
  // pair of 9, has five.
  EXPECT_EQ(best->getMelds()->count(), 7u);
  EXPECT_TRUE(has(fansOf(best), 22));
  EXPECT_FALSE(has(fansOf(best), 49));
}

TEST(CalculateFanTest, TournamentTablesIgnoreTheGoldBonusOnly) {
  game_test::PoolDrain drain;
  SettlementData* online = CalculateFan::calculateWithSeatData(winningSeat(kSelfDrawn, "10", "16"));
  SettlementData* race =
      CalculateFan::calculateWithSeatData(winningSeat(kSelfDrawn, "10", "16", "4"));
  EXPECT_FLOAT_EQ(online->getGoldAddition(), 0.5f);
  EXPECT_FLOAT_EQ(race->getGoldAddition(), 0.0f);
  // The blood bonus stays at a tournament table, where the gold bonus falls to zero.
  EXPECT_FLOAT_EQ(race->getBloodAddition(), 0.5f);
  EXPECT_EQ(race->getCurSeatType(), kHallTypeRace);
}

TEST(CalculateFanTest, SelfDrawnWinWithoutADrawnTileUsesTheWinTile) {
  game_test::PoolDrain drain;
  SeatData* seat = winningSeat(kSelfDrawn, "1", "16");
  ASSERT_TRUE(seat->drawWin(str("0"), MahjongTile::creat(16)));
  // The win has replaced the last action by one without tiles, so the 16 reported below cannot
  // come from its tile list.
  EXPECT_TRUE(seat->getLastAction()->getTiles()->empty());
  SettlementData* settlement = CalculateFan::calculateWithSeatData(seat);
  ASSERT_NE(settlement, nullptr);
  EXPECT_EQ(settlement->getWinTile()->getTile(), 16);
}
