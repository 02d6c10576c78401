/*
 * Checks which move the computer proposes, and for which player, by laying out known two-player
 * tables and reading the ActionData it returns. Three builder functions describe a moment of play
 * (a discard A can win on, A's own winning draw, a discard B may claim), and build() turns each
 * into a SeatData whose flags are already worked out. Several tests then overwrite waits,
 * redoubles or flags to force one branch. The AI calls only propose a move and no proposal is
 * applied here, so the same seat can be asked again and again.
 */
#include <gtest/gtest.h>

#include "engine/base/IntDictionary.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TableBuilder.h"

namespace {

using game_test::codes;
using game_test::str;
using game_test::tiles;

// A waits on 5 (4 and 6 in hand); B has just discarded a 5.
TableBuilder aMayWinOnBsFive() {
  // The hand is 1-2-3, 7-8-9, three 11s, a pair of 12s and the open 4 and 6: 13 tiles that the 5
  // completes to 14. B's discards and the last action must name the same 5.
  TableBuilder table;
  table.a.hand = {1, 2, 3, 7, 8, 9, 11, 11, 11, 12, 12, 4, 6};
  table.b.hand = {2, 3, 9, 10, 10, 13, 13, 14, 14, 15, 15, 16, 16};
  table.b.discards = {5};
  table.wall = {5, 5, 9, 16};
  table.lastUid = "1";
  table.lastType = kActionTypeDiscard;
  table.lastCards = {5};
  return table;
}

// A has drawn the 5 that completes its hand.
TableBuilder aHasDrawnItsWin() {
  // The 5 moves from B's discards into A's hand, which then has 14 tiles. The push tile and the
  // last action change with it; left alone, they would still describe B's discard.
  TableBuilder table = aMayWinOnBsFive();
  table.a.hand.push_back(5);
  table.a.push = 5;
  table.b.discards = {};
  table.wall = {16};
  table.lastUid = "0";
  table.lastType = kActionTypeDraw;
  table.lastCards = {5};
  return table;
}

// A has just discarded a 5 that B may claim.
TableBuilder aDiscardedFive(std::vector<int> bHand) {
  TableBuilder table;
  table.a.hand = {1, 2, 3, 7, 8, 9, 11, 11, 11, 12, 12, 14, 14};
  table.a.discards = {5};
  table.b.hand = std::move(bHand);
  table.wall = {16, 10, 2};
  table.lastUid = "0";
  table.lastType = kActionTypeDiscard;
  table.lastCards = {5};
  return table;
}

class ComputerOpponent : public testing::Test {
 protected:
  // A fixture member is destroyed after the test body, so it outlasts every use of the raw
  // pointers that the tests hold and never delete.
  game_test::PoolDrain drain;
};

TEST_F(ComputerOpponent, ClaimsAsWinOnTheOpponentsDiscard) {
  SeatData* seat = aMayWinOnBsFive().build();
  ASSERT_TRUE(seat->getATiles()->getCanWin());
  EXPECT_TRUE(seat->isNeedNextAI());
  ActionData* claim = seat->nextAIAction();
  ASSERT_NE(claim, nullptr);
  EXPECT_EQ(claim->getID()->getString(), "0");
  EXPECT_EQ(claim->getType(), kActionTypeConfirmWin);
  EXPECT_EQ(codes(claim->getTiles()), std::vector<int>{5});
  // Once A is hosted the same table yields no claim, although the win is still there.
  seat->getA()->setIsHost(true);
  EXPECT_EQ(seat->nextAIAction(), nullptr);
}

TEST_F(ComputerOpponent, WhoseWinPromptFollowsAClaim) {
  SeatData* seat = aMayWinOnBsFive().build();
  ASSERT_TRUE(seat->confirmWin(str("0"), nullptr));
  EXPECT_FALSE(seat->isNeedNextAI());  // A's own prompt

  // Now the roles are swapped: B waits on the 5 with 4 and 6, and A discarded it.
  TableBuilder table = aDiscardedFive({1, 2, 3, 7, 8, 9, 13, 13, 13, 15, 15, 4, 6});
  SeatData* robotTable = table.build();
  ASSERT_TRUE(robotTable->getBTiles()->getCanWin());
  ASSERT_TRUE(robotTable->confirmWin(str("1"), nullptr));
  EXPECT_TRUE(robotTable->isNeedNextAI());
  ActionData* answer = robotTable->nextAIAction();
  ASSERT_NE(answer, nullptr);
  // The test sets neither level nor seed, so both ways of taking the win are accepted; either must
  // carry the claimed 5.
  EXPECT_TRUE(answer->getType() == kActionTypeChowWin || answer->getType() == kActionTypeRedouble);
  EXPECT_EQ(codes(answer->getTiles()), std::vector<int>{5});
}

TEST_F(ComputerOpponent, NormalAnswerToADiscard) {
  SeatData* chows = aDiscardedFive({4, 6, 1, 1, 1, 9, 9, 9, 13, 13, 13, 15, 16}).build();
  ActionData* chow = chows->nextAIAction();
  ASSERT_NE(chow, nullptr);
  EXPECT_EQ(chow->getType(), kActionTypeChow);
  // The claimed tile comes first, then the two from the hand that complete 4-5-6.
  EXPECT_EQ(codes(chow->getTiles()), (std::vector<int>{5, 4, 6}));

  // Live waits: it keeps its hand and draws.
  chows->getBTiles()->setCanWinList(tiles({16}));
  ActionData* draw = chows->nextAIAction();
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->getType(), kActionTypeDraw);
  EXPECT_TRUE(draw->getTiles() == nullptr || draw->getTiles()->empty());

