/*
 * Checks that a nickname is caught when it contains a listed word anywhere, compared byte by byte,
 * and that assigning a list replaces the one before.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/NicknameWordFilter.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"

namespace {

engine::Array* listOf(std::initializer_list<const char*> words) {
  engine::Array* list = engine::Array::create();
  for (const char* word : words) list->addObject(engine::String::create(word));
  return list;
}

class NicknameWordFilterTest : public testing::Test {
 protected:
  // Lists and words made by create() stay in the pool until it is drained, so this keeps them from
  // piling up across tests.
  void TearDown() override { engine::AutoreleasePool::shared().drain(); }
};

TEST_F(NicknameWordFilterTest, WordsMatchAsByteSubstringsWithTheirCase) {
  NicknameWordFilter filter;
  filter.assign(listOf({"admin", "管理员", "x", "", "admin"}));
  struct Case {
    const char* text;
    bool matches;
  } cases[] = {
      {"admin", true},  {"the_admin_1", true}, {"我是管理员", true}, {"xy", true}, {"yx", true},
      {"Admin", false}, {"adm", false},        {"管理", false},      {"", false},  {"abc", false},
  };
  // The one-letter word x is found at either end, in "xy" and "yx", while "管理" is only the start
  // of a listed word and does not match.
  for (const Case& c : cases) EXPECT_EQ(filter.matches(c.text), c.matches) << c.text;
}

TEST_F(NicknameWordFilterTest, NoListOrAnEmptyOneMatchesNothing) {
  NicknameWordFilter filter;
  EXPECT_FALSE(filter.matches("anything"));
  filter.assign(nullptr);
  EXPECT_TRUE(filter.empty());
  filter.assign(listOf({"a"}));
  EXPECT_TRUE(filter.matches("cat"));
  filter.assign(listOf({}));
  EXPECT_FALSE(filter.matches("cat")) << "a new list replaces the old one";
}

}  // namespace
