#pragma once

// What the pixel scenes' pictures must look like once drawn, worked out from
// the pictures and the arithmetic of GL's blending and sampling alone, never
// from the renderer: the references its pixels are held against.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/PixelPictures.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace engine::testing_support {

inline Rgba rgbaOf(const engine::PixelPictures::Texel& t) {
  return {t.r, t.g, t.b, t.a};
}

template <std::size_t N>
std::vector<Rgba> rgbaOf(const std::array<engine::PixelPictures::Texel, N>& texels) {
  std::vector<Rgba> result;
  for (const auto& t : texels) result.push_back(rgbaOf(t));
  return result;
}

inline void expectNear(const Rgba& actual, const Rgba& expected, int tolerance,
                       const std::string& where) {
  EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
  EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
  EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
  EXPECT_NEAR(actual.a, expected.a, tolerance) << where;
}

// The NTSC weights of the grey shader; the texel's alpha stays.
inline Rgba greyOf(const Rgba& texel) {
  double grey = 0.299 * texel.r + 0.587 * texel.g + 0.114 * texel.b;
  int level = int(std::lround(grey));
  return {level, level, level, texel.a};
}

// A premultiplied colour blended over an opaque one with (ONE,
// ONE_MINUS_SRC_ALPHA).
inline Rgba overOpaque(const Rgba& source, const Rgba& background) {
  double keep = 1.0 - source.a / 255.0;
  return {int(std::lround(source.r + background.r * keep)),
          int(std::lround(source.g + background.g * keep)),
          int(std::lround(source.b + background.b * keep)), 255};
}

// What the mask drawn with (ONE, ZERO) and the picture over it with
// (DST_ALPHA, ZERO) leave of a premultiplied picture texel.
inline Rgba maskedBy(const Rgba& picture, int maskAlpha) {
  double alpha = maskAlpha / 255.0;
  return {int(std::lround(picture.r * alpha)), int(std::lround(picture.g * alpha)),
          int(std::lround(picture.b * alpha)), int(std::lround(picture.a * alpha))};
}

// Source coordinate (texels) of a destination coordinate along one axis of
// a nine-slice: the caps keep their size, the centre stretches.
inline float nineSliceSource(float dest, float destLength, float sourceLength, float inset) {
  if (dest < inset) return dest;
  if (dest >= destLength - inset) return sourceLength - (destLength - dest);
  return inset + (dest - inset) * (sourceLength - 2 * inset) / (destLength - 2 * inset);
}

// GL's linear sampler clamped to the edges, at (sx, sy) in texels from the
// top-left of row-major texels whose rows run from the top.
inline Rgba bilinear(const std::vector<Rgba>& texels, int width, int height, float sx, float sy) {
  float fx = sx - 0.5f, fy = sy - 0.5f;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  float wx = fx - x0, wy = fy - y0;
  auto at = [&](int x, int y) {
    x = std::clamp(x, 0, width - 1);
    y = std::clamp(y, 0, height - 1);
    return texels[std::size_t(y) * width + x];
  };
  auto mix = [&](int Rgba::*channel) {
    double top = at(x0, y0).*channel * (1 - wx) + at(x0 + 1, y0).*channel * wx;
    double bottom = at(x0, y0 + 1).*channel * (1 - wx) + at(x0 + 1, y0 + 1).*channel * wx;
    return int(std::lround(top * (1 - wy) + bottom * wy));
  };
  return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
}

// The nine-slice picture texel by texel, rows from the top.
inline std::vector<Rgba> sliceTexels() {
  std::vector<Rgba> texels;
  for (int y = 0; y < engine::PixelPictures::kSliceSource; ++y) {
    for (int x = 0; x < engine::PixelPictures::kSliceSource; ++x) {
      texels.push_back(rgbaOf(engine::PixelPictures::sliceTexelAt(x, y)));
    }
  }
  return texels;
}

// The nine-slice's pixel (column, row from the top of the box) as GL samples
// it, before any blending.
inline Rgba nineSlicePixel(int column, int row) {
  const float source = engine::PixelPictures::kSliceSource,
              inset = engine::PixelPictures::kSliceInset;
  float sx = nineSliceSource(column + 0.5f, engine::PixelPictures::kSliceWidth, source, inset);
  float sy = nineSliceSource(row + 0.5f, engine::PixelPictures::kSliceHeight, source, inset);
  return bilinear(sliceTexels(), engine::PixelPictures::kSliceSource,
                  engine::PixelPictures::kSliceSource, sx, sy);
}

}  // namespace engine::testing_support