  // B could also chow this 5 with its 4 and 6, but with three 5s in hand the kong is preferred.
  SeatData* kongs = aDiscardedFive({5, 5, 5, 4, 6, 1, 1, 1, 9, 9, 9, 13, 16}).build();
  ActionData* kong = kongs->nextAIAction();
  ASSERT_NE(kong, nullptr);
  EXPECT_EQ(kong->getType(), kActionTypeChowKong);
}

TEST_F(ComputerOpponent, NormalDeclaresReadyOnlyWithMoreThanTwoWaits) {
  struct Case {
    std::initializer_list<int> waits;
    ActionType expected;
  } cases[] = {{{1, 4, 8}, kActionTypeTing}, {{1, 4}, kActionTypeDiscard}};
  for (const Case& c : cases) {
    TableBuilder table;
    table.a.hand = {1, 2, 3, 7, 8, 9, 11, 11, 11, 12, 12, 14, 14};
    table.b.hand = {2, 3, 5, 6, 7, 9, 9, 10, 10, 10, 13, 13, 13, 15};
    table.b.push = 15;
    table.lastUid = "1";
    table.lastType = kActionTypeDraw;
    table.lastCards = {15};
    SeatData* seat = table.build();
    // build() has already set B's flags, so they are overwritten after it. The map says which
    // waits remain if the 15 is discarded; three waits give a ready declaration, two a plain
    // discard, and the kong is switched off so that it cannot be chosen instead.
    PlayerTiles* b = seat->getBTiles();
    auto* map = engine::IntDictionary::create();
    map->setObject(tiles(c.waits), 15);
    b->setCanTing(true);
    b->setCanTingMap(map);
    b->setCanKong(false);
    ActionData* move = seat->normalDiscardConfirmAIAction(str("1"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->getType(), c.expected);
    EXPECT_EQ(codes(move->getTiles()), std::vector<int>{15});
  }
}

TEST_F(ComputerOpponent, EveryFamilyWinsAtTheRedoubleLimit) {
  SeatData* seat = aMayWinOnBsFive().build();
  // Three redoubles are enough for all three families to stop raising and take the win.
  seat->getATiles()->setRedouble(3);
  auto* five = MahjongTile::creat(5);
  EXPECT_EQ(seat->normalChowWinAIAction(str("0"), five)->getType(), kActionTypeChowWin);
  EXPECT_EQ(seat->bestChowWinAIAction(str("0"), five)->getType(), kActionTypeChowWin);
  EXPECT_EQ(seat->worstChowWinAIAction(str("0"), five)->getType(), kActionTypeChowWin);
  // A maximum of 0 lifts the limit: even at 9 redoubles the worst family still raises.
  seat->getA()->setMaxRedouble(0);
  seat->getATiles()->setRedouble(9);
  EXPECT_EQ(seat->worstChowWinAIAction(str("0"), five)->getType(), kActionTypeRedouble);
}

TEST_F(ComputerOpponent, BestWinsWhenTheStakeReachesTheOpponentsGold) {
  TableBuilder table = aMayWinOnBsFive();
  table.b.gold = 1000;
  // One point is already worth 1000, all that B owns, so a further redouble could gain nothing.
  // With 100000000 gold it would take 100000 points to reach that, and the same hand redoubles.
  table.eachPoint = 1000;
  SeatData* seat = table.build();
  seat->getATiles()->setRedouble(0);
  seat->getATiles()->setCanWinList(tiles({5}));  // live waits: otherwise it would redouble
  auto* five = MahjongTile::creat(5);
  ASSERT_GE(seat->chowWinPointWithPlayerAndTile(str("0"), five), 1);
  EXPECT_EQ(seat->bestChowWinAIAction(str("0"), five)->getType(), kActionTypeChowWin);
  seat->getB()->setGold(100000000);
  EXPECT_EQ(seat->bestChowWinAIAction(str("0"), five)->getType(), kActionTypeRedouble);
}

TEST_F(ComputerOpponent, BestSelfDrawnWinsWithOneSafeTileLeft) {
  SeatData* seat = aHasDrawnItsWin().build();
  ASSERT_TRUE(seat->getATiles()->getCanWin());
  // Zero redoubles and a wait on the 16 still in the wall leave room to raise; the win is taken
  // all the same because that 16 is the wall's last tile.
  seat->getATiles()->setRedouble(0);
  seat->getATiles()->setCanWinList(tiles({16}));
  ActionData* answer = seat->bestDrawWinAIAction(str("0"), MahjongTile::creat(5));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->getType(), kActionTypeDrawWin);
}

