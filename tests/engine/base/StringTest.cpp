/*
 * Checks how a String reads as a number or a boolean and how formatted text is built. Each reading
 * starts from the same text, so one table row gives the expected result for all the numeric
 * getters.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"

using namespace engine;

namespace {

// Records read every scalar from a String; server data decides what it holds.
TEST(StringTest, ReadingsTakeTheLongestNumberAndSaturate) {
  // Integer readings stop at the first character that cannot belong to an integer, so "1e3" is 1
  // there but 1000 as a double. Values out of range stick to the nearest limit: 4294967296 gives
  // INT_MAX as an int and itself as an int64.
  struct Case {
    const char* text;
    int asInt;
    std::int64_t asInt64;
    double asDouble;
  } cases[] = {
      {"200", 200, 200, 200},
      {"  -7", -7, -7, -7},
      {"+12abc", 12, 12, 12},
      {"0.5", 0, 0, 0.5},
      {"1e3", 1, 1, 1000},
      {"", 0, 0, 0},
      {"abc", 0, 0, 0},
      {"4294967296", INT_MAX, 4294967296, 4294967296.0},
      {"-4294967296", INT_MIN, -4294967296, -4294967296.0},
      {"99999999999999999999", INT_MAX, INT64_MAX, 1e20},
      {"-99999999999999999999", INT_MIN, INT64_MIN, -1e20},
  };
  for (const Case& c : cases) {
    String* text = String::create(c.text);
    EXPECT_EQ(text->intValue(), c.asInt) << c.text;
    EXPECT_EQ(text->int64Value(), c.asInt64) << c.text;
    EXPECT_DOUBLE_EQ(text->doubleValue(), c.asDouble) << c.text;
    EXPECT_FLOAT_EQ(text->floatValue(), static_cast<float>(c.asDouble)) << c.text;
  }
  AutoreleasePool::shared().drain();
}

TEST(StringTest, BooleanAndFormat) {
  for (const char* falseText : {"", "0", "false"}) {
    EXPECT_FALSE(String::create(falseText)->boolValue()) << falseText;
  }
  // Text need not be a known word to be true: "2" and "yes" count as well.
  for (const char* trueText : {"1", "true", "2", "yes"}) {
    EXPECT_TRUE(String::create(trueText)->boolValue()) << trueText;
  }
  // Multi-byte characters must pass through whole, both from the format and from an argument.
  EXPECT_EQ(String::createWithFormat("%d万%s", 12, "千")->getString(), "12万千");
  EXPECT_EQ(String::createWithFormat("%s", "")->getString(), "");
  EXPECT_EQ(String::format("%d番", 88), "88番");
  // No fixed buffer: a long text comes out whole.
  const std::string longText(2000, 'x');
  EXPECT_EQ(String::format("[%s]", longText.c_str()), "[" + longText + "]");
  AutoreleasePool::shared().drain();
}

}  // namespace
