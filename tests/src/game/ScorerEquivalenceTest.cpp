// The scorer works on tile codes and builds one record, for the best
// decomposition. These tests hold it to the record path: every Group of the
// hand analysis scored through CalculateFan::calculateFan on a full record,
// the first of the highest total kept, compared field by field over many
// seeded winning tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/PointTypeBase.h"
#include "game/SeatData.h"
#include "tests/support/GameTestSupport.h"
#include "tests/support/TableBuilder.h"

namespace {

using game_test::str;

// A winning table as the server writes it: player "0" wins.
struct WinningTable {
  std::vector<int> concealed;              // the winner's part, win tile included
  std::vector<std::vector<int>> declared;  // server meld type, then the cards
  int winType = kActionTypeDrawWin;        // or kActionTypeChowWin, on a discard
  int winTile = 0;
  std::string dealer = "0";
  std::vector<int> winnerDiscards;
  std::vector<int> otherDiscards;
  int wall = 10;
  bool kongDraw = false;
};

// The server's card record of a player, with the declared melds as it
// writes them: each a type and its cards.
engine::Dictionary* cards(const char* uid, std::vector<int> hand,
                          const std::vector<std::vector<int>>& declared,
                          const std::vector<int>& held) {
  // The side supplies only hand and discards; the declared melds are written over the record's
  // "paired" entry afterwards, in the form the server uses.
  TableBuilder::Side side;
  side.hand = std::move(hand);
  side.discards = held;
  engine::Dictionary* record = TableBuilder::cards(uid, side);
  auto* paired = engine::Array::create();
  for (const std::vector<int>& meld : declared) {
    paired->addObject(
        game_test::dict({{"type", str(std::to_string(meld.front()))},
                         {"cards", TableBuilder::codeStrings({meld.begin() + 1, meld.end()})}}));
  }
  record->setObject(paired, "paired");
  return record;
}

// Player "0" is seated as the winner against player "1", whose hand is a fixed filler. The values
// here that don't come from the table, such as the gold and the robot mark, are what the common
// values test expects to find again.
SeatData* seatOf(const WinningTable& table) {
  std::vector<int> hand = table.concealed;
  // On a discard the winning tile is not yet in the hand, so one copy is taken out. With 7 7 7
  // concealed and a win on 7, the record holds 7 7 and the third comes in through lastAction.
  if (table.winType == kActionTypeChowWin) {
    for (auto it = hand.begin(); it != hand.end(); ++it) {
      if (*it == table.winTile) {
        hand.erase(it);
        break;
      }
    }
  }
  // The wall tiles all have code 1; only their number varies between tables.
  std::vector<int> wall(static_cast<std::size_t>(table.wall), 1);
  auto* seat = game_test::dict(
      {{"base", str("10")},
       {"dealer", str(table.dealer)},
       {"players",
        game_test::dict(
            {{"0", game_test::dict(
                       {{"uid", str("0")}, {"gold", str("5000")}, {"extraWinGoldPer", str("20")}})},
             {"1",
              game_test::dict({{"uid", str("1")}, {"gold", str("3000")}, {"robot", str("1")}})}})},
       {"playerCards",
        game_test::dict({{"0", cards("0", hand, table.declared, table.winnerDiscards)},
                         {"1", cards("1", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {},
                                     table.otherDiscards)}})},
       {"lastAction", game_test::dict({{"uid", str("0")},
                                       {"type", str(std::to_string(table.winType))},
                                       {"cards", TableBuilder::codeStrings({table.winTile})}})},
       {"cardPool", TableBuilder::codeStrings(wall)}});
  SeatData* built = SeatData::create(seat);
  // The kong draw is set on the built tiles, as the seat dictionary above has no entry for it. The
  // null check lets a failed build reach the caller's assertion.
  if (built && table.kongDraw) built->getATiles()->setIsKongDraw(true);
  return built;
}

// Random winning tables: declared melds, then concealed melds and a pair
// (or seven pairs), often from a narrow run of codes so that the hand splits
// in several ways. No code is used more than four times.
class TableGenerator {
 public:
  explicit TableGenerator(unsigned seed) : random_(seed) {}

