// The screenshot tool run as a program on the pixel scenes, its PNG files
// checked against values computed here from the scenes' pictures.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"
#include "engine/testing/PixelPictures.h"
#include "tests/engine/render/PixelModel.h"

using namespace engine::testing_support;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 32;
const Rgba kBlack{0, 0, 0, 255};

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

  engine::Image image_;
  std::string path_;
};

const int kX = int(engine::PixelPictures::kOriginX);
const int kY = int(engine::PixelPictures::kOriginY);

TEST_F(ScreenshotPixelTest, GreyShaderOverBlack) {
  ASSERT_TRUE(shoot("grey"));
  for (int i = 0; i < 4; ++i) {
    // Premultiplied grey over opaque black: the grey itself, opaque.
    Rgba expected = overOpaque(greyOf(rgbaOf(engine::PixelPictures::kColourTexels[i])), kBlack);
    expectNear(at(kX + i, kY), expected, 2, "texel " + std::to_string(i));
  }
  expectNear(at(kX + 4, kY), {0, 0, 0, 255}, 0, "beside the sprite");
}

TEST_F(ScreenshotPixelTest, MaskedSpriteIsThePictureTimesTheMaskAlpha) {
  ASSERT_TRUE(shoot("masked"));
  for (int i = 0; i < 8; ++i) {
    Rgba expected = maskedBy(rgbaOf(engine::PixelPictures::kMaskPicture[i]),
                             engine::PixelPictures::kMaskAlphas[i]);
    int column = i % 4, rowFromTop = i / 4;
    Rgba actual = at(kX + column, kY + 1 - rowFromTop);
    // The file keeps straight alpha: faint pixels lose colour precision.
    EXPECT_NEAR(actual.a, expected.a, 2) << i;
    if (expected.a >= 32) expectNear(actual, expected, 3, "texel " + std::to_string(i));
  }
}

TEST_F(ScreenshotPixelTest, NineSliceKeepsCornersAndStretchesTheRest) {
  ASSERT_TRUE(shoot("nineslice"));
  const int width = int(engine::PixelPictures::kSliceWidth),
            height = int(engine::PixelPictures::kSliceHeight);
  for (int row = 0; row < height; ++row) {  // from the top of the box
    for (int column = 0; column < width; ++column) {
      // The sprite blends premultiplied over the opaque black frame.
      expectNear(at(kX + column, kY + height - 1 - row),
                 overOpaque(nineSlicePixel(column, row), kBlack), 2,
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
