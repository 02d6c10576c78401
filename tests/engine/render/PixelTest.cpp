// Pixels of the GLES2 renderer against values the tests compute themselves:
// the grey shader, the masked sprite of two blend passes and a nine-slice.
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/PixelPictures.h"
#include "tests/engine/render/PixelModel.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::testing_support;

namespace {

constexpr int kTolerance = 2;

void expectNear(const Rgba& actual, const Rgba& expected, const std::string& where) {
  engine::testing_support::expectNear(actual, expected, kTolerance, where);
}

Texture2D* colourTexture() {
  return Texture2D::createWithPixels(
      4, 1, engine::PixelPictures::bytesOf(engine::PixelPictures::kColourTexels));
}

class PixelTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl_.open(64, 32)) << "no offscreen GLES2 surface"; }
  void TearDown() override {
    gl_.close();
    AutoreleasePool::shared().drain();
  }

  std::vector<std::uint8_t> drawFrame(Texture2D* texture, BlendFunc blend, Shader shader,
                                      const std::vector<Quad>& quads, Color4F clear) {
    gl_.renderer->beginFrame(gl_.designSize(), clear);
    gl_.renderer->drawQuads(texture, blend, shader, quads.data(), quads.size());
    auto pixels = gl_.renderer->readFramePixels();
    gl_.renderer->endFrame();
    return pixels;
  }

  // Pixel (x, y) of the frame counted from the bottom-left, as design points are.
  Rgba framePixel(const std::vector<std::uint8_t>& pixels, int x, int y) const {
    return pixelAt(pixels, gl_.width, x, gl_.height - 1 - y);
  }

  OffscreenRenderer gl_;
};

// Premultiplied texels, alpha from opaque to nearly clear.
const std::vector<Rgba> kColourTexels = rgbaOf(engine::PixelPictures::kColourTexels);

TEST_F(PixelTest, GreyShaderWeighsTheTexelAndKeepsItsAlpha) {
  Texture2D* texture = colourTexture();
  // A red, half-transparent tint that the grey shader must ignore.
  std::vector<Quad> quads = {makeQuad(Rect(0, 0, 4, 1), Color4B{255, 0, 0, 128})};
  auto pixels = drawFrame(texture, BlendFunc::disabled(), Shader::kGrey, quads, {0, 0, 0, 0});
  for (int x = 0; x < 4; ++x) {
    expectNear(framePixel(pixels, x, 0), greyOf(kColourTexels[x]), "texel " + std::to_string(x));
  }
}

TEST_F(PixelTest, GreyOverABackgroundBlendsAsPremultiplied) {
  Texture2D* texture = colourTexture();
  std::vector<Quad> quads = {makeQuad(Rect(0, 0, 4, 1))};
  const Rgba background{0, 0, 255, 255};
  auto pixels = drawFrame(texture, BlendFunc::premultiplied(), Shader::kGrey, quads, {0, 0, 1, 1});
  for (int x = 0; x < 4; ++x) {
    expectNear(framePixel(pixels, x, 0), overOpaque(greyOf(kColourTexels[x]), background),
               "texel " + std::to_string(x));
  }
}

TEST_F(PixelTest, TextureColourShaderTintsByTheVertexColour) {
  Texture2D* texture = colourTexture();
  const Color4B tint{128, 255, 64, 128};  // premultiplied half opacity
  std::vector<Quad> quads = {makeQuad(Rect(0, 0, 4, 1), tint)};
  auto pixels =
      drawFrame(texture, BlendFunc::disabled(), Shader::kTextureColor, quads, {0, 0, 0, 0});
  for (int x = 0; x < 4; ++x) {
    const Rgba& t = kColourTexels[x];
    Rgba expected{int(std::lround(t.r * tint.r / 255.0)), int(std::lround(t.g * tint.g / 255.0)),
                  int(std::lround(t.b * tint.b / 255.0)), int(std::lround(t.a * tint.a / 255.0))};
    expectNear(framePixel(pixels, x, 0), expected, "texel " + std::to_string(x));
  }
}

