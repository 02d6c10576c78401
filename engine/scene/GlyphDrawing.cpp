/*
 * Turns laid-out text into coloured quads in world space and hands them to the renderer in
 * batches. Glyphs are grouped by the atlas page that holds their picture; underlines need no
 * texture and go out in one draw. Both ask the same colour function, so a label colours them by
 * one rule.
 */
#include "engine/scene/GlyphDrawing.h"

#include <map>

#include "engine/render/GlyphAtlas.h"
#include "engine/scene/QuadBuilder.h"

namespace engine {

void drawGlyphs(Renderer* renderer, const AffineTransform& nodeToWorld, const TextLayout& layout,
                Vec2 offset, const GlyphColorFunction& color) {
  if (!renderer) return;
  std::map<Texture2D*, std::vector<Quad>> byPage;
  // The map is sorted by pointer, which can differ between runs; this list keeps the pages in
  // order of first use.
  std::vector<Texture2D*> order;
  for (const LaidGlyph& glyph : layout.getGlyphs()) {
    const AtlasGlyph& placed = GlyphAtlas::shared().glyph(glyph.style.font, glyph.code);
    // A glyph without a page has no picture to draw.
    if (!placed.page) continue;
    float left = glyph.x + float(placed.left) + offset.x;
    float top = glyph.baseline + float(placed.top) + offset.y;
    // y grows upwards, so the lower edge is top minus height: baseline 20, top 15 and height 18
    // span 17 to 35.
    Rect local(left, top - float(placed.height), float(placed.width), float(placed.height));
    Rect pixels(float(placed.x), float(placed.y), float(placed.width), float(placed.height));
    Quad quad = makeTexturedQuad(nodeToWorld, local, placed.page, pixels, {});
    // The offset is taken off again because the colour function expects heights in the label's
    // box. Separate top and bottom colours allow a vertical gradient.
    Color4B topColor = color(glyph, top - offset.y);
    Color4B bottomColor = color(glyph, local.getMinY() - offset.y);
    quad.tl.color = quad.tr.color = topColor;
    quad.bl.color = quad.br.color = bottomColor;
    auto& quads = byPage[placed.page];
    if (quads.empty()) order.push_back(placed.page);
    quads.push_back(quad);
  }
  for (Texture2D* page : order) {
    const auto& quads = byPage[page];
    renderer->drawQuads(page, BlendFunc::premultiplied(), Shader::kTextureColor, quads.data(),
                        quads.size());
  }
}

void drawUnderlines(Renderer* renderer, const AffineTransform& nodeToWorld,
                    const TextLayout& layout, Vec2 offset, const GlyphColorFunction& color) {
  if (!renderer || layout.getUnderlines().empty()) return;
  std::vector<Quad> quads;
  for (const LaidUnderline& line : layout.getUnderlines()) {
    // line.y is the middle of the stroke, so half the thickness lies on each side.
    Rect local(line.x0 + offset.x, line.y - line.thickness / 2 + offset.y, line.x1 - line.x0,
               line.thickness);
    LaidGlyph sample{0, line.style, line.x0, line.y};
    quads.push_back(makeTexturedQuad(nodeToWorld, local, nullptr, {}, color(sample, line.y)));
  }
  renderer->drawQuads(nullptr, BlendFunc::premultiplied(), Shader::kTextureColor, quads.data(),
                      quads.size());
}

}  // namespace engine
