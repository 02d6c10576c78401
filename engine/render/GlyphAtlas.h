#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Where a rasterised glyph lives: the page texture, its pixel rectangle there
// (origin top-left) and its placement relative to the pen on the baseline.
struct AtlasGlyph {
  Texture2D* page = nullptr;  // null for a glyph without pixels (a space)
  int x = 0, y = 0, width = 0, height = 0;
  int left = 0, top = 0;
  float advance = 0;
};

// CPU-side glyph atlas, main thread only: glyphs are rasterised once and
// packed into square page textures (white, alpha = coverage, premultiplied),
// which labels draw from as textured quads. Filling a page bumps its
// texture's generation, so the renderer uploads it again. A page that is
// full starts a new one; pages live for the process. Pages are 512 pixels a
// side: each is held twice (its pixels here and the driver's copy), so the
// part of the last page no glyph uses yet stays small.
class GlyphAtlas {
 public:
  static GlyphAtlas& shared();
  explicit GlyphAtlas(int pageSize = 512);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph, rasterised on first use; the reference stays valid.
  const AtlasGlyph& glyph(Font* font, char32_t code);
  std::size_t getPageCount() const { return pages_.size(); }

 private:
  AtlasGlyph place(const GlyphBitmap& bitmap);
  bool reserve(int width, int height, int& x, int& y);
  void startPage();

  int pageSize_;
  std::vector<Texture2D*> pages_;
  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  std::map<std::pair<Font*, char32_t>, AtlasGlyph> glyphs_;
};

}  // namespace engine