TEST_F(ComputerOpponent, WorstDrawAvoidsItsOwnWaits) {
  TableBuilder table = aDiscardedFive({4, 6, 1, 1, 1, 9, 9, 9, 13, 13, 13, 15, 16});
  table.wall = {16, 16, 3};
  SeatData* seat = table.build();
  // Two of the three wall tiles are the 16 that B waits on, which leaves the 3. Unlike the normal
  // family's draw, this one names its tile.
  seat->getBTiles()->setCanWinList(tiles({16}));
  RandomSource::shared().seed(3);
  ActionData* draw = seat->worstDrawAIAction(str("1"));
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(codes(draw->getTiles()), std::vector<int>{3});
}

TEST_F(ComputerOpponent, BetterAndWorseLevelsPlayLikeTheBestAndWorst) {
  SeatData* seat = aHasDrawnItsWin().build();
  // A missing move becomes type 0 with no tiles, so two calls compare equal when both propose
  // nothing.
  auto answerAt = [seat](MJAILevel level, bool isA) {
    seat->setAILevel(level);
    ActionData* move = seat->discardConfirmAIAction(str("0"), isA);
    return move ? std::make_pair(static_cast<int>(move->getType()), codes(move->getTiles()))
                : std::make_pair(0, std::vector<int>{});
  };
  for (bool isA : {true, false}) {
    EXPECT_EQ(answerAt(kAILevelBetter, isA), answerAt(kAILevelRobotBest, isA));
    EXPECT_EQ(answerAt(kAILevelWorse, isA), answerAt(kAILevelPlayerBest, isA));
  }
  // The worst family discards the tile it drew.
  EXPECT_EQ(answerAt(kAILevelRobotBest, true).second, std::vector<int>{5});
}

}  // namespace
