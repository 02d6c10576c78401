// The 58 fan types: for each a hand that scores it and a near miss that does
// not, then the exclusion rule through the scorer.

#include <gtest/gtest.h>

#include "engine/base/Integer.h"
#include "game/CalculateFan.h"
#include "game/Group.h"
#include "game/PointTypeBase.h"
#include "game/SettlementData.h"
#include "tests/support/GameTestSupport.h"

namespace {

// Single letters keep each hand in the table on one row. A sequence is keyed by its middle tile,
// so {S, 2} is 1-2-3 and {S, 8} is 7-8-9, while pairs, triplets and kongs are keyed by their own
// code. S, T and K are the concealed forms of C, G and E.
constexpr int P = kMeldTypePair;
constexpr int T = kMeldTypeConcealedTriplet;
constexpr int S = kMeldTypeConcealedChow;
constexpr int C = kMeldTypeChow;
constexpr int G = kMeldTypePong;
constexpr int E = kMeldTypeExposedKong;
constexpr int K = kMeldTypeConcealedKong;

// A won hand as the scorer would describe it.
struct HandSpec {
  std::vector<std::pair<int, int>> melds{};  // (meld type, key code)
  // Passed on as given. Nothing derives these tiles from the melds, so a row for a type that reads
  // the hand must list them itself.
  std::vector<int> hand{};
  int win = 5;
  int winType = kActionTypeChowWin;
  // The default of 20 keeps clear of the counts the table probes: 0 and 1 at the low end, 36 and
  // 37 at the high end.
  int excess = 20;
  // Only the length of the list varies. The default of 2 is the value on which type 56 must miss;
  // its hit needs 1.
  int canHu = 2;
  // The rows for types 6, 7 and 8 lower this to 0 or 1. The default of 3 describes a game past its
  // opening discards.
  int bankerDiscards = 3;
  int playerDiscards = 3;
  // Applies to the player's first discard alone, so it has no effect when playerDiscards is 0.
  int firstDiscardStatus = kTileStatusNormal;
  // A code that is not listed counts as 0 in view.
  std::vector<std::pair<int, int>> open{};  // (code, tiles in view)
};

// Builds a discard row in which only the length and the status of the first tile matter, so each
// tile is the same code 16. A count of 0 gives an empty row and firstStatus goes unused.
engine::Array* discards(int count, int firstStatus) {
  auto* row = engine::Array::create();
  for (int i = 0; i < count; ++i) {
    MahjongTile* tile = MahjongTile::creat(16);
    if (i == 0) tile->setStatus(static_cast<MahjongTileStatus>(firstStatus));
    row->addObject(tile);
  }
  return row;
}

// Fills a settlement straight from the spec without checking that the hand is legal or complete.
// That lets a row name just the melds its type looks at, such as a lone {K, 1} for type 47.
SettlementData* settlementOf(const HandSpec& spec) {
  auto* melds = engine::Array::create();
  for (const auto& [type, key] : spec.melds) {
    melds->addObject(Meld::create(static_cast<MeldType>(type), MahjongTile::creat(key)));
  }
  // Sorted before the lists below are built, because they are filled by walking the melds and so
  // take over their order.
  Group::sortMeld(melds);
  auto* triples = engine::Array::create();
  auto* sequences = engine::Array::create();
  auto* chows = engine::Array::create();
  auto* pungs = engine::Array::create();
  auto* exposedKongs = engine::Array::create();
  auto* concealedKongs = engine::Array::create();
  for (engine::Ref* object : *melds) {
    auto* meld = engine::as<Meld>(object);
    const int type = meld->getType();
    // One meld can land in several lists. An open chow goes into both sequences and chows, a
    // concealed one into sequences alone; likewise pungs and kongs also count as triples, while a
    // concealed triplet is in triples only. A pair is in none of them.
    if (type == S || type == C) sequences->addObject(meld->getTile());
    if (type == T || type == G || type == E || type == K) triples->addObject(meld->getTile());
    if (type == C) chows->addObject(meld->getTile());
    if (type == G) pungs->addObject(meld->getTile());
    if (type == E) exposedKongs->addObject(meld->getTile());
    if (type == K) concealedKongs->addObject(meld->getTile());
  }
  auto* open = engine::Array::create();
  // The list holds one count for each of the 16 codes, in code order, so code 5 sits at index 4.
  // With open = {{5, 4}} that entry is 4 and the other fifteen are 0.
  for (int code = 1; code <= 16; ++code) {
    int seen = 0;
    for (const auto& [openCode, count] : spec.open) {
      if (openCode == code) seen = count;
    }
    open->addObject(engine::Integer::create(seen));
  }
  SettlementData* settlement = SettlementData::create();
  settlement->setMelds(melds);
  settlement->setTriple(triples);
  settlement->setShunZiTiles(sequences);
  settlement->setChowTiles(chows);
  settlement->setPungTiles(pungs);
  settlement->setExposedKongs(exposedKongs);
  settlement->setConcealedKongs(concealedKongs);
  settlement->setHandTiles(game_test::tiles(spec.hand));
  settlement->setWinTile(MahjongTile::creat(spec.win));
  settlement->setWinType(static_cast<ActionType>(spec.winType));
  settlement->setExcessTilesCount(spec.excess);
  auto* canHu = engine::Array::create();
  // The winning tile is repeated to reach the wanted length, so the entries are not distinct
  // waits.
  for (int i = 0; i < spec.canHu; ++i) canHu->addObject(MahjongTile::creat(spec.win));
  settlement->setCanHuTilesList(canHu);
  // The banker's row keeps a normal first tile; the spec's status goes to the player's row on the
  // next line.
  settlement->setBankerPushedList(discards(spec.bankerDiscards, kTileStatusNormal));
  settlement->setPlayerPushedList(discards(spec.playerDiscards, spec.firstDiscardStatus));
  settlement->setExposedList(open);
  return settlement;
}

// Times the type appends itself to the matched list for the hand.
int timesScored(int id, const HandSpec& spec) {
  // Asks one type directly, without the scorer, so no other type can rule it out. Each call starts
  // with an empty matched list, which makes its final count the number of times this type scored.
  PointTypeBase* type = PointTypeBase::getPointTypeByTypeId(id);
  auto* candidates = engine::Array::createWithArray(PointTypeBase::initPointArray());
  auto* matched = engine::Array::create();
  const bool satisfied = type->isSatisfy(settlementOf(spec), candidates, matched);
  // The return value and the list must tell the same story: true exactly when something was
  // appended. A mismatch is reported with the id, but the count is still returned.
  EXPECT_EQ(satisfied, !matched->empty()) << id;
  return static_cast<int>(matched->count());
}

// Goes through the full scorer, so unlike timesScored the result reflects the exclusions between
// types. The ids come from the settlement, which calculateFan fills in, so the call has to come
// first.
std::vector<int> fansOf(const HandSpec& spec) {
  SettlementData* settlement = settlementOf(spec);
  CalculateFan::calculateFan(settlement);
  return game_test::fanIds(settlement->getMatchPointTypeList());
}

bool contains(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct FanCase {
  int id;
  HandSpec hit;
  HandSpec miss;
  // Expected count on the hit. A miss is always expected to score 0.
  int times = 1;
};

// The nine-gates shape without its winning tile: three 1s, 2 to 8 once each and three 9s make 3 +
// 7 + 3 = 13.
const std::vector<int> kThirteen = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9};

std::vector<FanCase> fanCases() {
  // Seven different honour pairs, codes 10 to 16. The near miss for type 0 swaps the pair of 16
  // for a pair of 9 and keeps six honours.
  const HandSpec sevenHonours{
      .melds = {{P, 10}, {P, 11}, {P, 12}, {P, 13}, {P, 14}, {P, 15}, {P, 16}}};
  // One row per type id, from 0 to 57. Most misses sit close to the hit, so they pin the deciding
  // condition: type 6 scores with 37 excess tiles and not with 36, type 41 with four 5s in view
  // and not with three. Fields a row leaves out keep the HandSpec defaults, so changing a default
  // can change what many rows test. In row 45 the hit holds three 3s and takes the fourth from the
  // open 2-3-4; the miss opens 5-6-7 instead.
  return {
      {0, sevenHonours, {.melds = {{P, 9}, {P, 10}, {P, 11}, {P, 12}, {P, 13}, {P, 14}, {P, 15}}}},
      {1,
       {.melds = {{P, 5}, {T, 10}, {T, 11}, {T, 12}, {T, 13}}},
       {.melds = {{P, 5}, {T, 10}, {T, 11}, {T, 12}, {S, 3}}}},
      {2,
       {.melds = {{P, 1}, {T, 14}, {T, 15}, {T, 16}, {S, 3}}},
       {.melds = {{P, 16}, {T, 14}, {T, 15}, {S, 3}, {S, 6}}}},
      {3,
       {.melds = {{P, 1}, {P, 2}, {P, 3}, {P, 4}, {P, 5}, {P, 6}, {P, 7}}},
       {.melds = {{P, 1}, {P, 2}, {P, 3}, {P, 4}, {P, 5}, {P, 6}, {P, 8}}}},
      {4,
       {.hand = kThirteen, .win = 5},
       {.hand = {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 8, 9, 9}, .win = 5}},
      {5,
       {.melds = {{P, 5}, {E, 1}, {E, 2}, {K, 3}, {K, 4}}},
       {.melds = {{P, 5}, {E, 1}, {E, 2}, {K, 3}, {G, 4}}}},
      {6,
       {.winType = kActionTypeDrawWin, .excess = 37, .bankerDiscards = 0},
       {.winType = kActionTypeDrawWin, .excess = 36, .bankerDiscards = 0}},
      {7,
       {.winType = kActionTypeDrawWin, .excess = 36, .bankerDiscards = 1, .playerDiscards = 0},
       {.winType = kActionTypeChowWin, .excess = 36, .bankerDiscards = 1, .playerDiscards = 0}},
      {8,
       {.winType = kActionTypeChowWin, .excess = 37, .bankerDiscards = 1, .playerDiscards = 0},
       {.winType = kActionTypeChowWin, .excess = 37, .bankerDiscards = 1, .playerDiscards = 1}},
      {9,
       {.melds = {{P, 13}, {T, 10}, {T, 11}, {T, 12}, {S, 3}}},
       {.melds = {{P, 5}, {T, 10}, {T, 11}, {T, 12}, {S, 3}}}},
      {10,
       {.melds = {{P, 16}, {T, 14}, {T, 15}, {S, 3}, {S, 6}}},
       {.melds = {{P, 13}, {T, 14}, {T, 15}, {S, 3}, {S, 6}}}},
      {11,
       {.melds = {{P, 16}, {T, 10}, {T, 11}, {T, 12}, {T, 13}}},
       {.melds = {{P, 16}, {T, 9}, {T, 10}, {T, 11}, {T, 12}}}},
      {12,
       {.melds = {{P, 5}, {T, 1}, {T, 2}, {T, 3}, {T, 4}}, .win = 5},
       {.melds = {{P, 5}, {T, 1}, {T, 2}, {T, 3}, {T, 4}}, .win = 4}},
      {13,
       {.melds = {{P, 5}, {S, 2}, {S, 2}, {S, 8}, {S, 8}}},
       {.melds = {{P, 5}, {S, 2}, {S, 3}, {S, 8}, {S, 8}}}},
      {14,
       {.melds = {{P, 9}, {S, 4}, {S, 4}, {S, 4}, {S, 4}}},
       {.melds = {{P, 9}, {S, 4}, {S, 4}, {S, 4}, {S, 5}}}},
      {15,
       {.melds = {{P, 9}, {T, 2}, {T, 3}, {T, 4}, {T, 5}}},
       {.melds = {{P, 9}, {T, 2}, {T, 3}, {T, 4}, {T, 6}}}},
      {16,
       {.melds = {{P, 9}, {S, 2}, {S, 4}, {S, 6}, {S, 8}}},
       {.melds = {{P, 9}, {S, 2}, {S, 3}, {S, 5}, {S, 6}}}},
      {17,
       {.melds = {{P, 9}, {E, 1}, {K, 2}, {E, 3}, {S, 5}}},
       {.melds = {{P, 9}, {E, 1}, {K, 2}, {S, 5}, {S, 6}}}},
      {18,
       {.melds = {{P, 10}, {T, 1}, {T, 9}, {T, 11}, {T, 12}}},
       {.melds = {{P, 10}, {T, 11}, {T, 12}, {T, 13}, {T, 14}}}},
      {19,
       {.melds = {{P, 9}, {S, 3}, {S, 3}, {S, 3}, {S, 6}}},
       {.melds = {{P, 9}, {S, 3}, {S, 3}, {S, 5}, {S, 6}}}},
      {20,
       {.melds = {{P, 9}, {T, 2}, {T, 3}, {T, 4}, {S, 7}}},
       {.melds = {{P, 9}, {T, 2}, {T, 3}, {T, 5}, {S, 7}}}},
      {21,
       {.melds = {{P, 1}, {S, 2}, {S, 5}, {T, 7}, {S, 8}}},
       {.melds = {{P, 10}, {S, 2}, {S, 5}, {T, 7}, {S, 8}}}},
      {22,
       {.melds = {{P, 1}, {P, 3}, {P, 5}, {P, 7}, {P, 9}, {P, 10}, {P, 12}}},
       {.melds = {{P, 1}, {S, 2}, {S, 5}, {S, 8}, {T, 9}}}},
      {23,
       {.melds = {{P, 9}, {S, 2}, {S, 3}, {S, 4}, {T, 10}}},
       {.melds = {{P, 9}, {S, 2}, {S, 3}, {S, 5}, {T, 10}}}},
      {24,
       {.melds = {{P, 10}, {S, 2}, {S, 5}, {S, 8}, {T, 11}}},
       {.melds = {{P, 10}, {S, 2}, {S, 5}, {S, 7}, {T, 11}}}},
      {25,
       {.melds = {{P, 5}, {T, 1}, {T, 2}, {T, 3}, {S, 7}}, .win = 7},
       {.melds = {{P, 5}, {T, 1}, {T, 2}, {G, 3}, {S, 7}}, .win = 7}},
      {26,
       {.hand = kThirteen, .firstDiscardStatus = kTileStatusTingDiscard},
       {.hand = kThirteen, .firstDiscardStatus = kTileStatusNormal}},
      {27,
       {.melds = {{P, 5}, {T, 10}, {T, 11}, {T, 12}, {S, 3}}},
       {.melds = {{P, 5}, {T, 10}, {T, 11}, {T, 14}, {S, 3}}}},
      {28,
       {.melds = {{P, 6}, {S, 7}, {T, 8}, {S, 8}, {T, 9}}},
       {.melds = {{P, 5}, {S, 7}, {T, 8}, {S, 8}, {T, 9}}}},
      {29,
       {.melds = {{P, 1}, {S, 2}, {T, 3}, {S, 3}, {T, 4}}},
       {.melds = {{P, 1}, {S, 2}, {T, 3}, {S, 3}, {S, 5}}}},
      {30,
       {.winType = kActionTypeDrawWin, .excess = 0},
       {.winType = kActionTypeDrawWin, .excess = 1}},
      {31,
       {.winType = kActionTypeChowWin, .excess = 0},
       {.winType = kActionTypeDrawWin, .excess = 0}},
      {32, {.winType = kActionTypeKongDrawWin}, {.winType = kActionTypeDrawWin}},
      {33,
       {.melds = {{P, 5}, {T, 1}, {G, 2}, {T, 3}, {E, 4}}},
       {.melds = {{P, 5}, {T, 1}, {G, 2}, {T, 3}, {S, 7}}}},
      {34,
       {.melds = {{P, 10}, {S, 2}, {S, 5}, {T, 7}, {S, 8}}},
       {.melds = {{P, 1}, {S, 2}, {S, 5}, {T, 7}, {S, 8}}}},
      {35,
       {.melds = {{C, 2}, {G, 5}, {C, 7}, {E, 9}}, .hand = {3}, .winType = kActionTypeChowWin},
       {.melds = {{C, 2}, {G, 5}, {C, 7}, {E, 9}}, .hand = {3, 3}, .winType = kActionTypeDrawWin}},
      {36,
       {.melds = {{P, 1}, {S, 3}, {S, 6}, {T, 14}, {T, 15}}},
       {.melds = {{P, 1}, {S, 3}, {S, 6}, {T, 9}, {T, 14}}}},
      {37,
       {.melds = {{P, 9}, {K, 1}, {K, 2}, {S, 5}, {S, 8}}},
       {.melds = {{P, 9}, {K, 1}, {E, 2}, {S, 5}, {S, 8}}}},
      {38,
       {.melds = {{P, 1}, {C, 2}, {S, 8}, {T, 9}, {T, 10}}},
       {.melds = {{P, 1}, {S, 2}, {S, 5}, {T, 9}, {T, 10}}}},
      {39,
       {.melds = {{P, 1}, {S, 2}, {S, 5}, {T, 9}}, .winType = kActionTypeDrawWin},
       {.melds = {{P, 1}, {C, 2}, {S, 5}, {T, 9}}, .winType = kActionTypeDrawWin}},
      {40,
       {.melds = {{P, 9}, {E, 1}, {E, 2}, {S, 5}, {S, 8}}},
       {.melds = {{P, 9}, {E, 1}, {K, 2}, {S, 5}, {S, 8}}}},
      {41,
       {.win = 5, .winType = kActionTypeChowWin, .open = {{5, 4}}},
       {.win = 5, .winType = kActionTypeChowWin, .open = {{5, 3}}}},
      {42, {.melds = {{P, 1}, {T, 14}}}, {.melds = {{P, 1}, {T, 9}}}},
      {43,
       {.melds = {{P, 1}, {S, 2}}, .winType = kActionTypeChowWin},
       {.melds = {{P, 1}, {G, 5}}, .winType = kActionTypeChowWin}},
      {44,
       {.melds = {{P, 5}, {S, 2}, {S, 3}, {S, 6}, {S, 8}}},
       {.melds = {{P, 10}, {S, 2}, {S, 3}, {S, 6}, {S, 8}}}},
      {45,
       {.melds = {{C, 3}}, .hand = {3, 3, 3, 7, 7}},
       {.melds = {{C, 6}}, .hand = {3, 3, 3, 7, 7}}},
      {46,
       {.melds = {{P, 5}, {T, 1}, {T, 2}, {S, 4}, {S, 7}}},
       {.melds = {{P, 5}, {T, 1}, {G, 2}, {S, 4}, {S, 7}}}},
      {47, {.melds = {{K, 1}}}, {.melds = {{E, 1}}}},
      {48,
       {.melds = {{P, 5}, {S, 3}, {S, 4}, {T, 6}, {S, 7}}},
       {.melds = {{P, 5}, {S, 2}, {S, 4}, {T, 6}, {S, 7}}}},
      {49, {.melds = {{S, 3}, {S, 3}}}, {.melds = {{S, 3}, {S, 4}}}},
      {50, {.melds = {{S, 2}, {S, 5}}}, {.melds = {{S, 2}, {S, 6}}}},
      {51, {.melds = {{S, 2}, {S, 8}}}, {.melds = {{S, 2}, {S, 7}}}},
      {52, {.melds = {{T, 1}}}, {.melds = {{T, 14}}}},
      {53, {.melds = {{E, 3}}}, {.melds = {{K, 3}}}},
      {54, {.melds = {{S, 2}, {S, 6}}, .win = 3}, {.melds = {{S, 2}, {S, 4}}, .win = 3}},
      {55, {.melds = {{S, 5}}, .win = 5}, {.melds = {{S, 5}, {S, 6}}, .win = 5}},
      {56, {.melds = {{P, 5}}, .win = 5, .canHu = 1}, {.melds = {{P, 5}}, .win = 5, .canHu = 2}},
      {57, {.winType = kActionTypeDrawWin}, {.winType = kActionTypeChowWin}},
  };
}

}  // namespace