  // The counts in used_ are cleared first, then the range of codes is chosen, then tiles are
  // taken, and only then the win tile, which must come from the finished hand.
  WinningTable next() {
    WinningTable table;
    used_.fill(0);
    // Two tables in three are narrow. They span three to five codes starting at 1 to 5, so the
    // highest possible code is 5 + 4 = 9 and the range stays among codes that can form runs.
    const bool narrow = pick(0, 2) > 0;
    low_ = narrow ? pick(1, 5) : 1;
    high_ = narrow ? low_ + pick(2, 4) : 16;
    if (pick(0, 5) == 0) {
      sevenPairs(table);
    } else {
      // One in five of these tables gets declared melds. A call to declare may give up without
      // adding one, so the loop for concealed melds starts from the real size, not from
      // declaredCount.
      const int declaredCount = pick(0, 4) == 0 ? pick(1, 4) : 0;
      for (int i = 0; i < declaredCount; ++i) declare(table);
      for (int i = static_cast<int>(table.declared.size()); i < 4; ++i) concealMeld(table);
      concealPair(table);
    }
    // With four declared melds the pair is all that is concealed, and if no pair could be taken
    // nothing is left to win on. The retry continues the same random sequence, so it builds a
    // different table.
    if (table.concealed.size() < 2) return next();
    // Picking from the concealed tiles ensures that seatOf finds a copy to remove when the win is
    // on a discard.
    table.winTile = table.concealed[static_cast<std::size_t>(
        pick(0, static_cast<int>(table.concealed.size()) - 1))];
    table.winType = pick(0, 1) ? kActionTypeChowWin : kActionTypeDrawWin;
    // A kong draw goes only with a self-drawn win, in about one of five.
    table.kongDraw = table.winType == kActionTypeDrawWin && pick(0, 4) == 0;
    table.dealer = pick(0, 1) ? "0" : "1";
    table.wall = pick(0, 3) == 0 ? 0 : pick(1, 30);
    // One table in four leaves this list empty, so that scoring with no discards is covered too.
    for (int i = pick(0, 3) == 0 ? 0 : pick(1, 8); i > 0; --i) {
      table.winnerDiscards.push_back(pick(1, 16));
    }
    for (int i = pick(0, 3) == 0 ? 0 : pick(1, 8); i > 0; --i) {
      table.otherDiscards.push_back(pick(1, 16));
    }
    return table;
  }

 private:
  // Both bounds are included. The standard fixes the output of mt19937 but not how the
  // distribution maps it, so a seed repeats its tables only with the same library.
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  int code() { return pick(low_, high_); }
  // Either books all the copies or changes nothing. With three copies used, asking for a pair
  // gives 3 + 2 = 5 and is refused, while one more copy is still granted.
  bool take(int code, int times) {
    if (code < 1 || code > 16 || used_[static_cast<std::size_t>(code)] + times > 4) return false;
    used_[static_cast<std::size_t>(code)] += times;
    return true;
  }
  // Runs start at 1 to 7, so 7 8 9 is the last. If a later tile is used up, the earlier ones are
  // given back; otherwise their counts would stay too high and block melds that are still
  // possible.
  bool takeRun(int first) {
    if (first < 1 || first > 7 || !take(first, 1)) return false;
    if (!take(first + 1, 1)) {
      used_[static_cast<std::size_t>(first)] -= 1;
      return false;
    }
    if (!take(first + 2, 1)) {
      used_[static_cast<std::size_t>(first)] -= 1;
      used_[static_cast<std::size_t>(first + 1)] -= 1;
      return false;
    }
    return true;
  }