// The masked sprite: the mask drawn with (ONE, ZERO), then the picture with
// (DST_ALPHA, ZERO) into a target of the mask's size.
class MaskedSpriteTest : public PixelTest {
 protected:
  static constexpr int kWidth = engine::PixelPictures::kMaskWidth;
  static constexpr int kHeight = engine::PixelPictures::kMaskHeight;

  void SetUp() override {
    PixelTest::SetUp();
    // White premultiplied mask whose alpha differs on every texel; the top
    // row (first in memory) differs from the bottom one, so a flip shows.
    mask_ = Texture2D::createWithPixels(kWidth, kHeight, engine::PixelPictures::maskBytes());
    picture_ = Texture2D::createWithPixels(
        kWidth, kHeight, engine::PixelPictures::bytesOf(engine::PixelPictures::kMaskPicture));
    target_ = Texture2D::createEmpty(kWidth, kHeight);
    ASSERT_NE(target_, nullptr);
  }

  void drawMasked() {
    Quad quad = makeQuad(Rect(0, 0, kWidth, kHeight));
    gl_.renderer->beginTarget(target_, {0, 0, 0, 0}, true);
    gl_.renderer->drawQuads(mask_, {BlendFunc::kOne, BlendFunc::kZero}, Shader::kTextureColor,
                            &quad, 1);
    gl_.renderer->drawQuads(picture_, {BlendFunc::kDstAlpha, BlendFunc::kZero},
                            Shader::kTextureColor, &quad, 1);
    gl_.renderer->endTarget();
  }

  // Row-major from the top-left, like the texels.
  Rgba expectedAt(int index) const {
    return maskedBy(rgbaOf(engine::PixelPictures::kMaskPicture[index]),
                    engine::PixelPictures::kMaskAlphas[index]);
  }

  Texture2D* mask_ = nullptr;
  Texture2D* picture_ = nullptr;
  Texture2D* target_ = nullptr;
};

TEST_F(MaskedSpriteTest, TargetHoldsThePictureTimesTheMaskAlpha) {
  drawMasked();
  const auto& pixels = target_->getPixels();
  for (int i = 0; i < kWidth * kHeight; ++i) {
    expectNear(pixelAt(pixels, kWidth, i % kWidth, i / kWidth), expectedAt(i),
               "texel " + std::to_string(i));
  }
}

TEST_F(MaskedSpriteTest, TargetDrawsUprightAsASprite) {
  drawMasked();
  std::vector<Quad> quads = {makeQuad(Rect(10, 5, kWidth, kHeight))};
  auto pixels =
      drawFrame(target_, BlendFunc::disabled(), Shader::kTextureColor, quads, {0, 0, 0, 0});
  for (int i = 0; i < kWidth * kHeight; ++i) {
    int x = i % kWidth, rowFromTop = i / kWidth;
    Rgba actual = framePixel(pixels, 10 + x, 5 + kHeight - 1 - rowFromTop);
    expectNear(actual, expectedAt(i), "texel " + std::to_string(i));
  }
}

TEST_F(MaskedSpriteTest, SavedTargetReadsBackAsThePicture) {
  drawMasked();
  std::string path = ::testing::TempDir() + "masked_sprite_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(gl_.renderer->saveTarget(target_, path));
  Image image;
  ASSERT_TRUE(image.initWithFile(path));
  ASSERT_EQ(image.getWidth(), kWidth);
  ASSERT_EQ(image.getHeight(), kHeight);
  image.premultiply();
  for (int i = 0; i < kWidth * kHeight; ++i) {
    Rgba actual = pixelAt(image.getPixels(), kWidth, i % kWidth, i / kWidth);
    // Straight alpha in the file loses a little of the faint texels.
    Rgba expected = expectedAt(i);
    EXPECT_NEAR(actual.a, expected.a, kTolerance) << i;
    EXPECT_NEAR(actual.r, expected.r, kTolerance + 1) << i;
    EXPECT_NEAR(actual.g, expected.g, kTolerance + 1) << i;
    EXPECT_NEAR(actual.b, expected.b, kTolerance + 1) << i;
  }
  std::remove(path.c_str());
}

