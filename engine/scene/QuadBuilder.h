#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// The colour of a vertex from a node's colour and opacity, premultiplied as
// the renderer's default blending expects.
Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity);

// A quad over `local` (node space) in world coordinates, showing the pixel
// rectangle `pixels` of `texture` (origin at its top-left corner). A null
// texture gives texture coordinates 0..1. Flips mirror the picture inside
// the quad.
Quad makeTexturedQuad(const AffineTransform& nodeToWorld, const Rect& local,
                      const Texture2D* texture, const Rect& pixels, Color4B color,
                      bool flipX = false, bool flipY = false);

}  // namespace engine