TEST(FanTypesTest, EachTypeScoresItsHandAndNotTheNearMiss) {
  game_test::PoolDrain drain;
  std::vector<FanCase> cases = fanCases();
  // Stops the test if a row was added or dropped, since the loop alone would pass over a missing
  // type in silence.
  ASSERT_EQ(cases.size(), 58u);
  for (const FanCase& c : cases) {
    // The id is streamed into both messages because all rows share these two lines and a failure
    // would not show which one broke.
    EXPECT_EQ(timesScored(c.id, c.hit), c.times) << "type " << c.id << " on its hand";
    EXPECT_EQ(timesScored(c.id, c.miss), 0) << "type " << c.id << " on the near miss";
  }
}

TEST(FanTypesTest, RepeatingTypesScoreOncePerOccurrence) {
  game_test::PoolDrain drain;
  // Pair of 9 with 1-2-3 and 7-8-9 twice each.
  const HandSpec doubled{.melds = {{P, 9}, {S, 2}, {S, 2}, {S, 8}, {S, 8}}};
  // Type 51 pairs a 1-2-3 with a 7-8-9 and uses each sequence once, so two of each give 2 and not
  // 4.
  EXPECT_EQ(timesScored(51, doubled), 2);
  // The same melds read as equal sequences: one couple of 1-2-3 and one of 7-8-9.
  EXPECT_EQ(timesScored(49, doubled), 2);
  EXPECT_EQ(timesScored(51, {.melds = {{P, 9}, {S, 2}, {S, 4}, {S, 8}}}), 1);
  // The triplets of 10 and 9 score and the one of 14 does not, which leaves 2.
  EXPECT_EQ(timesScored(52, {.melds = {{P, 5}, {T, 10}, {T, 9}, {T, 14}}}), 2);
  // Four 2s and four 6s are held, one score for each code; the two 10s add nothing.
  EXPECT_EQ(timesScored(45, {.hand = {2, 2, 2, 2, 6, 6, 6, 6, 10, 10}}), 2);
}

