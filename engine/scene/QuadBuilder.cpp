/*
 * Computes premultiplied vertex colours and textured quads from plain values, keeping no state
 * between calls.
 */
#include "engine/scene/QuadBuilder.h"

#include <utility>

namespace engine {

Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity) {
  auto scale = [opacity](std::uint8_t component) {
    // Adding 127 before dividing rounds to the nearest whole number: 200 at opacity 128 gives
    // 25727 / 255, so 100.
    return std::uint8_t((unsigned(component) * opacity + 127) / 255);
  };
  return {scale(color.r), scale(color.g), scale(color.b), opacity};
}

Quad makeTexturedQuad(const AffineTransform& nodeToWorld, const Rect& local,
                      const Texture2D* texture, const Rect& pixels, Color4B color, bool flipX,
                      bool flipY) {
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
  // The size test avoids dividing by zero. Pixels 32 to 64 of a 128 wide texture become 0.25 to
  // 0.5.
  if (texture && texture->getPixelsWide() > 0 && texture->getPixelsHigh() > 0) {
    float width = float(texture->getPixelsWide());
    float height = float(texture->getPixelsHigh());
    u0 = pixels.getMinX() / width;
    u1 = pixels.getMaxX() / width;
    v0 = pixels.getMinY() / height;
    v1 = pixels.getMaxY() / height;
  }
  if (flipX) std::swap(u0, u1);
  if (flipY) std::swap(v0, v1);
  auto corner = [&](float x, float y, float u, float v) {
    Vec2 world = nodeToWorld.apply({x, y});
    return Vertex{world.x, world.y, color, u, v};
  };
  Quad quad;
  // Node space counts y upwards but v counts down from the picture's top, so the bottom corners
  // take v1.
  quad.bl = corner(local.getMinX(), local.getMinY(), u0, v1);
  quad.br = corner(local.getMaxX(), local.getMinY(), u1, v1);
  quad.tl = corner(local.getMinX(), local.getMaxY(), u0, v0);
  quad.tr = corner(local.getMaxX(), local.getMaxY(), u1, v0);
  return quad;
}

}  // namespace engine
