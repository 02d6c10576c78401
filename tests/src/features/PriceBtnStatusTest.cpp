/*
 * Pins the number of each dialect-pack state, which price buttons also carry as their tag.
 */
#include <gtest/gtest.h>

#include "data/GoodsData.h"

TEST(PriceBtnStatus, KeepsTheValuesOfThePackStates) {
  EXPECT_EQ(kPriceBtnStatusBuy, 0);
  EXPECT_EQ(kPriceBtnStatusOrdering, 1);
  EXPECT_EQ(kPriceBtnStatusDownloading, 2);
  EXPECT_EQ(kPriceBtnStatusUse, 3);
  EXPECT_EQ(kPriceBtnStatusDownload, 4);
}
