// Whole single-player hands played through the table manager to their end,
// both sides chosen by the computer opponent, over many seeds.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/AloneDataManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/NotificationCenter.h"
#include "game/RandomSource.h"
#include "game/SeatData.h"
#include "game/SeatDataManager.h"
#include "game/SettlementData.h"
#include "tests/src/game/AloneTable.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/HandDriver.h"

namespace {

using hand_driver::nextMove;
using hand_driver::offered;
using hand_driver::tilesConserved;

constexpr int kHands = 2000;
// A hand still running after this many moves is reported as a fault, so a game that loops cannot
// hang the test.
constexpr int kMoveLimit = 400;

// The settlement record of the last local win, as posted, and the drawn
// games announced, in the hand and over the whole run.
struct WinRecorder {
  // Both handlers hold a pointer to this recorder, so it has to stay in place until its destructor
  // takes them off. That removal goes by owner and drops whatever else was registered under the
  // same one.
  explicit WinRecorder(engine::Ref* owner) : owner(owner) {
    auto keep = [this](engine::Ref* object) {
      last = engine::as<SettlementData>(object);
      ++allWins;
    };
    engine::NotificationCenter::getInstance()->addObserver(owner, keep, "kDidChowWin");
    engine::NotificationCenter::getInstance()->addObserver(owner, keep, "kDidDrawWin");
    engine::NotificationCenter::getInstance()->addObserver(
        owner,
        [this](engine::Ref*) {
          // The first count is set back by playHand before each hand, while the second runs on and
          // is compared with the totals at the end.
          ++flows;
          ++allFlows;
        },
        "kDidFlow");
  }
  ~WinRecorder() { engine::NotificationCenter::getInstance()->removeAllObservers(owner); }
  engine::Ref* owner;
  engine::RefPtr<SettlementData> last;
  int flows = 0;
  int allWins = 0;
  int allFlows = 0;
};

// An empty fault means that the hand passed every check. The other fields say how it ended and are
// worth reading only then.
struct HandResult {
  bool won = false;
  bool flowed = false;
  int moves = 0;
  std::string fault;
};

// Plays the hand at the seat to its end and checks the booking. Faults are returned as text
// because a fatal gtest assertion cannot be used in a function that returns a value, and so the
// caller can add the seed.
HandResult playHand(SeatDataManager* manager, SeatData* seat, WinRecorder& wins) {
  HandResult result;
  // Gold, uid and drawn games are copied before the first move, since playing changes the seat in
  // place and may put another player at B.
  const std::int64_t goldBefore = seat->getA()->getGold() + seat->getB()->getGold();
  const std::int64_t aBefore = seat->getA()->getGold();
  const std::int64_t bBefore = seat->getB()->getGold();
  const std::string bUidBefore = seat->getB()->getUid()->getString();
  const int aDrawsBefore = seat->getA()->getDrawGamesCount();
  wins.last = nullptr;
  wins.flows = 0;
  for (; result.moves < kMoveLimit && seat->getIsPlaying(); ++result.moves) {
    ActionData* move = nextMove(seat);
    if (!move) {
      result.fault = "no move proposed";
      return result;
    }
    if (!offered(seat, move)) {
      result.fault = "a move the flags did not offer, type " + std::to_string(move->getType());
      return result;
    }
    // Holds the move through the request and the drain below, so that its type can still be read
    // for the message when the request is refused.
    engine::RefPtr<ActionData> keep = move;
    if (!manager->requestWithAction(move)) {
      result.fault = "a refused move, type " + std::to_string(move->getType());
      return result;
    }
    if (!tilesConserved(seat, result.fault)) return result;
    // Draining after each move keeps the temporary objects of a long hand from piling up.
    engine::AutoreleasePool::shared().drain();
  }
  if (seat->getIsPlaying()) {
    result.fault = "the hand did not end";
    return result;
  }
  // The last action decides whether the hand was won. With no last action it counts as drawn and
  // must then pass the stricter checks for a drawn hand.
  ActionData* last = seat->getLastAction();
  result.won =
      last && (last->getType() == kActionTypeChowWin || last->getType() == kActionTypeDrawWin);
  result.flowed = !result.won;
  if (result.flowed) {
    // A hand that is not won must have run the wall out and been booked as
    // drawn, not merely stopped.
    if (wins.flows != 1 || seat->getRemainCount() != 0 ||
        seat->getA()->getDrawGamesCount() != aDrawsBefore + 1) {
      result.fault = "a hand ended neither won nor drawn";
    } else if (seat->getA()->getGold() != aBefore) {
      result.fault = "a drawn hand moved gold";
    }
    return result;
  }
  if (!wins.last) {
    result.fault = "a win without settlement";
    return result;
  }
  const bool aWon = wins.last->getWinPlayerID()->isEqual(seat->getA()->getUid());
  const std::int64_t loserBefore = aWon ? bBefore : aBefore;
  // A loser cannot pay more than he has. With a point product of 400 and a loser holding 150, the
  // amount expected to move is 150.
  const std::int64_t expected = std::min(wins.last->pointProduct(), loserBefore);
  const std::int64_t aDelta = seat->getA()->getGold() - aBefore;
  if (aDelta != (aWon ? expected : -expected)) result.fault = "A's gold moved by the wrong amount";
  // After a replacement B's gold belongs to another player, so the sum of both sides can be
  // compared only while the uid is unchanged.
  const bool bReplaced = seat->getB()->getUid()->getString() != bUidBefore;
  if (!bReplaced && seat->getA()->getGold() + seat->getB()->getGold() != goldBefore) {
    result.fault = "gold was made or lost";
  }
  return result;
}

}  // namespace

