// The grey and masked sprites drawn by the GLES2 renderer offscreen, held
// against values computed here from the generated pictures alone.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/PixelModel.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "ui/GraySprite.h"
#include "ui/MaskSprite.h"

using namespace engine::testing_support;

namespace {

constexpr int kWidth = 8;
constexpr int kHeight = 4;
constexpr int kTolerance = 2;

// Premultiplied texels of every alpha, from a fixed seed.
std::vector<Rgba> generatedPicture(unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<Rgba> texels;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    // The first texel is forced opaque, so one texel is sure to keep its colours unscaled whatever
    // the seed gives.
    int a = i == 0 ? 255 : byte(generator);
    // Scaling by alpha keeps a channel from exceeding it: a byte of 200 under alpha 51 becomes 200
    // * 51 / 255 = 40. The braces below evaluate left to right, so the draws go to red, green and
    // blue in that order and a seed gives the same picture on each run.
    auto channel = [&] { return a == 0 ? 0 : byte(generator) * a / 255; };
    texels.push_back({channel(), channel(), channel(), a});
  }
  return texels;
}

std::vector<std::uint8_t> bytesOf(const std::vector<Rgba>& texels) {
  std::vector<std::uint8_t> bytes;
  for (const Rgba& t : texels) {
    bytes.insert(bytes.end(),
                 {std::uint8_t(t.r), std::uint8_t(t.g), std::uint8_t(t.b), std::uint8_t(t.a)});
  }
  return bytes;
}

// The list has to hold kWidth × kHeight texels; a picture of another size needs its own
// createWithPixels call, as the narrow mask further down does.
engine::Texture2D* textureOf(const std::vector<Rgba>& texels) {
  return engine::Texture2D::createWithPixels(kWidth, kHeight, bytesOf(texels));
}

// Each test opens its own surface and lends its renderer to RenderTexture through a static pointer
// for as long as the test runs.
class SpriteEffectsPixelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp at once, so no renderer is registered, and the test body is
    // skipped.
    ASSERT_TRUE(gl_.open(32, 16)) << "no offscreen GLES2 surface";
    engine::RenderTexture::setRenderer(gl_.renderer.get());
  }
  void TearDown() override {
    // The static pointer is cleared before the surface closes, so RenderTexture is not left
    // holding a renderer that is gone.
    engine::RenderTexture::setRenderer(nullptr);
    gl_.close();
    engine::AutoreleasePool::shared().drain();
  }

  // Draws the sprite with its lower-left corner at the frame's origin,
  // copying its texels (blending off) onto a clear frame.
  std::vector<std::uint8_t> drawAlone(engine::Sprite* sprite) {
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(0, 0);
    // With blending off the sprite's texels replace the clear colour, alpha included, so the frame
    // can be compared with the expected values directly.
    sprite->setBlendFunc(engine::BlendFunc::disabled());
    gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 0});
    sprite->visit(gl_.renderer.get(), engine::AffineTransform::identity());
    auto pixels = gl_.renderer->readFramePixels();
    gl_.renderer->endFrame();
    return pixels;
  }
  // Texel (x, y) of the picture, rows from the top, as it lands in the frame.
  Rgba drawn(const std::vector<std::uint8_t>& frame, int x, int y) const {
    // The sprite stands on the bottom edge while rows count from the top, so its first row is
    // kHeight rows above the end: in a frame 16 high, row 0 of the picture is frame row 12.
    return pixelAt(frame, gl_.width, x, gl_.height - kHeight + y);
  }

  OffscreenRenderer gl_;
};

TEST_F(SpriteEffectsPixelTest, GraySpriteDrawsTheLuminanceOfEveryTexelWithItsAlpha) {
  const std::vector<Rgba> picture = generatedPicture(7);
  GraySprite* grey = GraySprite::createWithTexture(textureOf(picture));
  ASSERT_NE(grey, nullptr);
  grey->setColor({255, 0, 0});  // tint and fade are not used
  grey->setOpacity(60);
  auto frame = drawAlone(grey);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      expectNear(drawn(frame, x, y), greyOf(picture[y * kWidth + x]), kTolerance,
                 "texel " + std::to_string(x) + "," + std::to_string(y));
    }
  }
}

