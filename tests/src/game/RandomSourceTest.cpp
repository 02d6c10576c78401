/*
 * Holds RandomSource to the C library's lrand48 sequence for equal seeds, and checks that seedOnce
 * leaves a seeded source alone.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include "game/RandomSource.h"

namespace {

TEST(RandomSource, FollowsTheSequenceOfLrand48) {
  for (long seed : {0L, 1L, 42L, 1700000000L, -5L}) {
    RandomSource source;
    source.seed(seed);
    srand48(seed);
    for (int draw = 0; draw < 1000; ++draw) ASSERT_EQ(source.next(), lrand48()) << seed;
  }
}

TEST(RandomSource, SeedsItselfOnceOnly) {
  RandomSource source;
  EXPECT_FALSE(source.isSeeded());
  // A first draw without a seed must make the source seed itself.
  source.next();
  EXPECT_TRUE(source.isSeeded());
  source.seed(9);
  const long first = source.next();
  source.seed(9);
  source.seedOnce();  // where a deal used to take a fresh seed
  EXPECT_EQ(source.next(), first);
}

}  // namespace