TEST(FanTypesTest, NineGatesOnADiscardAndSelfDrawn) {
  game_test::PoolDrain drain;
  // On a discard the hand has 13 tiles and the 5 comes from the win tile. On a draw, as in the
  // next check, the hand already includes it: 14 tiles with two 5s.
  EXPECT_EQ(timesScored(4, {.hand = kThirteen, .win = 5, .winType = kActionTypeChowWin}), 1);
  EXPECT_EQ(timesScored(4, {.hand = {1, 1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9},
                            .win = 5,
                            .winType = kActionTypeDrawWin}),
            1);
  // The shape is right but the winning 10 is an honour, so the hand does not count.
  EXPECT_EQ(timesScored(4, {.hand = kThirteen, .win = 10}), 0);
  // The nine-gates test is the one that needs no candidates list.
  PointTypeBase* nineGate = PointTypeBase::getPointTypeByTypeId(4);
  auto* matched = engine::Array::create();
  EXPECT_TRUE(nineGate->isSatisfy(settlementOf({.hand = kThirteen, .win = 5}), nullptr, matched));
  // Type 21 stands for a type that does need the candidates: without them it returns false.
  EXPECT_FALSE(PointTypeBase::getPointTypeByTypeId(21)->isSatisfy(settlementOf({.melds = {{P, 1}}}),
                                                                  nullptr, matched));
  // A null settlement also yields false, even with a candidates list present.
  EXPECT_FALSE(nineGate->isSatisfy(nullptr, engine::Array::create(), matched));
}

