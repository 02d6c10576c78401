/*
 * Checks how a seat task is read from a dictionary and written back. The type decides what the
 * single value string means: 1 a tile, 2 a point name, 3 a redouble count. The separate redouble
 * key is the award and applies whatever the type.
 */
#include <gtest/gtest.h>

#include "game/SeatTaskData.h"
#include "tests/support/GameTestSupport.h"

using game_test::dict;
using game_test::str;

TEST(SeatTaskDataTest, ValueReadsByType) {
  SeatTaskData* pong = SeatTaskData::create(dict(
      {{"action", str("2")}, {"type", str("1")}, {"value", str("14")}, {"redouble", str("3")}}));
  ASSERT_NE(pong, nullptr);
  EXPECT_EQ(pong->getAction(), kSeatTaskActionPong);
  EXPECT_EQ(pong->getRedoubleAward(), 3);
  ASSERT_NE(pong->getTile(), nullptr);
  EXPECT_EQ(pong->getTile()->getTile(), 14);

  SeatTaskData* fan = SeatTaskData::create(dict(
      {{"action", str("4")}, {"type", str("2")}, {"value", str("44")}, {"redouble", str("2")}}));
  EXPECT_EQ(fan->getPointName()->getString(), "平胡");
  // An id without a name still yields a text containing that id, not null.
  SeatTaskData* unknown = SeatTaskData::create(dict({{"type", str("2")}, {"value", str("58")}}));
  EXPECT_EQ(unknown->getPointName()->getString(), "Error id:58");

  // Two similar numbers are kept apart: getRedouble() comes from value (2), while
  // getRedoubleAward() would return the 4.
  SeatTaskData* times = SeatTaskData::create(dict(
      {{"action", str("6")}, {"type", str("3")}, {"value", str("2")}, {"redouble", str("4")}}));
  EXPECT_EQ(times->getRedouble(), 2);
  // Tile codes start at 1, so a value of 0 produces no tile.
  EXPECT_EQ(SeatTaskData::create(dict({{"type", str("1")}, {"value", str("0")}}))->getTile(),
            nullptr);
  EXPECT_EQ(SeatTaskData::create(nullptr), nullptr);
}

TEST(SeatTaskDataTest, WritesBackWhatItRead) {
  SeatTaskData* task = SeatTaskData::create(dict(
      {{"action", str("2")}, {"type", str("1")}, {"value", str("14")}, {"redouble", str("3")}}));
  SeatTaskData* copy = SeatTaskData::create(task->dictionary());
  EXPECT_EQ(copy->getAction(), task->getAction());
  EXPECT_EQ(copy->getType(), task->getType());
  EXPECT_EQ(copy->getValue()->getString(), "14");
  EXPECT_EQ(copy->getRedoubleAward(), 3);
  EXPECT_EQ(copy->getTile()->getTile(), 14);

  // With no value, the derived getters return null or 0, and the key is left out when writing, so
  // a reread task stays without a value.
  SeatTaskData* noValue = SeatTaskData::create(dict({{"action", str("1")}, {"type", str("1")}}));
  EXPECT_EQ(noValue->getTile(), nullptr);
  EXPECT_EQ(noValue->getPointName(), nullptr);
  EXPECT_EQ(noValue->getRedouble(), 0);
  EXPECT_FALSE(noValue->dictionary()->hasKey("value"));
}
