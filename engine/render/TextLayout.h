#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Font.h"
#include "engine/render/TextAlignment.h"

namespace engine {

// How a stretch of text is drawn. A colour is used only where `hasColor` is
// set; elsewhere the label's own colour applies.
struct TextStyle {
  Font* font = nullptr;
  bool underline = false;
  bool hasColor = false;
  Color4B color;
  bool operator==(const TextStyle&) const = default;
};

struct TextSpan {
  std::u32string text;
  TextStyle style;
};

// A glyph placed in the label's box: pen position on the baseline, in the
// box's space (origin at the lower-left corner, y up).
struct LaidGlyph {
  char32_t code = 0;
  TextStyle style;
  float x = 0;
  float baseline = 0;
};

struct LaidUnderline {
  float x0 = 0, x1 = 0, y = 0, thickness = 1;
  TextStyle style;
};

// Lines of styled text measured with FreeType and laid out in a box.
//
// - "\n" always starts a new line.
// - With a width (dimensions.width > 0) lines wrap greedily: after a space,
//   or between two characters when either is a wide (Chinese) character; a
//   word longer than the width breaks between any two characters. Spaces at
//   the end of a line hang: they neither wrap nor count for alignment.
// - The box is the dimensions; a zero width or height takes the text's
//   measured width or height. Text taller than a fixed height overflows.
// - A line is as high as the tallest line height of its fonts, with its
//   baseline below the largest ascender; empty text measures 0 × 0.
// - Each line is aligned in the box's width, the block in its height.
class TextLayout {
 public:
  TextLayout() = default;
  TextLayout(const std::vector<TextSpan>& spans, Size dimensions, TextHAlignment horizontal,
             TextVAlignment vertical);

  Size getSize() const { return size_; }
  Size getTextSize() const { return textSize_; }
  std::size_t getLineCount() const { return lineWidths_.size(); }
  const std::vector<float>& getLineWidths() const { return lineWidths_; }
  const std::vector<LaidGlyph>& getGlyphs() const { return glyphs_; }
  const std::vector<LaidUnderline>& getUnderlines() const { return underlines_; }

  // The width of a single line of text in one font, without wrapping.
  static float measureWidth(const std::u32string& text, Font* font);

 private:
  struct Character {
    char32_t code;
    const TextStyle* style;
    float advance;
  };
  struct Line {
    std::size_t begin, end;
  };

  std::vector<Line> breakLines(const std::vector<Character>& characters, float maxWidth) const;
  float lineWidth(const std::vector<Character>& characters, const Line& line) const;
  void place(const std::vector<Character>& characters, const std::vector<Line>& lines,
             Size dimensions, TextHAlignment horizontal, TextVAlignment vertical,
             const TextStyle* fallback);

  Size size_;
  Size textSize_;
  std::vector<float> lineWidths_;
  std::vector<LaidGlyph> glyphs_;
  std::vector<LaidUnderline> underlines_;
};

}  // namespace engine
