// The screenshot tool run as a program on the pixel scenes, its PNG files
// checked against values computed here from the scenes' pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PixelScenes.h"
#include "engine/render/Image.h"

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

class ScreenshotPixelTest : public ::testing::Test {
 protected:
  // Runs the tool on `scene` and loads its one shot, premultiplied again.
  bool shoot(const std::string& scene) {
    std::string name = "pixels_" + scene + "_" + std::to_string(getpid()) + ".png";
    std::string command = std::string(MAHJONG_BINARY_DIR) + "/tools/screenshot --scene " + scene +
                          " --size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                          " --out " + ::testing::TempDir() + " --do 'step 1; shot " + name +
                          "' > /dev/null";
    if (std::system(command.c_str()) != 0) return false;
    path_ = ::testing::TempDir() + "/" + name;
    if (!image_.initWithFile(path_)) return false;
    image_.premultiply();
    return image_.getWidth() == kWidth && image_.getHeight() == kHeight;
  }
  void TearDown() override {
    if (!path_.empty()) std::remove(path_.c_str());
  }

  // (x, y) in design points from the bottom-left.
  Rgba at(int x, int y) const {
    const auto& p = image_.getPixels();
    std::size_t offset = (std::size_t(kHeight - 1 - y) * kWidth + x) * 4;
    return {p[offset], p[offset + 1], p[offset + 2], p[offset + 3]};
  }

  static void expectNear(const Rgba& actual, const Rgba& expected, int tolerance,
                         const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << where;
  }

  engine::Image image_;
  std::string path_;
};

const int kX = int(PixelScenes::kOriginX);
const int kY = int(PixelScenes::kOriginY);

TEST_F(ScreenshotPixelTest, GreyShaderOverBlack) {
  ASSERT_TRUE(shoot("grey"));
  for (int i = 0; i < 4; ++i) {
    const auto& t = PixelScenes::kColourTexels[i];
    int grey = int(std::lround(0.299 * t.r + 0.587 * t.g + 0.114 * t.b));
    // Premultiplied grey over opaque black: the grey itself, opaque.
    expectNear(at(kX + i, kY), {grey, grey, grey, 255}, 2, "texel " + std::to_string(i));
  }
  expectNear(at(kX + 4, kY), {0, 0, 0, 255}, 0, "beside the sprite");
}

TEST_F(ScreenshotPixelTest, MaskedSpriteIsThePictureTimesTheMaskAlpha) {
  ASSERT_TRUE(shoot("masked"));
  for (int i = 0; i < 8; ++i) {
    const auto& p = PixelScenes::kMaskPicture[i];
    double mask = PixelScenes::kMaskAlphas[i] / 255.0;
    Rgba expected{int(std::lround(p.r * mask)), int(std::lround(p.g * mask)),
                  int(std::lround(p.b * mask)), int(std::lround(p.a * mask))};
    int column = i % 4, rowFromTop = i / 4;
    Rgba actual = at(kX + column, kY + 1 - rowFromTop);
    // The file keeps straight alpha: faint pixels lose colour precision.
    EXPECT_NEAR(actual.a, expected.a, 2) << i;
    if (expected.a >= 32) expectNear(actual, expected, 3, "texel " + std::to_string(i));
  }
}

// Source coordinate (texels) of a destination coordinate along one axis of
// the nine-slice, from the caps and the stretched centre.
float sliceSource(float dest, float length) {
  const float source = PixelScenes::kSliceSource, inset = PixelScenes::kSliceInset;
  if (dest < inset) return dest;
  if (dest >= length - inset) return source - (length - dest);
  return inset + (dest - inset) * (source - 2 * inset) / (length - 2 * inset);
}

Rgba sliceTexel(int x, int y) {
  const int last = PixelScenes::kSliceSource - 1;
  x = std::clamp(x, 0, last);
  y = std::clamp(y, 0, last);
  const auto& c = PixelScenes::kSliceRegions[(y / 2) * 3 + x / 2];
  return {c.r, c.g, c.b, c.a};
}

Rgba bilinear(float sx, float sy) {
  float fx = sx - 0.5f, fy = sy - 0.5f;
  int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  float wx = fx - x0, wy = fy - y0;
  auto mix = [&](int Rgba::*channel) {
    double top = sliceTexel(x0, y0).*channel * (1 - wx) + sliceTexel(x0 + 1, y0).*channel * wx;
    double bottom =
        sliceTexel(x0, y0 + 1).*channel * (1 - wx) + sliceTexel(x0 + 1, y0 + 1).*channel * wx;
    return int(std::lround(top * (1 - wy) + bottom * wy));
  };
  return {mix(&Rgba::r), mix(&Rgba::g), mix(&Rgba::b), mix(&Rgba::a)};
}

TEST_F(ScreenshotPixelTest, NineSliceKeepsCornersAndStretchesTheRest) {
  ASSERT_TRUE(shoot("nineslice"));
  const int width = int(PixelScenes::kSliceWidth), height = int(PixelScenes::kSliceHeight);
  for (int row = 0; row < height; ++row) {  // from the top of the box
    for (int column = 0; column < width; ++column) {
      float sx = sliceSource(column + 0.5f, PixelScenes::kSliceWidth);
      float sy = sliceSource(row + 0.5f, PixelScenes::kSliceHeight);
      expectNear(at(kX + column, kY + height - 1 - row), bilinear(sx, sy), 2,
                 std::to_string(column) + "," + std::to_string(row));
    }
  }
  expectNear(at(kX - 1, kY), {0, 0, 0, 255}, 0, "left of the box");
  expectNear(at(kX + width, kY + height), {0, 0, 0, 255}, 0, "above right of the box");
}

TEST(ScreenshotTool, RefusesBadScriptsAndScenes) {
  const std::string tool = std::string(MAHJONG_BINARY_DIR) + "/tools/screenshot";
  for (const char* arguments : {"--do 'step many'", "--do 'shot picture.jpg'",
                                "--scene nowhere --do 'step 1'", "--size 0x0 --do 'step 1'", ""}) {
    std::string command = tool + " " + arguments + " > /dev/null 2>&1";
    EXPECT_NE(std::system(command.c_str()), 0) << arguments;
  }
}

}  // namespace
