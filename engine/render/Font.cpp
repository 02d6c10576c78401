/*
 * Measures and rasterises single glyphs of a FreeType face at one fixed size. The constructor
 * reads the line metrics once; advance and rasterise both go through loadGlyph, which fills the
 * glyph slot that Fonts on the same face share. What is read from that slot holds only until the
 * next load.
 */
#include "engine/render/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

float fromFixed(FT_Pos value) {
  return float(value) / 64.0f;
}

}  // namespace

Font::Font(FT_FaceRec_* face, FT_SizeRec_* size, float pointSize, bool bold)
    : face_(face), size_(size), pointSize_(pointSize), bold_(bold) {
  FT_Activate_Size(size_);
  const FT_Size_Metrics& metrics = size_->metrics;
  ascender_ = fromFixed(metrics.ascender);
  // FreeType counts a descender below the baseline as negative: -320 in 26.6 fixed point becomes
  // 5.0 here.
  descender_ = -fromFixed(metrics.descender);
  lineHeight_ = std::max(fromFixed(metrics.height), ascender_ + descender_);
  if (face_->units_per_EM > 0) {
    float scale = pointSize_ / float(face_->units_per_EM);
    underlinePosition_ = std::max(1.0f, -float(face_->underline_position) * scale);
    underlineThickness_ = std::max(1.0f, float(face_->underline_thickness) * scale);
  }
}

Font::~Font() {
  FT_Done_Size(size_);
}

bool Font::loadGlyph(char32_t code) {
  // Another Font on this face may have left its own size active.
  FT_Activate_Size(size_);
  FT_UInt index = FT_Get_Char_Index(face_, FT_ULong(code));
  if (FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return false;
  if (bold_ && face_->glyph->format == FT_GLYPH_FORMAT_OUTLINE) FT_GlyphSlot_Embolden(face_->glyph);
  return true;
}

float Font::advance(char32_t code) {
  if (auto found = advances_.find(code); found != advances_.end()) return found->second;
  // A glyph that fails to load is cached with width 0 and not tried again.
  float width = loadGlyph(code) ? fromFixed(face_->glyph->advance.x) : 0;
  advances_.emplace(code, width);
  return width;
}

bool Font::rasterise(char32_t code, GlyphBitmap& out) {
  out = {};
  if (!loadGlyph(code)) return false;
  FT_GlyphSlot slot = face_->glyph;
  out.advance = fromFixed(slot->advance.x);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
  const FT_Bitmap& bitmap = slot->bitmap;
  out.width = int(bitmap.width);
  out.height = int(bitmap.rows);
  out.left = slot->bitmap_left;
  out.top = slot->bitmap_top;
  out.coverage.resize(std::size_t(out.width) * out.height);
  for (int row = 0; row < out.height; ++row) {
    // The pitch can exceed the width, so rows are copied singly to drop the padding.
    const unsigned char* source = bitmap.buffer + std::ptrdiff_t(row) * bitmap.pitch;
    std::memcpy(out.coverage.data() + std::size_t(row) * out.width, source, out.width);
  }
  return true;
}

}  // namespace engine
