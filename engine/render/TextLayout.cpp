/*
 * Turns styled spans into glyph and underline positions inside a box. The constructor flattens the
 * spans into one array of characters with their advances, breakLines cuts that array into index
 * ranges, and place fills the result members from them. The lines are measured before any glyph is
 * placed, because alignment depends on the total height and, without a fixed width, on the widest
 * line.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/Utf8.h"

namespace engine {

namespace {

bool isSpace(char32_t code) {
  return code == U' ' || code == U'\t' || code == 0x3000;
}

float alignmentShare(TextHAlignment alignment) {
  switch (alignment) {
    case TextHAlignment::kCenter:
      return 0.5f;
    case TextHAlignment::kRight:
      return 1.0f;
    default:
      return 0.0f;
  }
}

float alignmentShare(TextVAlignment alignment) {
  switch (alignment) {
    case TextVAlignment::kCenter:
      return 0.5f;
    case TextVAlignment::kBottom:
      return 1.0f;
    default:
      return 0.0f;
  }
}

struct LineMetrics {
  float ascender = 0;
  float height = 0;
};

void include(LineMetrics& metrics, const Font* font) {
  if (!font) return;
  // Half of the leading goes above the ascender and half below: with line height 30, ascender 20
  // and descender 6, the baseline lies 22 below the line's top.
  float leading = (font->getLineHeight() - font->getAscender() - font->getDescender()) / 2;
  metrics.ascender = std::max(metrics.ascender, font->getAscender() + leading);
  metrics.height = std::max(metrics.height, font->getLineHeight());
}

}  // namespace

float TextLayout::measureWidth(const std::u32string& text, Font* font) {
  if (!font) return 0;
  float width = 0;
  for (char32_t code : text) width += font->advance(code);
  return width;
}

TextLayout::TextLayout(const std::vector<TextSpan>& spans, Size dimensions,
                       TextHAlignment horizontal, TextVAlignment vertical) {
  std::vector<Character> characters;
  const TextStyle* fallback = nullptr;
  for (const TextSpan& span : spans) {
    if (!fallback) fallback = &span.style;
    for (char32_t code : span.text) {
      float advance = code == U'\n' || !span.style.font ? 0 : span.style.font->advance(code);
      // The style is a pointer into spans, which outlive this local array; place copies it into
      // the glyphs.
      characters.push_back({code, &span.style, advance});
    }
  }
  if (characters.empty()) {
    size_ = dimensions;
    return;
  }
  place(characters, breakLines(characters, std::max(0.0f, dimensions.width)), dimensions,
        horizontal, vertical, fallback);
}

std::vector<TextLayout::Line> TextLayout::breakLines(const std::vector<Character>& characters,
                                                     float maxWidth) const {
  std::vector<Line> lines;
  std::size_t lineStart = 0;
  std::size_t breakAt = 0;  // where the next line may start; 0 for nowhere yet
  float x = 0;
  for (std::size_t i = 0; i < characters.size(); ++i) {
    char32_t code = characters[i].code;
    if (code == U'\n') {
      lines.push_back({lineStart, i});
      lineStart = i + 1;
      breakAt = 0;
      x = 0;
      continue;
    }
    // Without the test i > lineStart, a character wider than the box would leave an empty line
    // before it.
    bool overflows = maxWidth > 0 && x + characters[i].advance > maxWidth && i > lineStart;
    if (overflows && !isSpace(code)) {
      // With width 50 and advances of 10, "ab cdef" overflows at e: the line ends at breakAt 3,
      // after the space, and the carried c and d make x 20 before e is added.
      std::size_t end = breakAt > lineStart ? breakAt : i;
      lines.push_back({lineStart, end});
      lineStart = end;
      breakAt = 0;
      x = 0;
      for (std::size_t j = lineStart; j < i; ++j) x += characters[j].advance;
    }
    x += characters[i].advance;
    bool nextIsWide = i + 1 < characters.size() && isWideCharacter(characters[i + 1].code);
    if (isSpace(code) || isWideCharacter(code) || nextIsWide) breakAt = i + 1;
  }
  // Reached for any input, so place has at least one line for max_element; text ending in a
  // newline gets its final empty line here.
  lines.push_back({lineStart, characters.size()});
  return lines;
}

float TextLayout::lineWidth(const std::vector<Character>& characters, const Line& line) const {
  std::size_t end = line.end;
  while (end > line.begin && isSpace(characters[end - 1].code)) --end;
  float width = 0;
  for (std::size_t i = line.begin; i < end; ++i) width += characters[i].advance;
  return width;
}

void TextLayout::place(const std::vector<Character>& characters, const std::vector<Line>& lines,
                       Size dimensions, TextHAlignment horizontal, TextVAlignment vertical,
                       const TextStyle* fallback) {
  std::vector<LineMetrics> metrics;
  const TextStyle* current = fallback;
  for (const Line& line : lines) {
    LineMetrics lineMetrics;
    for (std::size_t i = line.begin; i < line.end; ++i)
      include(lineMetrics, characters[i].style->font);
    // An empty line takes its height from the style of the newline that ends it. One after the
    // last newline has no character of its own and keeps the style that began the line before.
    if (line.begin < characters.size()) current = characters[line.begin].style;
    if (lineMetrics.height == 0) include(lineMetrics, current->font);
    metrics.push_back(lineMetrics);
    lineWidths_.push_back(lineWidth(characters, line));
    textSize_.height += lineMetrics.height;
  }
  textSize_.width = *std::max_element(lineWidths_.begin(), lineWidths_.end());
  size_.width = dimensions.width > 0 ? dimensions.width : textSize_.width;
  size_.height = dimensions.height > 0 ? dimensions.height : textSize_.height;

  // y grows upwards, so this is the upper edge of the text: a block 40 high centred in a box of
  // 100 starts at 100 - 60 * 0.5 = 70.
  float top = size_.height - (size_.height - textSize_.height) * alignmentShare(vertical);
  for (std::size_t l = 0; l < lines.size(); ++l) {
    float baseline = top - metrics[l].ascender;
    float x = (size_.width - lineWidths_[l]) * alignmentShare(horizontal);
    const LaidUnderline* open = nullptr;
    for (std::size_t i = lines[l].begin; i < lines[l].end; ++i) {
      const Character& character = characters[i];
      if (character.code == U'\n') continue;
      glyphs_.push_back({character.code, *character.style, x, baseline});
      const Font* font = character.style->font;
      if (character.style->underline && font) {
        // Neighbouring characters of equal style share one underline, extended through x1; a
        // change of style, a character without underline or a new line ends it.
        bool continues = open && open->style == *character.style;
        if (!continues) {
          underlines_.push_back({x, x, baseline - font->getUnderlinePosition(),
                                 font->getUnderlineThickness(), *character.style});
        }
        underlines_.back().x1 = x + character.advance;
        // Taken again after each push_back, which may move the elements.
        open = &underlines_.back();
      } else {
        open = nullptr;
      }
      x += character.advance;
    }
    top -= metrics[l].height;
  }
}

}  // namespace engine
