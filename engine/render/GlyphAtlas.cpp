/*
 * Packs glyph bitmaps into page textures, left to right on shelves stacked from top to bottom. A
 * lookup in glyph either returns the stored entry or rasterises, reserves a rectangle and copies
 * the pixels in. Only the last page takes new glyphs, and the shelf position always refers to it;
 * space left on earlier pages is not revisited.
 */
#include "engine/render/GlyphAtlas.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {

// A transparent pixel between glyphs keeps linear filtering from bleeding.
constexpr int kPadding = 1;

}  // namespace

GlyphAtlas& GlyphAtlas::shared() {
  static GlyphAtlas instance;
  return instance;
}

// The floor of 16 leaves at least 14 usable pixels a side after padding.
GlyphAtlas::GlyphAtlas(int pageSize) : pageSize_(std::max(pageSize, 16)) {}

GlyphAtlas::~GlyphAtlas() {
  for (Texture2D* page : pages_) page->release();
}

// The retain is balanced by the release in the destructor. The shelf starts one pixel in, so
// glyphs keep clear of the page's edge.
void GlyphAtlas::startPage() {
  Texture2D* page = Texture2D::createEmpty(pageSize_, pageSize_);
  page->retain();
  pages_.push_back(page);
  shelfX_ = kPadding;
  shelfY_ = kPadding;
  shelfHeight_ = 0;
}

// With 512 pixel pages a side of 510 just fits and 511 is refused. This test comes first because a
// new page could not help an oversized glyph, and starting one would be wasted.
bool GlyphAtlas::reserve(int width, int height, int& x, int& y) {
  if (width + 2 * kPadding > pageSize_ || height + 2 * kPadding > pageSize_) return false;
  if (pages_.empty()) startPage();
  if (shelfX_ + width + kPadding > pageSize_) {
    shelfX_ = kPadding;
    // The shelf is as tall as its tallest glyph: one at y 1 with height 20 puts the next shelf at
    // y 22, leaving row 21 blank.
    shelfY_ += shelfHeight_ + kPadding;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height + kPadding > pageSize_) startPage();
  x = shelfX_;
  y = shelfY_;
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

AtlasGlyph GlyphAtlas::place(const GlyphBitmap& bitmap) {
  AtlasGlyph glyph;
  glyph.advance = bitmap.advance;
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  // Glyphs without pixels, such as a space, keep their advance but take no room and have a null
  // page.
  if (bitmap.width == 0 || bitmap.height == 0) return glyph;
  int x = 0, y = 0;
  if (!reserve(bitmap.width, bitmap.height, x, y)) {
    log("Warning: GlyphAtlas::glyph: a %dx%d glyph does not fit a page", bitmap.width,
        bitmap.height);
    return glyph;
  }
  std::vector<std::uint8_t> rgba(bitmap.coverage.size() * 4);
  for (std::size_t i = 0; i < bitmap.coverage.size(); ++i) {
    // White premultiplied by alpha puts the coverage in all four channels: 128 becomes 128, 128,
    // 128, 128.
    std::fill_n(rgba.begin() + std::ptrdiff_t(i * 4), 4, bitmap.coverage[i]);
  }
  Texture2D* page = pages_.back();
  page->updateRegion(x, y, bitmap.width, bitmap.height, rgba.data());
  glyph.page = page;
  glyph.x = x;
  glyph.y = y;
  glyph.width = bitmap.width;
  glyph.height = bitmap.height;
  return glyph;
}

const AtlasGlyph& GlyphAtlas::glyph(Font* font, char32_t code) {
  auto key = std::make_pair(font, code);
  if (auto known = glyphs_.find(key); known != glyphs_.end()) return known->second;
  GlyphBitmap bitmap;
  AtlasGlyph placed;
  if (font && font->rasterise(code, bitmap)) placed = place(bitmap);
  // Failures are stored too, as an empty glyph, so a missing character is not rasterised again on
  // each lookup. References stay valid because map nodes do not move on insertion.
  return glyphs_.emplace(key, placed).first->second;
}

}  // namespace engine