TEST(FanTypesTest, EdgeAndSequenceDetails) {
  game_test::PoolDrain drain;
  // The sequence keyed 6 is 5-6-7 and type 28 still scores, whereas the table's miss for that type
  // has a pair of 5.
  EXPECT_EQ(timesScored(28, {.melds = {{P, 7}, {S, 6}}}), 1);
  // The mirror case for type 29: the sequence keyed 4 is 3-4-5.
  EXPECT_EQ(timesScored(29, {.melds = {{P, 1}, {S, 4}}}), 1);
  // The winning 3 ends 1-2-3 but also begins 3-4-5, so it is not counted as an edge wait.
  EXPECT_EQ(timesScored(54, {.melds = {{S, 2}, {S, 4}}, .win = 3}), 0);
  // The upper edge: 7 completes 7-8-9 from 8 and 9.
  EXPECT_EQ(timesScored(54, {.melds = {{S, 8}}, .win = 7}), 1);
  // Each meld holds a 1, a 9 or an honour, and one of the two 1-2-3 sequences is open.
  EXPECT_EQ(timesScored(38, {.melds = {{P, 1}, {C, 2}, {S, 2}, {T, 9}, {T, 16}}}), 1);
  // The winning discard is not in the hand as held.
  EXPECT_EQ(timesScored(45, {.hand = {5, 5, 5, 7, 7}, .win = 5, .winType = kActionTypeChowWin}), 0);
}

