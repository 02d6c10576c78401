#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "engine/render/Renderer.h"

namespace engine::testing_support {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// A quad over `rect` (design points) showing the texture's `uv` rectangle
// (u0, v0 at the top-left), tinted by `color`.
inline Quad makeQuad(const Rect& rect, Color4B color = {}, const Rect& uv = Rect(0, 0, 1, 1)) {
  float u0 = uv.origin.x, v0 = uv.origin.y;
  float u1 = u0 + uv.size.width, v1 = v0 + uv.size.height;
  Quad quad;
  quad.bl = {rect.getMinX(), rect.getMinY(), color, u0, v1};
  quad.br = {rect.getMaxX(), rect.getMinY(), color, u1, v1};
  quad.tl = {rect.getMinX(), rect.getMaxY(), color, u0, v0};
  quad.tr = {rect.getMaxX(), rect.getMaxY(), color, u1, v0};
  return quad;
}

// Pixel (x, y) from the top-left of RGBA8 rows running top to bottom.
inline Rgba pixelAt(const std::vector<std::uint8_t>& rgba, int width, int x, int y) {
  std::size_t offset = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[offset], rgba[offset + 1], rgba[offset + 2], rgba[offset + 3]};
}

// An offscreen surface with a renderer whose design points are its pixels.
struct OffscreenRenderer {
  std::unique_ptr<GLSurface> surface;
  std::unique_ptr<GLES2Renderer> renderer;
  int width = 0;
  int height = 0;

  bool open(int w, int h) {
    GLSurface::Options options;
    options.width = w;
    options.height = h;
    options.offscreen = true;
    surface = GLSurface::create(options);
    if (!surface) return false;
    width = surface->getDrawableWidth();
    height = surface->getDrawableHeight();
    renderer = std::make_unique<GLES2Renderer>();
    renderer->setSurfaceSize(width, height);
    return true;
  }
  void close() {
    renderer.reset();
    surface.reset();
  }
  Size designSize() const { return {float(width), float(height)}; }
};

}  // namespace engine::testing_support