  void declare(WinningTable& table) {
    for (int attempt = 0; attempt < 20; ++attempt) {
      // Two of the four kinds are four equal tiles, written under server type 5 or 8. When the
      // tiles are not to be had, the next attempt picks both kind and code afresh.
      const int kind = pick(0, 3);
      const int c = code();
      if (kind == 0 && takeRun(c)) {
        table.declared.push_back({3, c, c + 1, c + 2});
        return;
      }
      if (kind == 1 && take(c, 3)) {
        table.declared.push_back({4, c, c, c});
        return;
      }
      if (kind >= 2 && take(c, 4)) {
        table.declared.push_back({kind == 2 ? 5 : 8, c, c, c, c});
        return;
      }
    }
  }

  void concealMeld(WinningTable& table) {
    for (int attempt = 0; attempt < 40; ++attempt) {
      const int c = code();
      // A run that fails gives its tiles back and falls through to a triplet of the same code, so
      // triplets come up more often than the even pick suggests.
      if (pick(0, 1) && takeRun(c)) {
        table.concealed.insert(table.concealed.end(), {c, c + 1, c + 2});
        return;
      }
      if (take(c, 3)) {
        table.concealed.insert(table.concealed.end(), {c, c, c});
        return;
      }
    }
    // When 40 attempts find nothing, the range opens to all codes for whatever is taken next in
    // this table.
    low_ = 1;
    high_ = 16;
  }

  void concealPair(WinningTable& table) {
    for (int attempt = 0; attempt < 60; ++attempt) {
      // A narrow range can be used up: codes 1 to 3 hold 12 tiles, exactly four melds, and no pair
      // is left. The later attempts therefore draw from all 16 codes.
      const int c = attempt < 30 ? code() : pick(1, 16);
      if (take(c, 2)) {
        table.concealed.insert(table.concealed.end(), {c, c});
        return;
      }
    }
  }

  void sevenPairs(WinningTable& table) {
    // Three codes hold only six pairs, so the seventh may have to come from the full range after
    // 100 attempts. The same code can be taken twice, which gives four equal tiles counted as two
    // pairs.
    for (int attempt = 0; attempt < 200 && table.concealed.size() < 14; ++attempt) {
      const int c = attempt < 100 ? code() : pick(1, 16);
      if (take(c, 2)) table.concealed.insert(table.concealed.end(), {c, c});
    }
  }

