#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;
struct FT_SizeRec_;

namespace engine {

// A glyph's coverage bitmap (one byte a pixel, rows top to bottom) and where
// it sits: `left` from the pen, `top` above the baseline.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  float advance = 0;
  std::vector<std::uint8_t> coverage;
};

// One face of a font file at one size in points (one point is one pixel),
// regular or synthetically bold. Made and owned by FontLibrary, which keeps
// every Font for the life of the process, so a Font* is a stable key.
//
// Measuring and rasterising load each glyph the same way, so a measured
// width is exactly what is drawn. A character the face lacks measures and
// draws as the face's missing-glyph box.
class Font {
 public:
  Font(FT_FaceRec_* face, FT_SizeRec_* size, float pointSize, bool bold);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  float getSize() const { return pointSize_; }
  bool isBold() const { return bold_; }
  // Distance from the baseline up to the top of the line box.
  float getAscender() const { return ascender_; }
  // Distance from the baseline down to the bottom of the line box (positive).
  float getDescender() const { return descender_; }
  float getLineHeight() const { return lineHeight_; }
  // Below the baseline, and thickness, of an underline.
  float getUnderlinePosition() const { return underlinePosition_; }
  float getUnderlineThickness() const { return underlineThickness_; }

  float advance(char32_t code);
  // False when the face cannot render the character; `out` is then empty.
  bool rasterise(char32_t code, GlyphBitmap& out);

 private:
  bool loadGlyph(char32_t code);

  FT_FaceRec_* face_;
  FT_SizeRec_* size_;
  float pointSize_;
  bool bold_;
  float ascender_ = 0;
  float descender_ = 0;
  float lineHeight_ = 0;
  float underlinePosition_ = 0;
  float underlineThickness_ = 1;
  std::unordered_map<char32_t, float> advances_;
};

}  // namespace engine