TEST_F(SpriteEffectsPixelTest, GraySpriteOfARectangleShowsOnlyThatPart) {
  const std::vector<Rgba> picture = generatedPicture(11);
  // The rectangle starts at column 2, row 1, counted from the top, so its first texel is index 1 *
  // 8 + 2 = 10 of the picture.
  GraySprite* grey = GraySprite::createWithTexture(textureOf(picture), engine::Rect(2, 1, 4, 2));
  ASSERT_NE(grey, nullptr);
  EXPECT_EQ(grey->getContentSize(), engine::Size(4, 2));
  auto frame = drawAlone(grey);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      Rgba expected = greyOf(picture[(y + 1) * kWidth + x + 2]);
      // drawn() assumes a picture of kHeight rows; this sprite is 2 high, so its top row is two
      // rows from the end of the frame.
      expectNear(pixelAt(frame, gl_.width, x, gl_.height - 2 + y), expected, kTolerance,
                 "texel " + std::to_string(x) + "," + std::to_string(y));
    }
  }
}

TEST_F(SpriteEffectsPixelTest, MaskedSpriteIsThePictureTimesTheMaskAlpha) {
  const std::vector<Rgba> picture = generatedPicture(3);
  std::vector<Rgba> mask;
  // The second picture gives just its alpha. The same value in all four channels is white in
  // premultiplied form.
  for (const Rgba& t : generatedPicture(5)) mask.push_back({t.a, t.a, t.a, t.a});  // white mask
  engine::Sprite* masked =
      MaskSprite::maskedSpriteWithSprite(engine::Sprite::createWithTexture(textureOf(picture)),
                                         engine::Sprite::createWithTexture(textureOf(mask)));
  ASSERT_NE(masked, nullptr);
  EXPECT_EQ(masked->getContentSize(), engine::Size(kWidth, kHeight));

  // The made texture itself, upright.
  const auto& texels = masked->getTexture()->getPixels();
  // Checking the texture before drawing it tells an error in making the mask from one in putting
  // the sprite on screen.
  for (int i = 0; i < kWidth * kHeight; ++i) {
    expectNear(pixelAt(texels, kWidth, i % kWidth, i / kWidth), maskedBy(picture[i], mask[i].a),
               kTolerance, "texel " + std::to_string(i));
  }
  // And the sprite over it on screen.
  auto frame = drawAlone(masked);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    expectNear(drawn(frame, i % kWidth, i / kWidth), maskedBy(picture[i], mask[i].a), kTolerance,
               "drawn texel " + std::to_string(i));
  }
}

TEST_F(SpriteEffectsPixelTest, MaskedSpriteTakesTheMasksSizeAndCentresTheStrip) {
  // A strip wider than the mask shows its middle through it.
  std::vector<Rgba> strip;
  // Red encodes the column, from 0 to 210 in steps of 30, so a result texel tells which column it
  // came from.
  for (int i = 0; i < kWidth * kHeight; ++i) strip.push_back({i % kWidth * 30, 0, 0, 255});
  std::vector<Rgba> opaque(4 * kHeight, Rgba{255, 255, 255, 255});
  auto* maskTexture = engine::Texture2D::createWithPixels(4, kHeight, bytesOf(opaque));
  engine::Sprite* masked =
      MaskSprite::maskedSpriteWithSprite(engine::Sprite::createWithTexture(textureOf(strip)),
                                         engine::Sprite::createWithTexture(maskTexture));
  ASSERT_NE(masked, nullptr);
  EXPECT_EQ(masked->getContentSize(), engine::Size(4, kHeight));
  const auto& texels = masked->getTexture()->getPixels();
  for (int x = 0; x < 4; ++x) {
    // The strip is 8 wide and the mask 4, so (8 - 4) / 2 = 2 columns are cut on each side: x = 0
    // shows column 2 with red 60, x = 3 shows column 5 with red 150.
    EXPECT_NEAR(pixelAt(texels, 4, x, 0).r, (x + 2) * 30, kTolerance) << x;
  }
  // Without a picture there is nothing to mask, and the result is null.
  EXPECT_EQ(MaskSprite::maskedSpriteWithSprite(nullptr, masked), nullptr);
}

}  // namespace
