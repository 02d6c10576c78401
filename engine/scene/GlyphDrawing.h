#pragma once

#include <functional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

// The colour of each corner of a glyph quad, from the glyph and the height
// of the corner in the label's box.
using GlyphColorFunction = std::function<Color4B(const LaidGlyph& glyph, float y)>;

// Submits the glyphs of a layout as textured quads from the glyph atlas, one
// draw per atlas page, offset by `offset` in the label's space.
void drawGlyphs(Renderer* renderer, const AffineTransform& nodeToWorld, const TextLayout& layout,
                Vec2 offset, const GlyphColorFunction& color);
// Underlines as untextured quads.
void drawUnderlines(Renderer* renderer, const AffineTransform& nodeToWorld,
                    const TextLayout& layout, Vec2 offset, const GlyphColorFunction& color);

}  // namespace engine
