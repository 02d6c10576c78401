#include <gtest/gtest.h>

#include <string>

#include "util/JsonBudget.h"

namespace {

// Counted values: every object, array, string (keys too) and scalar.
TEST(JsonBudget, CountsEveryValueAndNesting) {
  struct Case {
    std::string text;
    std::size_t values;  // exactly what the text builds
    std::size_t depth;
  } cases[] = {
      {"1", 1, 0},
      {"-12.5e3", 1, 0},
      {R"("a,b:[{")", 1, 0},  // brackets inside a string count nothing
      {R"("a\"[")", 1, 0},    // nor does an escaped quote end it
      {"[]", 1, 1},
      {"[{},{}]", 3, 2},
      {R"({"a": 1, "b": [true, null, "x"]})", 8, 2},
      {"[[[[]]]]", 4, 4},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(JsonBudget::fits(c.text.data(), c.text.size(), {c.values, c.depth})) << c.text;
    if (c.values > 0) {
      EXPECT_FALSE(JsonBudget::fits(c.text.data(), c.text.size(), {c.values - 1, c.depth + 1}))
          << c.text;
    }
    if (c.depth > 0) {
      EXPECT_FALSE(JsonBudget::fits(c.text.data(), c.text.size(), {c.values + 1, c.depth - 1}))
          << c.text;
    }
  }
}

TEST(JsonBudget, NothingFitsAnyBudget) {
  EXPECT_TRUE(JsonBudget::fits(nullptr, 0, {0, 0}));
  EXPECT_TRUE(JsonBudget::fits("  ", 2, {0, 0}));
}

}  // namespace