TEST_F(AloneTable, ComputerAgainstComputerHandsEndInAWinOrADrawnGame) {
  WinRecorder wins(room);
  int won = 0;
  int flowed = 0;
  int replaced = 0;
  for (int hand = 0; hand < kHands; ++hand) {
    SeatData* seat = startSeededHand(hand, hand);
    ASSERT_NE(seat, nullptr) << "seed " << hand << ": the start was refused";
    // The levels turn every five hands and the poor opponent comes every seventh, so within 35
    // hands each level meets one.
    seat->setAILevel(static_cast<MJAILevel>(hand % 5));
    const std::string bUid = seat->getB()->getUid()->getString();
    HandResult result = playHand(manager, seat, wins);
    ASSERT_TRUE(result.fault.empty()) << "seed " << hand << ": " << result.fault;
    won += result.won;
    flowed += result.flowed;
    if (seat->getB()->getUid()->getString() != bUid) {
      ++replaced;
      // Robots are numbered by uid and the next one follows the wiped-out one. If B was 3, the
      // newcomer is expected to be 4 and to hold 4 * kRobotGold.
      const int number = std::stoi(bUid) + 1;
      EXPECT_EQ(seat->getB()->getGold(), number * kRobotGold) << "seed " << hand;
    }
    engine::AutoreleasePool::shared().drain();
  }
  // Every hand announced exactly one end, and the one the table shows.
  EXPECT_EQ(wins.allWins, won);
  EXPECT_EQ(wins.allFlows, flowed);
  EXPECT_EQ(wins.allWins + wins.allFlows, kHands);
  // Without these three the test could pass on a run that never reached one of the endings or a
  // replacement.
  EXPECT_GT(won, 0);
  EXPECT_GT(flowed, 0);
  EXPECT_GT(replaced, 0);
}

TEST_F(AloneTable, ASeedReplaysTheSameDeal) {
  // Deals one hand from the seed and returns dice, both hands and the wall as plain numbers, so
  // two deals can be compared after their tables are gone.
  auto deal = [this](long seed) {
    RandomSource::shared().seed(seed);
    SeatData* seat = newTable();
    manager->requestStartGame(nullptr);
    return std::vector<std::vector<int>>{{seat->getDice1(), seat->getDice2()},
                                         game_test::codes(seat->getATiles()->getHandTiles()),
                                         game_test::codes(seat->getBTiles()->getHandTiles()),
                                         game_test::codes(seat->getRemainTiles())};
  };
  EXPECT_EQ(deal(42), deal(42));
  EXPECT_NE(deal(42), deal(43));
}

TEST_F(AloneTable, TwoDealsWithoutASeedDiffer) {
  // The generator keeps running between deals instead of restarting from the
  // clock's second.
  SeatData* first = newTable();
  manager->requestStartGame(nullptr);
  // Copied as codes before the second table is dealt, so the comparison does not depend on the
  // first seat any longer.
  std::vector<int> firstWall = game_test::codes(first->getRemainTiles());
  SeatData* second = newTable();
  manager->requestStartGame(nullptr);
  EXPECT_NE(firstWall, game_test::codes(second->getRemainTiles()));
}
