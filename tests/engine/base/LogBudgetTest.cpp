/*
 * Checks that a budget of five lets five warnings through and sums up the rest in one closing
 * line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/LogBudget.h"

namespace {

int lines(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(LogBudgetTest, WritesItsLimitThenOneLineCountingTheRest) {
  struct Case {
    int warnings;
    int written;
  };
  // 1000 warnings give 5 lines plus one that counts the other 995, so 6; exactly 5 leave nothing
  // out and get no closing line.
  for (Case c : {Case{0, 0}, Case{3, 3}, Case{5, 5}, Case{6, 6}, Case{1000, 6}}) {
    testing::internal::CaptureStderr();
    {
      // Ends with the inner block, before the capture is read, so whatever its destructor writes
      // is captured.
      engine::LogBudget budget("Reader: file", 5);
      for (int i = 0; i < c.warnings; ++i) budget.warn("Warning: Reader: entry %d skipped", i);
      EXPECT_EQ(budget.leftOut(), std::max(0, c.warnings - 5));
    }
    std::string text = testing::internal::GetCapturedStderr();
    EXPECT_EQ(lines(text), c.written) << c.warnings;
    if (c.warnings > 5) {
      EXPECT_NE(text.find("Warning: Reader: file: " + std::to_string(c.warnings - 5) +
                          " more warnings left out"),
                std::string::npos)
          << text;
    }
  }
}

}  // namespace
