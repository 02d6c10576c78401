/*
 * Checks drawing nodes into a RenderTexture and saving one to a file. The recording renderer
 * stands in for a real one and keeps the targets, clear flags and draw calls, which the test reads
 * after end().
 */
#include "engine/render/Image.h"
#include "engine/scene/RenderTexture.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

class TargetRecorder : public widget_testing::RecordingRenderer {
 public:
  // Passes the call on to the base, which is later asked for its target depth, and notes the
  // target and clear flag on top.
  void beginTarget(Texture2D* target, Color4F clear, bool clearFirst) override {
    RecordingRenderer::beginTarget(target, clear, clearFirst);
    began.push_back(target);
    cleared.push_back(clearFirst);
  }
  std::vector<Texture2D*> began;
  std::vector<bool> cleared;
};

class RenderTextureTest : public widget_testing::WidgetFixture {
 protected:
  void TearDown() override {
    // The renderer is shared by all render textures and points to a local of the test body, so it
    // must be reset before another test runs.
    RenderTexture::setRenderer(nullptr);
    WidgetFixture::TearDown();
  }
};

TEST_F(RenderTextureTest, DrawsNodesIntoItsTextureInTextureSpace) {
  TargetRecorder renderer;
  RenderTexture::setRenderer(&renderer);
  RenderTexture* target = RenderTexture::create(64, 32);
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->getContentSize(), (Size{64, 32}));
  EXPECT_EQ(target->getSprite()->getTexture(), target->getTexture());

  Sprite* mask = Sprite::create(writePicture("mask.png", 64, 32));
  // Centred in a target of its own size, the mask has to cover it exactly, from x 0 at the left to
  // y 32 at the top.
  mask->setPosition(32, 16);
  mask->setBlendFunc(BlendFunc::disabled());
  target->beginWithClear(0, 0, 0, 0);
  target->visitNode(mask);
  target->end();
  // Asserted rather than expected, because the next line reads the first element.
  ASSERT_EQ(renderer.began, (std::vector<Texture2D*>{target->getTexture()}));
  EXPECT_TRUE(renderer.cleared[0]);
  EXPECT_EQ(renderer.getTargetDepth(), 0u);
  ASSERT_EQ(renderer.calls.size(), 1u);
  EXPECT_EQ(renderer.calls[0].blend, BlendFunc::disabled());
  EXPECT_FLOAT_EQ(renderer.calls[0].quads[0].bl.x, 0);
  EXPECT_FLOAT_EQ(renderer.calls[0].quads[0].tr.y, 32);

  // Outside begin/end nothing is drawn into it.
  target->visitNode(mask);
  EXPECT_EQ(renderer.calls.size(), 1u);
}

TEST_F(RenderTextureTest, HeadlessSaveWritesThePixelsAsPng) {
  RenderTexture* target = RenderTexture::create(8, 4);
  // No renderer is set in this test; begin and end must still leave something that can be saved at
  // 8 x 4.
  target->begin();
  target->end();
  ASSERT_TRUE(target->saveToFile(path("shot.png")));
  EXPECT_EQ(Image::readSize(path("shot.png")), (PixelSize{8, 4}));
  EXPECT_EQ(RenderTexture::create(0, 4), nullptr);
}

}  // namespace
}  // namespace engine
