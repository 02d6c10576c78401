/*
 * Tests text from font lookup to glyph pixels: FontLibrary hands out fonts, the UTF-8 functions
 * turn bytes into code points, TextLayout places glyphs in lines, and GlyphAtlas rasterises them
 * into pages. Real font metrics differ between machines, so expected values are built from the
 * font's own advances and line height instead of fixed numbers. Vertical positions grow upwards,
 * so the first line has the largest baseline.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

Font* arial(float size = 20, bool bold = false) {
  return FontLibrary::shared().font("Arial", size, bold);
}

std::vector<TextSpan> plain(const std::string& text, Font* font) {
  return {TextSpan{decodeUtf8(text), TextStyle{font, false, false, {}}}};
}

TEST(FontLibrary, ArialAndUnknownFamiliesResolveToAFontWithChinese) {
  // An unknown or empty family has to fall back to a usable font, and the bitmap's area must be
  // positive because rasterise() may also succeed for a glyph without ink.
  for (const char* name : {"Arial", "NoSuchFamily", ""}) {
    Font* font = FontLibrary::shared().font(name, 24);
    ASSERT_NE(font, nullptr) << name;
    GlyphBitmap han;
    ASSERT_TRUE(font->rasterise(U'中', han)) << name;
    EXPECT_GT(han.width * han.height, 0) << name;
    EXPECT_GT(font->advance(U'中'), 0) << name;
  }
}

TEST(FontLibrary, SizesAreKeptApartAndBoldIsAtLeastAsWide) {
  EXPECT_NE(arial(20), arial(30));
  // Comparing pointers shows that the same family, size and weight give back the same Font object,
  // not an equal copy.
  EXPECT_EQ(arial(20), arial(20));
  EXPECT_GT(arial(30)->getLineHeight(), arial(20)->getLineHeight());
  EXPECT_GE(arial(20, true)->advance(U'W'), arial(20)->advance(U'W'));
  // NaN compares equal to nothing, itself included, yet asking for such a size must still return a
  // font.
  EXPECT_NE(FontLibrary::shared().font("Arial", std::nanf("")), nullptr);
}

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(decodeUtf8("a\xe4\xb8\xad"), U"a中");
  // Each undecodable byte yields its own replacement character: two for this cut-off three-byte
  // sequence, three for the surrogate below.
  EXPECT_EQ(decodeUtf8("\xe4\xb8"), U"\ufffd\ufffd");            // truncated
  EXPECT_EQ(decodeUtf8("\xc0\xaf"), U"\ufffd\ufffd");            // overlong
  EXPECT_EQ(decodeUtf8("\xed\xa0\x80"), U"\ufffd\ufffd\ufffd");  // surrogate
  EXPECT_EQ(encodeUtf8(U"中a"), "中a");
}

TEST(TextLayout, SingleLineMeasuresTheSumOfAdvances) {
  Font* font = arial();
  // Empty dimensions mean no box, so the text stays on one line and the size is measured from it.
  TextLayout layout(plain("Hi 中文", font), {}, TextHAlignment::kLeft, TextVAlignment::kTop);
  EXPECT_FLOAT_EQ(layout.getSize().width, TextLayout::measureWidth(U"Hi 中文", font));
  EXPECT_FLOAT_EQ(layout.getSize().height, font->getLineHeight());
  EXPECT_EQ(layout.getLineCount(), 1u);
}

TEST(TextLayout, EmptyTextMeasuresNothingButKeepsDimensions) {
  TextLayout none(plain("", arial()), {}, TextHAlignment::kLeft, TextVAlignment::kTop);
  EXPECT_EQ(none.getSize(), (Size{0, 0}));
  // A non-zero dimension is reported as given and a zero one is measured, so the width stays 50
  // while the height of no text is 0.
  TextLayout boxed(plain("", arial()), {50, 0}, TextHAlignment::kLeft, TextVAlignment::kTop);
  EXPECT_EQ(boxed.getSize(), (Size{50, 0}));
}

TEST(TextLayout, NewlinesStartLinesAndEmptyLinesKeepTheirHeight) {
  Font* font = arial();
  TextLayout layout(plain("ab\n\ncd", font), {}, TextHAlignment::kLeft, TextVAlignment::kTop);
  EXPECT_EQ(layout.getLineCount(), 3u);
  EXPECT_FLOAT_EQ(layout.getSize().height, 3 * font->getLineHeight());
  ASSERT_EQ(layout.getGlyphs().size(), 4u);
  // Newlines produce no glyphs, so index 2 is the c on the third line, two line heights below the
  // a.
  EXPECT_FLOAT_EQ(layout.getGlyphs()[0].baseline - layout.getGlyphs()[2].baseline,
                  2 * font->getLineHeight());
}

TEST(TextLayout, ChineseWrapsBetweenAnyTwoCharacters) {
  Font* font = arial();
  float han = font->advance(U'中');
  // Room for two and a half characters: lines of two.
  TextLayout layout(plain("中中中中中", font), {han * 2.5f, 0}, TextHAlignment::kLeft,
                    TextVAlignment::kTop);
  // Five characters split 2 + 2 + 1. The reported width below is the box's 2.5 characters, not the
  // widest line, while the zero height grows to three lines.
  EXPECT_EQ(layout.getLineWidths(), (std::vector<float>{2 * han, 2 * han, han}));
  EXPECT_FLOAT_EQ(layout.getSize().width, han * 2.5f);
  EXPECT_FLOAT_EQ(layout.getSize().height, 3 * font->getLineHeight());
}

TEST(TextLayout, LatinWrapsAtSpacesAndBreaksWordsLongerThanTheLine) {
  Font* font = arial();
  float word = TextLayout::measureWidth(U"word", font);
  TextLayout spaced(plain("word word", font), {word * 1.5f, 0}, TextHAlignment::kLeft,
                    TextVAlignment::kTop);
  // The space at the break counts towards neither line, so both widths equal the bare word.
  EXPECT_EQ(spaced.getLineWidths(), (std::vector<float>{word, word}));
  TextLayout longWord(plain("wordword", font), {word * 1.5f, 0}, TextHAlignment::kLeft,
                      TextVAlignment::kTop);
  ASSERT_EQ(longWord.getLineCount(), 2u);
  // Without a space the break falls inside the word, at a spot that depends on letter widths, so
  // only the limit is checked.
  EXPECT_LE(longWord.getLineWidths()[0], word * 1.5f);
}

TEST(TextLayout, AlignmentPlacesLinesInTheBox) {
  Font* font = arial();
  float width = TextLayout::measureWidth(U"ab", font);
  struct Case {
    TextHAlignment horizontal;
    TextVAlignment vertical;
    float x;
    float lineTop;
  };
  const float box = 200, height = 100, line = font->getLineHeight();
  // lineTop is the top edge of the single line, measured up from the bottom of the box. With a
  // line height of 24 it is 100 at the top, (100 + 24) / 2 = 62 in the centre and 24 at the
  // bottom.
  for (const Case& c : {Case{TextHAlignment::kLeft, TextVAlignment::kTop, 0, height},
                        Case{TextHAlignment::kCenter, TextVAlignment::kCenter, (box - width) / 2,
                             (height + line) / 2},
                        Case{TextHAlignment::kRight, TextVAlignment::kBottom, box - width, line}}) {
    TextLayout layout(plain("ab", font), {box, height}, c.horizontal, c.vertical);
    ASSERT_EQ(layout.getGlyphs().size(), 2u);
    EXPECT_FLOAT_EQ(layout.getGlyphs()[0].x, c.x);
    float ascent = layout.getGlyphs()[0].baseline;
    EXPECT_NEAR(c.lineTop - ascent,
                font->getAscender() + (line - font->getAscender() - font->getDescender()) / 2,
                0.01);
  }
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceIntoPremultipliedWhite) {
  GlyphAtlas atlas(64);
  Font* font = arial(20);
  const AtlasGlyph& han = atlas.glyph(font, U'中');
  ASSERT_NE(han.page, nullptr);
  auto generation = han.page->getGeneration();
  // The same address means the cached entry was returned, and the unchanged generation means the
  // page was not written again.
  EXPECT_EQ(&atlas.glyph(font, U'中'), &han);
  EXPECT_EQ(han.page->getGeneration(), generation);
  // A space has no ink and so gets no page. The han reference is read again after this call, so
  // adding a glyph must not move existing entries.
  EXPECT_EQ(atlas.glyph(font, U' ').page, nullptr);
  const auto& pixels = han.page->getPixels();
  bool inked = false;
  for (int y = han.y; y < han.y + han.height; ++y) {
    for (int x = han.x; x < han.x + han.width; ++x) {
      const std::uint8_t* p = &pixels[(std::size_t(y) * 64 + x) * 4];
      EXPECT_EQ(p[0], p[3]);
      // Without this flag a blank rectangle would pass, since red equals alpha there too.
      inked = inked || p[3] > 0;
    }
  }
  EXPECT_TRUE(inked);
}

TEST(GlyphAtlas, AFullPageStartsAnotherOne) {
  GlyphAtlas atlas(64);
  Font* font = arial(30);
  // A 64 by 64 page has room for only four full 30 by 30 cells, so twelve characters overflow it
  // even though some, like 一, are thin.
  for (char32_t code = U'一'; code < U'一' + 12; ++code) atlas.glyph(font, code);
  EXPECT_GT(atlas.getPageCount(), 1u);
}

}  // namespace
}  // namespace engine
