/*
 * Checks how a settlement record turns points into gold and blood. Amounts are computed from the
 * fields at each call, so a setter called later changes the next result. The gold product is
 * capped at maxScore first and the percentage is added afterwards.
 */
#include <gtest/gtest.h>

#include "game/SettlementData.h"

namespace {

// The first seven fields are inputs; allScore, allBlood and clear are the expected results and are
// not copied into the record.
struct AmountCase {
  int allPoint;
  int perPoint;
  int missionReward;
  int doubleTimes;
  float goldAddition;
  float bloodAddition;
  std::int64_t maxScore;
  std::int64_t allScore;
  int allBlood;
  bool clear;
};

SettlementData* recordOf(const AmountCase& c) {
  SettlementData* record = SettlementData::create();
  record->setAllPoint(c.allPoint);
  record->setPerPoint(c.perPoint);
  // With one blood per point, the expected blood depends just on points, reward, doubling and the
  // blood addition.
  record->setPerBlood(1);
  record->setMissionReward(c.missionReward);
  record->setDoubleTimes(c.doubleTimes);
  record->setGoldAddition(c.goldAddition);
  record->setBloodAddition(c.bloodAddition);
  record->setMaxScore(c.maxScore);
  return record;
}

}  // namespace

TEST(SettlementDataTest, AmountsInSinglePrecision) {
  // A maxScore of -1 means no cap. Reaching the cap exactly already clears all gold: 100 against
  // 100 is true, against 101 false. Blood is rounded to the nearest whole: 34 x 64 x 1.1 = 2393.6
  // gives 2394, and 28 x 1.15 = 32.2 gives 32.
  const AmountCase cases[] = {
      // P = 300 capped at 250, plus 10 %.
      {30, 10, 1, 1, 0.1f, 0, 250, 275, 30, true},
      {30, 10, 1, 1, 0.1f, 0, -1, 330, 30, false},
      {12, 1, 2, 4, 0, 0, -1, 96, 96, false},
      // 2^24 + 1 is not a float: the product is rounded to 2^24.
      {16777217, 1, 1, 1, 0, 0, -1, 16777216, 16777216, false},
      {10, 10, 1, 1, 0, 0, 100, 100, 10, true},
      {10, 10, 1, 1, 0, 0, 101, 100, 10, false},
      // 33.3 % as read from the server: the factor is a float.
      {34, 10, 1, 64, 0.333f, 0.1f, -1, 29006, 2394, false},
      {28, 50, 1, 1, 0, 0.15f, 584, 584, 32, true},
  };
  for (const AmountCase& c : cases) {
    SettlementData* record = recordOf(c);
    EXPECT_EQ(record->allScore(), c.allScore) << c.allPoint << "x" << c.perPoint;
    EXPECT_EQ(record->allBlood(), c.allBlood) << c.allPoint << "x" << c.perPoint;
    EXPECT_EQ(record->isClearAllGold(), c.clear) << c.allPoint << "x" << c.perPoint;
  }
}

TEST(SettlementDataTest, ProductsBeyondThirtyTwoBitsAreNotWrapped) {
  // 100000 x 100000 overflows 32 bits but is exactly representable as a float, so no rounding
  // blurs the comparison.
  SettlementData* record = recordOf({100000, 100000, 1, 1, 0, 0, -1, 0, 0, false});
  EXPECT_EQ(record->pointProduct(), 10000000000LL);
  EXPECT_EQ(record->allScore(), 10000000000LL);
  record->setMaxScore(5000000000LL);
  EXPECT_TRUE(record->isClearAllGold());
  EXPECT_EQ(record->allScore(), 5000000000LL);
  // Blood is a 32-bit amount: it stops at the top of the range.
  record->setPerBlood(100000);
  EXPECT_EQ(record->allBlood(), 2147483647);
}

TEST(SettlementDataTest, InitialValuesAndOwnDiscards) {
  SettlementData* record = SettlementData::create();
  // The -1 defaults differ from a real 0, so an unset count or limit can be told apart from an
  // empty one.
  EXPECT_EQ(record->getExcessTilesCount(), -1);
  EXPECT_EQ(record->getAllTilesCount(), -1);
  EXPECT_EQ(record->getMaxScore(), -1);
  EXPECT_FLOAT_EQ(record->getGoldAddition(), -1.0f);
  auto* banker = engine::Array::create();
  auto* player = engine::Array::create();
  record->setBankerPushedList(banker);
  record->setPlayerPushedList(player);
  // A new record is not the banker's, so the player list is returned until setIsBanker(true)
  // switches it. The pointers are compared, so the same array must come back.
  EXPECT_EQ(record->getPushedListByID(), player);
  record->setIsBanker(true);
  EXPECT_EQ(record->getPushedListByID(), banker);
}
