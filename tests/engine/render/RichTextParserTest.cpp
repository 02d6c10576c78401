/*
 * Feeds markup to the rich text parser and compares the spans it returns, flattened by describe()
 * into one string such as <x|b|u>, with the expected string. The tables cover well-formed tags
 * first, then malformed ones, and the last test covers the nesting limit. One string per input
 * shows where spans split and merge as well as their styles.
 */
#include <gtest/gtest.h>

#include "engine/render/RichTextParser.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Spans written compactly: text and its flags ("b", "u", size, colour).
std::string describe(const std::vector<RichSpan>& spans) {
  std::string out;
  for (const RichSpan& span : spans) {
    out += "<" + encodeUtf8(span.text);
    if (span.bold) out += "|b";
    if (span.underline) out += "|u";
    if (span.size > 0) out += "|" + std::to_string(int(span.size));
    if (span.hasColor) {
      char hex[16];
      // Alpha goes first, the order the colour tag itself uses, so a tag's eight digits reappear
      // unchanged in the expected string.
      std::snprintf(hex, sizeof hex, "|%02x%02x%02x%02x", span.color.a, span.color.r, span.color.g,
                    span.color.b);
      out += hex;
    }
    out += ">";
  }
  return out;
}

TEST(RichTextParser, TagsNestAndInnerValuesWin) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // Closing a tag restores the outer value, so z returns to size 20. Closers need not mirror the
  // openers: [/b] before [/u] ends only the bold.
  const Case cases[] = {
      {"plain", "<plain>"},
      {"[b]切 换[/b]", "<切 换|b>"},
      {"a[B]b[/b]c", "<a><b|b><c>"},
      {"[size=20]x[size=30]y[/size]z[/size]", "<x|20><y|30><z|20>"},
      {"[color=ffff6600]金[/color]", "<金|ffff6600>"},
      {"[color=0xFF00FF00]g[/color]", "<g|ff00ff00>"},
      {"[b][u]x[/b]y[/u]", "<x|b|u><y|u>"},
      {"[b]%d\n折[/b]", "<%d\n折|b>"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(RichTextParser::parse(c.input)), c.expected) << c.input;
}

TEST(RichTextParser, BadTagsShowAsTextAndStrayClosersAreDropped) {
  struct Case {
    const char* input;
    const char* expected;
  };
  // A rejected opener stays in the text, while a closer with nothing open disappears without
  // splitting the span, hence a single <ab>.
  const Case cases[] = {
      {"[i]x[/i]", "<[i]x[/i]>"},
      {"[size=0]x", "<[size=0]x>"},
      {"[size=99999]x", "<[size=99999]x>"},
      {"[size=abc]x", "<[size=abc]x>"},
      {"[color=red]x", "<[color=red]x>"},
      {"[color=ff00]x", "<[color=ff00]x>"},
      {"a[/b]b[/color]", "<ab>"},
      {"[b", "<[b>"},
      {"[[b]x", "<[><x|b>"},
      {"]x[", "<]x[>"},
      {"[b]open", "<open|b>"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(describe(RichTextParser::parse(c.input)), c.expected) << c.input;
}

TEST(RichTextParser, DepthBeyondTheLimitShowsAsText) {
  std::string input;
  // One opener more than the limit: the last [b] becomes text and joins x in one bold span.
  for (std::size_t i = 0; i < RichTextParser::kMaxDepth + 1; ++i) input += "[b]";
  auto spans = RichTextParser::parse(input + "x");
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_EQ(encodeUtf8(spans[0].text), "[b]x");
  EXPECT_TRUE(spans[0].bold);
}

}  // namespace
}  // namespace engine
