// The scene's render texture drawing through the GLES2 renderer: the masked
// sprite made of widgets, as the interface kit makes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "tests/engine/render/PixelModel.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::testing_support;

namespace {

class RenderTextureOnGLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(gl_.open(16, 16));
    // RenderTexture reaches its renderer through this static setter, so it is set once open() has
    // built the renderer and before a test calls begin().
    RenderTexture::setRenderer(gl_.renderer.get());
  }
  void TearDown() override {
    // Clear the static pointer while the renderer still exists: close() destroys it, and the next
    // test would otherwise start with a dangling one.
    RenderTexture::setRenderer(nullptr);
    gl_.close();
    AutoreleasePool::shared().drain();
  }
  OffscreenRenderer gl_;
};

TEST_F(RenderTextureOnGLTest, MaskThenPictureGivesThePictureTimesTheMaskAlpha) {
  const std::vector<int> maskAlphas = {255, 128, 0, 64};
  const std::vector<Rgba> picture = {
      {200, 100, 50, 255}, {10, 240, 30, 255}, {100, 50, 0, 128}, {90, 90, 90, 255}};
  std::vector<std::uint8_t> maskBytes, pictureBytes;
  // Writing the alpha into all four channels gives premultiplied white, and drawing that with
  // (ONE, ZERO) leaves exactly the mask's alpha in the target.
  for (int a : maskAlphas)
    maskBytes.insert(maskBytes.end(),
                     {std::uint8_t(a), std::uint8_t(a), std::uint8_t(a), std::uint8_t(a)});
  for (const Rgba& p : picture) {
    pictureBytes.insert(pictureBytes.end(), {std::uint8_t(p.r), std::uint8_t(p.g),
                                             std::uint8_t(p.b), std::uint8_t(p.a)});
  }
  // Two by two, rows from the top.
  Sprite* mask = Sprite::createWithTexture(Texture2D::createWithPixels(2, 2, maskBytes));
  Sprite* picturePart = Sprite::createWithTexture(Texture2D::createWithPixels(2, 2, pictureBytes));
  RenderTexture* target = RenderTexture::create(2, 2);
  ASSERT_TRUE(mask && picturePart && target);
  mask->setPosition(1, 1);
  picturePart->setPosition(1, 1);
  mask->setBlendFunc({BlendFunc::kOne, BlendFunc::kZero});
  picturePart->setBlendFunc({BlendFunc::kDstAlpha, BlendFunc::kZero});

  // The mask must come first, since the picture is multiplied by the alpha already in the target.
  // Texel 1 is {10, 240, 30, 255} under mask alpha 128 and becomes about {5, 120, 15, 128}; texel
  // 2 has mask alpha 0 and vanishes. In the other order the mask's (ONE, ZERO) would overwrite the
  // picture.
  target->begin();
  target->visitNode(mask);
  target->visitNode(picturePart);
  target->end();

  const auto& pixels = target->getTexture()->getPixels();
  for (int i = 0; i < 4; ++i) {
    expectNear(pixelAt(pixels, 2, i % 2, i / 2), maskedBy(picture[i], maskAlphas[i]), 2,
               "texel " + std::to_string(i));
  }
}

}  // namespace