TEST(FanTypesTest, AMatchRulesOutItsExcludedTypes) {
  game_test::PoolDrain drain;
  // The four wind triplets are a mix of open, concealed and kong, to show that the form does not
  // matter for type 1.
  const std::vector<int> fourWinds =
      fansOf({.melds = {{P, 5}, {G, 10}, {K, 11}, {T, 12}, {G, 13}}});
  EXPECT_TRUE(contains(fourWinds, 1));
  for (int excluded : {9, 27, 33, 52}) EXPECT_FALSE(contains(fourWinds, excluded)) << excluded;

  const std::vector<int> quadruple = fansOf({.melds = {{P, 9}, {S, 4}, {S, 4}, {S, 4}, {S, 4}}});
  EXPECT_TRUE(contains(quadruple, 14));
  for (int excluded : {19, 20, 45, 49}) EXPECT_FALSE(contains(quadruple, excluded)) << excluded;

  // The settlement is kept here, unlike in fansOf, because its point total is read after scoring.
  SettlementData* honours =
      settlementOf({.melds = {{P, 10}, {P, 11}, {P, 12}, {P, 13}, {P, 14}, {P, 15}, {P, 16}}});
  CalculateFan::calculateFan(honours);
  const std::vector<int> ids = game_test::fanIds(honours->getMatchPointTypeList());
  // 168 and, on a discard with nothing shown, the concealed hand.
  EXPECT_EQ(ids, (std::vector<int>{0, 43}));
  // The total is 168 for type 0 plus 2 for type 43.
  EXPECT_EQ(honours->getAllPoint(), 170);
}

TEST(FanTypesTest, ScorerTotalsRepeats) {
  game_test::PoolDrain drain;
  // Without a settlement the scorer returns -1, which cannot be mistaken for a total of 0.
  EXPECT_EQ(CalculateFan::calculateFan(nullptr), -1);
  // The triplets of 10 and 9 each score type 52, so that type must be in the matched list twice.
  SettlementData* twice = settlementOf({.melds = {{P, 5}, {T, 10}, {T, 9}}});
  const int total = CalculateFan::calculateFan(twice);
  EXPECT_EQ(total, twice->getAllPoint());
  int sum = 0;
  int terminalPungs = 0;
  // Adds the points entry by entry. A scorer that listed a repeated type twice but paid for it
  // once would make the sum exceed the total.
  for (engine::Ref* object : *twice->getMatchPointTypeList()) {
    auto* type = engine::as<PointTypeBase>(object);
    sum += type->getPoint();
    if (type->getTypeID() == 52) ++terminalPungs;
  }
  EXPECT_EQ(sum, total);
  EXPECT_EQ(terminalPungs, 2);
}