  std::mt19937 random_;
  // Indexed by tile code, so slot 0 stays unused.
  std::array<int, 17> used_{};
  int low_ = 1;
  int high_ = 16;
};

// The record path: one full record per Group of the hand analysis, the
// declared melds added, scored by CalculateFan::calculateFan; the first
// record of the highest total is kept. The shared values come from the
// record under test, which fills them the way every record is filled. The
// number of Groups the hand splits into is given back through groupCount.
SettlementData* referenceBest(SeatData* seat, const SettlementData* shared,
                              std::size_t& groupCount) {
  PlayerTiles* winner = seat->getATiles();
  // A copy, so that adding the win tile on the next line leaves the seat's own hand as it was.
  auto* hand = engine::Array::createWithArray(winner->getHandTiles());
  // The counterpart of seatOf: the discard it kept out of the hand is added back, since only the
  // complete hand splits into melds and a pair.
  if (shared->getWinType() == kActionTypeChowWin) hand->addObject(shared->getWinTile());
  auto* declared = engine::Array::create();
  if (engine::Array* melds = winner->getMeldDatas()) {
    for (engine::Ref* object : *melds) {
      auto* meld = engine::as<Meld>(object);
      // Melds without a tile are passed over, as the code below takes a tile from each.
      if (meld && meld->getTile()) declared->addObject(meld);
    }
  }
  SettlementData* best = nullptr;
  engine::Array* groups = Group::groupArrayWithHandTiles(hand, false);
  groupCount = groups->count();
  for (engine::Ref* object : *groups) {
    auto* group = engine::as<Group>(object);
    // The same Meld objects go into each Group, not copies; expectSameRecord relies on this when
    // it compares declared melds by pointer.
    group->addMeldsWithArray(declared);
    auto* sequences = engine::Array::create();
    auto* triples = engine::Array::create();
    for (engine::Ref* item : *group->getMelds()) {
      auto* meld = engine::as<Meld>(item);
      // One tile stands for each meld. Chows go to the sequences, triplets and kongs to the
      // triples, whether shown or concealed, and the pair goes into neither.
      const int type = meld->getType();
      if (type == kMeldTypeChow || type == kMeldTypeConcealedChow) {
        sequences->addObject(meld->getTile());
      } else if (type == kMeldTypePong || type == kMeldTypeExposedKong ||
                 type == kMeldTypeConcealedKong || type == kMeldTypeConcealedTriplet ||
                 type == 13) {
        triples->addObject(meld->getTile());
      }
    }
    SettlementData* record = SettlementData::create();
    // These values do not depend on the split and come from the shared record. What differs
    // between Groups is set last: the melds, the sequences and the triples. Everything must be in
    // place before calculateFan scores the record.
    record->setHandTiles(shared->getHandTiles());
    record->setWinTile(shared->getWinTile());
    record->setWinType(shared->getWinType());
    record->setPlayerTiles(shared->getPlayerTiles());
    record->setWinPlayerID(shared->getWinPlayerID());
    record->setLosePlayerID(shared->getLosePlayerID());
    record->setMaxScore(shared->getMaxScore());
    record->setIsBanker(shared->getIsBanker());
    record->setBankerPushedList(shared->getBankerPushedList());
    record->setPlayerPushedList(shared->getPlayerPushedList());
    record->setIsPlayerWithRobot(shared->getIsPlayerWithRobot());
    record->setChowTiles(shared->getChowTiles());
    record->setPungTiles(shared->getPungTiles());
    record->setExposedKongs(shared->getExposedKongs());
    record->setConcealedKongs(shared->getConcealedKongs());
    record->setCanHuTilesList(shared->getCanHuTilesList());
    record->setExcessTilesCount(shared->getExcessTilesCount());
    record->setExposedList(shared->getExposedList());
    record->setMelds(group->getMelds());
    record->setShunZiTiles(sequences);
    record->setTriple(triples);
    CalculateFan::calculateFan(record);
    // The strict comparison keeps the earlier record on a tie: with totals of 24, 30 and 30, the
    // second is returned. With >= it would be the third, and the melds could differ although the
    // total agrees.
    if (!best || record->getAllPoint() > best->getAllPoint()) best = record;
  }
  return best;
}

// The pairs keep the order of the meld list, so two records with the same melds in another order
// do not compare equal.
std::vector<std::pair<int, int>> meldsOf(const SettlementData* record) {
  std::vector<std::pair<int, int>> melds;
  for (engine::Ref* object : *record->getMelds()) {
    auto* meld = engine::as<Meld>(object);
    melds.emplace_back(meld->getType(), meld->keyCode());
  }
  return melds;
}

// Gives what is needed to rebuild a failing hand. Each declared meld is in brackets with its
// server type first, so [4 12 12 12 ] is type 4 with three tiles of code 12.
std::string describe(const WinningTable& table) {
  std::string text = "concealed";
  for (int code : table.concealed) text += " " + std::to_string(code);
  text += "; declared";
  for (const std::vector<int>& meld : table.declared) {
    text += " [";
    for (int value : meld) text += std::to_string(value) + " ";
    text += "]";
  }
  text += "; win " + std::to_string(table.winTile) + " by " + std::to_string(table.winType);
  return text;
}

void expectSameRecord(const SettlementData* fast, const SettlementData* reference,
                      const WinningTable& table) {
  // Adds the table to each failure reported until this function returns.
  SCOPED_TRACE(describe(table));
  EXPECT_EQ(meldsOf(fast), meldsOf(reference));
  EXPECT_EQ(game_test::codes(fast->getShunZiTiles()),
            game_test::codes(reference->getShunZiTiles()));
  EXPECT_EQ(game_test::codes(fast->getTriple()), game_test::codes(reference->getTriple()));
  EXPECT_EQ(fast->getAllPoint(), reference->getAllPoint());
  EXPECT_EQ(game_test::fanIds(fast->getMatchPointTypeList()),
            game_test::fanIds(reference->getMatchPointTypeList()));
  // Checks null separately, so that a missing list and an empty one are told apart whatever ids
  // fanIds gives for them.
  EXPECT_EQ(fast->getMatchPointTypeList() == nullptr,
            reference->getMatchPointTypeList() == nullptr);
  // The declared melds are the winner's own records, as in a Group.
  // Compared up to the shorter list: a count mismatch is reported above.
  const std::size_t shared = std::min(fast->getMelds()->count(), reference->getMelds()->count());
  for (std::size_t i = 0; i < shared; ++i) {
    auto* meld = engine::as<Meld>(fast->getMelds()->objectAtIndex(i));
    auto* expected = engine::as<Meld>(reference->getMelds()->objectAtIndex(i));
    // Concealed triplets, concealed chows and the pair result from splitting the hand, which each
    // path does for itself, so only their values have to agree. The declared melds exist once, in
    // the winner's tiles, and must be those very objects.
    if (expected->getType() != kMeldTypeConcealedTriplet &&
        expected->getType() != kMeldTypeConcealedChow && expected->getType() != kMeldTypePair) {
      EXPECT_EQ(meld, expected) << "declared meld " << i;
    }
  }
}

TEST(ScorerEquivalenceTest, TheBestRecordIsTheRecordPathsBestOverSeededTables) {
  TableGenerator generator(20261229);
  int scored = 0;
  int several = 0;
  for (int i = 0; i < 3000; ++i) {
    game_test::PoolDrain drain;
    const WinningTable table = generator.next();
    SeatData* seat = seatOf(table);
    ASSERT_NE(seat, nullptr);
    // Runs first because referenceBest takes the shared values from this record. Without one there
    // is nothing to compare, and the skipped table also shows in the final count.
    SettlementData* fast = CalculateFan::calculateWithSeatData(seat);
    if (!fast) {
      ADD_FAILURE() << "no record for " << describe(table);
      continue;
    }
    std::size_t groups = 0;
    SettlementData* reference = referenceBest(seat, fast, groups);
    ASSERT_NE(reference, nullptr) << describe(table);
    // Has to come before the record is scored again below: calculateFan writes its result into the
    // record it is given and would cover up a wrong total.
    expectSameRecord(fast, reference, table);
    // The record the caller receives scores the same again on its own.
    EXPECT_EQ(CalculateFan::calculateFan(fast), reference->getAllPoint()) << describe(table);
    ++scored;
    // Only with more than one Group does the choice of the best split matter.
    if (groups > 1) ++several;
    // Stops after the first table that differs, so the output stays with one hand; the count below
    // then fails as well.
    if (testing::Test::HasFailure()) break;
  }
  EXPECT_EQ(scored, 3000);
  // The set is worth its name only if many hands split in several ways.
  EXPECT_GT(several, 300);
}

TEST(ScorerEquivalenceTest, TheCommonValuesAreTheTablesOwn) {
  game_test::PoolDrain drain;
  WinningTable table;
  // Splits into 2 3 4, 5 6 7, 7 7 and 9 9 9, which with the declared triplet makes four melds and
  // a pair.
  table.concealed = {2, 3, 4, 5, 6, 7, 7, 7, 9, 9, 9};
  table.declared = {{4, 12, 12, 12}};
  table.winType = kActionTypeChowWin;
  table.winTile = 7;
  table.dealer = "1";
  table.winnerDiscards = {1, 9};
  table.otherDiscards = {16};
  SeatData* seat = seatOf(table);
  SettlementData* fast = CalculateFan::calculateWithSeatData(seat);
  ASSERT_NE(fast, nullptr);
  // These compare pointers: the record must refer to the seat's own hand, tiles and win tile, not
  // to equal copies. The hand is therefore still without the discard.
  EXPECT_EQ(fast->getHandTiles(), seat->getATiles()->getHandTiles());
  EXPECT_EQ(fast->getPlayerTiles(), seat->getATiles());
  EXPECT_EQ(fast->getWinTile(), seat->getLastAction()->firstTile());
  EXPECT_EQ(fast->getWinType(), kActionTypeChowWin);
  // The dealer is "1" and the winner is "0".
  EXPECT_FALSE(fast->getIsBanker());
  EXPECT_EQ(fast->getPushedListByID()->count(), 2u);
  EXPECT_EQ(fast->getLosePlayerID()->getString(), "1");
  // Equals the gold of the losing player "1", not the winner's 5000.
  EXPECT_EQ(fast->getMaxScore(), 3000);
  // Only the declared triplet appears here; the concealed 9 9 9 does not.
  EXPECT_EQ(game_test::codes(fast->getPungTiles()), std::vector<int>{12});
  EXPECT_TRUE(fast->getIsPlayerWithRobot());
  // The winner's extraWinGoldPer of 20 becomes the fraction 20 / 100.
  EXPECT_FLOAT_EQ(fast->getGoldAddition(), 0.2f);
  EXPECT_EQ(fast->getAllTilesCount(), 64);
  EXPECT_EQ(fast->getPerBlood(), 1);
}

// A change to a type's value or exclusions reaches the scorer's table.
TEST(ScorerEquivalenceTest, ChangedTypeValuesAreScoredAtOnce) {
  game_test::PoolDrain drain;
  WinningTable table;
  // Shown, so that the self-draw is not ruled out by a concealed hand.
  table.concealed = {1, 2, 3, 4, 5, 6, 7, 8, 9, 16, 16};
  // The win type stays at its default, a self-draw, which type 57 needs in order to score.
  table.declared = {{4, 12, 12, 12}};
  table.winTile = 16;
  SeatData* seat = seatOf(table);
  SettlementData* plain = CalculateFan::calculateWithSeatData(seat);
  ASSERT_NE(plain, nullptr);
  PointTypeBase* selfDraw = PointTypeBase::getPointTypeByTypeId(57);
  // Both types used below must score in the unchanged hand, or the differences in the totals would
  // prove nothing.
  ASSERT_EQ(game_test::fanIds(plain->getMatchPointTypeList()).back(), 57);
  ASSERT_EQ(game_test::fanIds(plain->getMatchPointTypeList()).front(), 24);
  const int point = selfDraw->getPoint();
  // This changes the shared type object. It is set back below, since the definitions test expects
  // type 57 to be worth 1.
  selfDraw->setPoint(point + 10);
  EXPECT_EQ(CalculateFan::calculateWithSeatData(seat)->getAllPoint(), plain->getAllPoint() + 10);
  selfDraw->setPoint(point);

  // The straight (id 24) ruling out the self-draw takes its fan away.
  PointTypeBase* straight = PointTypeBase::getPointTypeByTypeId(24);
  engine::RefPtr<engine::Array> saved(straight->getMutex());
  // The extra id goes into a copy, so the saved list stays fit to be restored.
  auto* widened = engine::Array::createWithArray(saved.get());
  widened->addObject(engine::Integer::create(57));
  straight->setMutex(widened);
  // Bit n of the mask stands for an excluded higher id n, so id 57 is read by shifting right by
  // 57. The shift binds tighter than the &, so no brackets are needed.
  EXPECT_EQ(straight->excludedAbove() >> 57 & 1u, 1u);
  SettlementData* ruled = CalculateFan::calculateWithSeatData(seat);
  // The list is restored once the changed score has been taken; ruled keeps the result made under
  // the widened list.
  straight->setMutex(saved.get());
  // Exactly the value of the self-draw is lost, so the other fans are untouched. The last check
  // shows that restoring the list takes effect at once too.
  EXPECT_EQ(ruled->getAllPoint(), plain->getAllPoint() - point);
  EXPECT_EQ(CalculateFan::calculateWithSeatData(seat)->getAllPoint(), plain->getAllPoint());
}

}  // namespace
