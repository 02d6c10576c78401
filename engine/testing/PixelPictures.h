#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Pictures of known pixels for the renderer's checks: a 4 x 1 colour
// picture, a 4 x 2 picture with its 4 x 2 mask, and a 6 x 6 picture of nine
// 2 x 2 regions for nine-slice stretching (to 20 x 14 with 2-texel insets),
// each drawn one texel to one pixel from an origin. The renderer's pixel
// tests and the screenshot tool's pixel scenes draw the same pictures, so
// that one definition serves both.
class PixelPictures {
 public:
  struct Texel {
    std::uint8_t r, g, b, a;
  };
  static constexpr float kOriginX = 8;
  static constexpr float kOriginY = 8;

  // Premultiplied, rows from the top.
  static constexpr std::array<Texel, 4> kColourTexels = {
      {{200, 100, 50, 255}, {10, 240, 30, 255}, {100, 50, 0, 128}, {20, 20, 60, 64}}};
  static constexpr std::array<Texel, 8> kMaskPicture = {{{200, 100, 50, 255},
                                                         {10, 240, 30, 255},
                                                         {100, 50, 0, 128},
                                                         {20, 20, 60, 64},
                                                         {90, 90, 90, 255},
                                                         {255, 0, 0, 255},
                                                         {0, 0, 255, 255},
                                                         {30, 60, 90, 128}}};
  // The mask is white, premultiplied: every channel is its alpha.
  static constexpr std::array<std::uint8_t, 8> kMaskAlphas = {0, 64, 128, 255, 255, 200, 32, 0};
  static constexpr int kMaskWidth = 4;
  static constexpr int kMaskHeight = 2;
  static constexpr int kSliceSource = 6;
  static constexpr int kSliceInset = 2;
  static constexpr float kSliceWidth = 20;
  static constexpr float kSliceHeight = 14;
  // Region colours, rows from the top; the centre is half transparent.
  static constexpr std::array<Texel, 9> kSliceRegions = {{{255, 0, 0, 255},
                                                          {0, 255, 0, 255},
                                                          {0, 0, 255, 255},
                                                          {255, 255, 0, 255},
                                                          {128, 128, 128, 128},
                                                          {0, 255, 255, 255},
                                                          {255, 0, 255, 255},
                                                          {64, 32, 16, 255},
                                                          {255, 255, 255, 255}}};

  // Texel (x, y) of the nine-slice picture, from its top-left.
  static constexpr Texel sliceTexelAt(int x, int y) {
    constexpr int regionSide = kSliceSource / 3;
    return kSliceRegions[(y / regionSide) * 3 + x / regionSide];
  }

  // RGBA8 bytes of texels, as textures are made from.
  template <std::size_t N>
  static std::vector<std::uint8_t> bytesOf(const std::array<Texel, N>& texels) {
    std::vector<std::uint8_t> bytes;
    for (const Texel& t : texels) bytes.insert(bytes.end(), {t.r, t.g, t.b, t.a});
    return bytes;
  }
  static std::vector<std::uint8_t> maskBytes() {
    std::vector<std::uint8_t> bytes;
    for (std::uint8_t a : kMaskAlphas) bytes.insert(bytes.end(), {a, a, a, a});
    return bytes;
  }
  static std::vector<std::uint8_t> sliceBytes() {
    std::array<Texel, kSliceSource * kSliceSource> texels{};
    for (int y = 0; y < kSliceSource; ++y) {
      for (int x = 0; x < kSliceSource; ++x) texels[y * kSliceSource + x] = sliceTexelAt(x, y);
    }
    return bytesOf(texels);
  }
};

}  // namespace engine