// A 6 × 6 picture of nine 2 × 2 regions, stretched to 20 × 14 with 2-point
// insets. The expected pixels come from a bilinear sampler of the picture at
// the texture coordinate each pixel centre gets from its slice.
class NineSliceTest : public PixelTest {
 protected:
  static constexpr int kSource = engine::PixelPictures::kSliceSource;
  static constexpr int kInset = engine::PixelPictures::kSliceInset;
  static constexpr float kDestWidth = engine::PixelPictures::kSliceWidth;
  static constexpr float kDestHeight = engine::PixelPictures::kSliceHeight;

  static Rgba regionColour(int column, int row) {
    return rgbaOf(engine::PixelPictures::kSliceRegions[row * 3 + column]);
  }

  static Texture2D* sliceTexture() {
    return Texture2D::createWithPixels(kSource, kSource, engine::PixelPictures::sliceBytes());
  }

  // Edges of the three columns (or rows) in the source and the destination;
  // destination rows run from the top so that they line up with v.
  static std::array<float, 4> sourceEdges() { return {0, kInset, kSource - kInset, kSource}; }
  static std::array<float, 4> destEdges(float length) {
    return {0, kInset, length - kInset, length};
  }

  static std::vector<Quad> sliceQuads(Vec2 origin) {
    std::vector<Quad> quads;
    auto src = sourceEdges();
    auto dx = destEdges(kDestWidth);
    auto dy = destEdges(kDestHeight);
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        // Row 0 is the top: its destination is nearest the top of the box.
        Rect dest(origin.x + dx[column], origin.y + kDestHeight - dy[row + 1],
                  dx[column + 1] - dx[column], dy[row + 1] - dy[row]);
        Rect uv(src[column] / kSource, src[row] / kSource,
                (src[column + 1] - src[column]) / kSource, (src[row + 1] - src[row]) / kSource);
        quads.push_back(makeQuad(dest, Color4B{}, uv));
      }
    }
    return quads;
  }
};

TEST_F(NineSliceTest, CornersKeepTheirSizeAndEdgesStretch) {
  Texture2D* texture = sliceTexture();
  const Vec2 origin(3, 4);
  auto pixels = drawFrame(texture, BlendFunc::disabled(), Shader::kTextureColor, sliceQuads(origin),
                          {0, 0, 0, 0});
  for (int row = 0; row < int(kDestHeight); ++row) {  // from the top of the box
    for (int column = 0; column < int(kDestWidth); ++column) {
      Rgba actual =
          framePixel(pixels, int(origin.x) + column, int(origin.y + kDestHeight) - 1 - row);
      expectNear(actual, nineSlicePixel(column, row),
                 "pixel " + std::to_string(column) + "," + std::to_string(row));
    }
  }
  // Outside the box nothing was drawn.
  expectNear(framePixel(pixels, int(origin.x) - 1, int(origin.y)), {0, 0, 0, 0}, "left");
  expectNear(framePixel(pixels, int(origin.x + kDestWidth), int(origin.y)), {0, 0, 0, 0}, "right");
}

TEST_F(NineSliceTest, CornerPixelsAreTheCornerColoursExactly) {
  Texture2D* texture = sliceTexture();
  auto pixels = drawFrame(texture, BlendFunc::disabled(), Shader::kTextureColor, sliceQuads({0, 0}),
                          {0, 0, 0, 0});
  const int right = int(kDestWidth) - 1, top = int(kDestHeight) - 1;
  expectNear(framePixel(pixels, 0, top), regionColour(0, 0), "top left");
  expectNear(framePixel(pixels, right, top), regionColour(2, 0), "top right");
  expectNear(framePixel(pixels, 0, 0), regionColour(0, 2), "bottom left");
  expectNear(framePixel(pixels, right, 0), regionColour(2, 2), "bottom right");
  expectNear(framePixel(pixels, 10, 7), regionColour(1, 1), "centre");
}

}  // namespace
