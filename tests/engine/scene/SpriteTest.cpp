#include "engine/base/AutoreleasePool.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "tests/engine/scene/WidgetFixture.h"

namespace engine {
namespace {

using widget_testing::RecordingRenderer;

class SpriteTest : public widget_testing::WidgetFixture {
 protected:
  void loadPack() {
    writePicture("pack.png", 200, 100);
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
        writeSheet("pack.plist", "pack.png", {"a.png 0 0 120 48", "b.png 120 0 80 100"})));
  }
};

TEST_F(SpriteTest, SheetFramesCarryTheirRectanglesWithoutDecoding) {
  loadPack();
  SpriteFrame* b = SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getRect(), Rect(120, 0, 80, 100));
  EXPECT_FALSE(b->getTexture()->hasDecodedPixels());
  Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), (Size{120, 48}));
  EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

TEST_F(SpriteTest, MissingFramesFilesAndTexturesGiveNull) {
  loadPack();
  EXPECT_EQ(Sprite::createWithSpriteFrameName("nothing.png"), nullptr);
  EXPECT_EQ(Sprite::create(path("nothing.png")), nullptr);
  EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
  EXPECT_EQ(Scale9Sprite::createWithSpriteFrameName("nothing.png", {1, 1, 1, 1}), nullptr);
  Texture2D* texture = TextureCache::getInstance()->addImage(path("pack.png"));
  EXPECT_EQ(Sprite::createWithTexture(texture, Rect(150, 0, 100, 10)), nullptr);
}

TEST_F(SpriteTest, BadSheetsLoadWhatIsSoundAndRefuseTheRest) {
  writePicture("pack.png", 200, 100);
  // One frame leaves the texture, one lacks its height: both skipped.
  EXPECT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(writeSheet(
      "odd.plist", "pack.png", {"ok.png 0 0 10 10", "out.png 190 0 20 10", "neg.png 0 0 -5 4"})));
  EXPECT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("ok.png"));
  EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("out.png"));
  EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("neg.png"));

  EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
      writeSheet("climb.plist", "../pack.png", {"c.png 0 0 1 1"})));
  EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
      writeSheet("gone.plist", "gone.png", {"d.png 0 0 1 1"})));
  writeText("broken.plist", "<plist><dict><key>frames");
  EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(path("broken.plist")));
  EXPECT_EQ(SpriteFrameCache::getInstance()->getFrameCount(), 1u);
}

TEST_F(SpriteTest, RemovingASheetKeepsFramesAnotherSheetRedefined) {
  loadPack();
  writePicture("other.png", 50, 50);
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
      writeSheet("other.plist", "other.png", {"b.png 0 0 50 50"})));
  SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(path("pack.plist"));
  EXPECT_FALSE(SpriteFrameCache::getInstance()->hasSpriteFrame("a.png"));
  ASSERT_TRUE(SpriteFrameCache::getInstance()->hasSpriteFrame("b.png"));
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("b.png")->getRect().size,
            (Size{50, 50}));
}

TEST_F(SpriteTest, TextureCacheDropsOnlyUnusedTextures) {
  TextureCache* cache = TextureCache::getInstance();
  Texture2D* kept = cache->addImage(writePicture("kept.png", 4, 4));
  cache->addImage(writePicture("loose.png", 4, 4));
  EXPECT_EQ(cache->addImage(path("kept.png")), kept);
  Sprite* holder = Sprite::createWithTexture(kept);
  holder->retain();
  AutoreleasePool::shared().drain();
  EXPECT_EQ(cache->removeUnusedTextures(), 1u);
  EXPECT_EQ(cache->getTextureForKey(path("kept.png")), kept);
  EXPECT_EQ(cache->getTextureForKey(path("loose.png")), nullptr);
  holder->release();
  cache->removeTextureForKey(path("kept.png"));
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

TEST_F(SpriteTest, DrawsOneQuadInWorldSpaceWithItsShaderAndBlend) {
  loadPack();
  Sprite* sprite = Sprite::createWithSpriteFrameName("a.png");
  sprite->setPosition(100, 100);
  sprite->setOpacity(128);
  sprite->setBlendFunc(BlendFunc::additive());
  RecordingRenderer renderer;
  sprite->visit(&renderer, AffineTransform::identity());
  ASSERT_EQ(renderer.calls.size(), 1u);
  const auto& call = renderer.calls[0];
  EXPECT_EQ(call.shader, Shader::kTextureColor);
  EXPECT_EQ(call.blend, BlendFunc::additive());
  const Quad& quad = call.quads[0];
  EXPECT_FLOAT_EQ(quad.bl.x, 40);
  EXPECT_FLOAT_EQ(quad.bl.y, 76);
  EXPECT_FLOAT_EQ(quad.tr.u, 120.0f / 200);
  EXPECT_FLOAT_EQ(quad.bl.v, 48.0f / 100);
  EXPECT_EQ(quad.bl.color, (Color4B{128, 128, 128, 128}));

  sprite->setGrey(true);
  renderer.calls.clear();
  sprite->visit(&renderer, AffineTransform::identity());
  EXPECT_EQ(renderer.calls[0].shader, Shader::kGrey);
}

TEST_F(SpriteTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  writePicture("box.png", 100, 60);
  ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
      writeSheet("box.plist", "box.png", {"box.png 0 0 100 60"})));
  Scale9Sprite* box = Scale9Sprite::createWithSpriteFrameName("box.png", {20, 10, 60, 40});
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getContentSize(), (Size{100, 60}));
  box->setPreferredSize({300, 100});
  auto slices = box->slices();
  ASSERT_EQ(slices.size(), 9u);
  EXPECT_EQ(slices[0].local, Rect(0, 90, 20, 10));  // top-left corner
  EXPECT_EQ(slices[0].pixels, Rect(0, 0, 20, 10));
  EXPECT_EQ(slices[4].local, Rect(20, 10, 260, 80));  // centre
  EXPECT_EQ(slices[8].local, Rect(280, 0, 20, 10));   // bottom-right corner
  EXPECT_EQ(slices[8].pixels, Rect(80, 50, 20, 10));
}

TEST_F(SpriteTest, NineSliceBelowItsCapsShrinksTheCaps) {
  writePicture("box.png", 100, 60);
  Scale9Sprite* box = Scale9Sprite::create(path("box.png"), {60, 0, 1, 1});
  ASSERT_NE(box, nullptr);
  box->setPreferredSize({50, 30});
  float width = 0, height = 0;
  for (const auto& slice : box->slices()) {
    width = std::max(width, slice.local.getMaxX());
    height = std::max(height, slice.local.getMaxY());
    EXPECT_GE(slice.local.getMinX(), 0);
  }
  EXPECT_FLOAT_EQ(width, 50);
  EXPECT_FLOAT_EQ(height, 30);
}

TEST_F(SpriteTest, EmptyNineSliceIsASizedNodeThatDrawsNothing) {
  Scale9Sprite* blocker = Scale9Sprite::create();
  ASSERT_NE(blocker, nullptr);
  blocker->setPreferredSize({480, 320});
  RecordingRenderer renderer;
  blocker->visit(&renderer, AffineTransform::identity());
  EXPECT_TRUE(renderer.calls.empty());
  EXPECT_EQ(blocker->getContentSize(), (Size{480, 320}));
}

}  // namespace
}  // namespace engine
