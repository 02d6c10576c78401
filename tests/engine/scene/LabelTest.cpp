/*
 * Checks that plain and rich labels report the size their text measures and draw the expected
 * quads. Expected sizes come from measuring the same text with the font library, so they follow
 * the font in use and are not fixed numbers. Drawing is checked by visiting the label with a
 * renderer that records each call's texture and quads.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Utf8.h"
#include "engine/scene/Label.h"
#include "engine/scene/RichLabel.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

using widget_testing::RecordingRenderer;

class LabelTest : public ::testing::Test {
 protected:
  void TearDown() override { AutoreleasePool::shared().drain(); }
  // Measures one run of text in one size and weight; mixed text is measured by adding up its runs.
  static float width(const char* text, float size, bool bold = false) {
    return TextLayout::measureWidth(decodeUtf8(text),
                                    FontLibrary::shared().font("Arial", size, bold));
  }
  static float lineHeight(float size) {
    return FontLibrary::shared().font("Arial", size)->getLineHeight();
  }
};

TEST_F(LabelTest, ContentSizeIsTheMeasuredText) {
  Label* label = Label::create("确   定", "Arial", 24);
  EXPECT_FLOAT_EQ(label->getContentSize().width, width("确   定", 24));
  EXPECT_FLOAT_EQ(label->getContentSize().height, lineHeight(24));
  label->setString("确   定 longer");
  EXPECT_FLOAT_EQ(label->getContentSize().width, width("确   定 longer", 24));
  EXPECT_EQ(label->getString(), "确   定 longer");
}

TEST_F(LabelTest, FixedWidthWrapsChineseWithFreeHeight) {
  float han = width("中", 20);
  Label* label =
      Label::create("昵称不能设置为空", "Arial", 20, {han * 3, 0}, TextHAlignment::kCenter);
  EXPECT_FLOAT_EQ(label->getContentSize().width, han * 3);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 3 * lineHeight(20));
  // The last line holds two characters, centred.
  const auto& glyphs = label->getLayout().getGlyphs();
  // Two characters in a line three wide leave half a character on each side, so the last one
  // starts at 0.5 + 1 = 1.5 widths.
  EXPECT_FLOAT_EQ(glyphs.back().x, han * 1.5f);
}

TEST_F(LabelTest, DrawsOneQuadPerInkedGlyphInItsColour) {
  Label* label = Label::create("a b", "Arial", 20);
  label->setColor({187, 165, 90});
  RecordingRenderer renderer;
  label->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  // The space has no ink, so three characters give two quads, and both go out in one draw call.
  EXPECT_EQ(renderer.calls[0].quads.size(), 2u);
  EXPECT_EQ(renderer.calls[0].quads[0].tl.color, (Color4B{187, 165, 90, 255}));
  EXPECT_NE(renderer.calls[0].texture, nullptr);
}

TEST_F(LabelTest, RichTextSizesAndBoldChangeTheMeasure) {
  RichLabel* rich = RichLabel::create("[b]切 换[/b] [size=30]账户[/size]", "Arial", 20);
  // The space between the tags lies outside both, so it is measured at the base size and not bold.
  float expected = width("切 换", 20, true) + width(" ", 20) + width("账户", 30);
  EXPECT_FLOAT_EQ(rich->getContentSize().width, expected);
  // The tallest run sets the height of the line.
  EXPECT_FLOAT_EQ(rich->getContentSize().height, lineHeight(30));
  EXPECT_EQ(rich->getPlainString(), "切 换 账户");
  EXPECT_EQ(rich->getString(), "[b]切 换[/b] [size=30]账户[/size]");
}

TEST_F(LabelTest, RichTextColoursGradientAndShadow) {
  // The eight hex digits are read as alpha, red, green, blue: ff is opaque, and ff, 66, 00 give
  // 255, 102, 0.
  RichLabel* rich = RichLabel::create("a[color=ffff6600]b[/color]", "Arial", 20);
  rich->setFillColor({187, 165, 90});
  const auto& glyphs = rich->getLayout().getGlyphs();
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(rich->colorFor(glyphs[0], 0), (Color4B{187, 165, 90, 255}));
  EXPECT_EQ(rich->colorFor(glyphs[1], 0), (Color4B{255, 102, 0, 255}));

  // The gradient runs from the first colour at the label's top to the second at height 0. It takes
  // the place of the fill colour but not of a colour set by a tag.
  rich->enableGradient({255, 255, 255}, {0, 0, 0});
  float top = rich->getContentSize().height;
  EXPECT_EQ(rich->colorFor(glyphs[0], top), (Color4B{255, 255, 255, 255}));
  EXPECT_EQ(rich->colorFor(glyphs[0], 0), (Color4B{0, 0, 0, 255}));
  EXPECT_EQ(rich->colorFor(glyphs[1], 0), (Color4B{255, 102, 0, 255}));

  rich->enableShadow({2, -2}, {0, 0, 0, 255});
  RecordingRenderer renderer;
  rich->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 2u);  // shadow, then text
  // Both calls draw the same glyphs, so their first quads differ in x by just the shadow's offset
  // of 2.
  EXPECT_FLOAT_EQ(renderer.calls[0].quads[0].bl.x - renderer.calls[1].quads[0].bl.x, 2);
}

TEST_F(LabelTest, UnderlineDrawsAnUntexturedBar) {
  RichLabel* rich = RichLabel::create("[u]ab[/u]", "Arial", 20);
  RecordingRenderer renderer;
  rich->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 2u);
  // The bar comes after the text in a call of its own with a null texture.
  EXPECT_EQ(renderer.calls[1].texture, nullptr);
  const Quad& bar = renderer.calls[1].quads[0];
  EXPECT_NEAR(bar.br.x - bar.bl.x, width("ab", 20), 0.01);
}

}  // namespace
}  // namespace engine
