/*
 * Draws quads with the GLES2 renderer on a 32 x 16 offscreen surface and checks the pixels read
 * back and the frame statistics. A test opens a frame, draws, reads the pixels while the frame is
 * still open, and ends it; statistics are read after the end. Design points count from the bottom
 * left and frame rows from the top, so most checks go through a helper that flips y. Textures made
 * along the way belong to the autorelease pool, which the fixture drains.
 */
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace engine::testing_support;

namespace {

Texture2D* solidTexture(int width, int height, Rgba colour) {
  std::vector<std::uint8_t> bytes;
  // Four bytes per pixel in the order r, g, b, a, so the vector ends up width * height * 4 long.
  for (int i = 0; i < width * height; ++i) {
    bytes.insert(bytes.end(), {std::uint8_t(colour.r), std::uint8_t(colour.g),
                               std::uint8_t(colour.b), std::uint8_t(colour.a)});
  }
  return Texture2D::createWithPixels(width, height, bytes);
}

// Compares channel by channel, so a failure names the channel that is off.
void expectColour(const Rgba& actual, const Rgba& expected) {
  EXPECT_EQ(actual.r, expected.r);
  EXPECT_EQ(actual.g, expected.g);
  EXPECT_EQ(actual.b, expected.b);
  EXPECT_EQ(actual.a, expected.a);
}

class GLES2RendererTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(gl_.open(32, 16)); }
  void TearDown() override {
    gl_.close();
    AutoreleasePool::shared().drain();
  }

  // Hands over one quad per call; putting quads together into fewer draw calls is left to the
  // renderer. The default colour leaves a texture's own colours as they are.
  void draw(Texture2D* texture, const Rect& rect, Color4B colour = {},
            BlendFunc blend = BlendFunc::premultiplied(), Shader shader = Shader::kTextureColor) {
    Quad quad = makeQuad(rect, colour);
    gl_.renderer->drawQuads(texture, blend, shader, &quad, 1);
  }

  // (x, y) from the bottom-left, as design points are.
  Rgba pixel(const std::vector<std::uint8_t>& frame, int x, int y) const {
    // With 16 rows, y = 0 is read from row 15 and y = 15 from row 0.
    return pixelAt(frame, gl_.width, x, gl_.height - 1 - y);
  }

  OffscreenRenderer gl_;
};

const Rgba kRed{255, 0, 0, 255};
const Rgba kBlue{0, 0, 255, 255};
const Rgba kBlack{0, 0, 0, 255};

TEST_F(GLES2RendererTest, QuadsSharingTextureBlendAndShaderMakeOneDrawCall) {
  Texture2D* red = solidTexture(2, 2, kRed);
  Texture2D* blue = solidTexture(2, 2, kBlue);
  // The three lists run in parallel: entry i of each describes quad i.
  struct Case {
    const char* name;
    std::vector<Texture2D*> textures;
    std::vector<BlendFunc> blends;
    std::vector<Shader> shaders;
    std::size_t drawCalls;
  };
  const BlendFunc pre = BlendFunc::premultiplied();
  const BlendFunc add = BlendFunc::additive();
  const Shader tc = Shader::kTextureColor;
  // Quads keep their order, so only neighbours can share a call. Alternating textures take four
  // calls although there are just two textures, and pre, add, add, pre falls into three runs.
  const std::vector<Case> cases = {
      {"same everything", {red, red, red, red}, {pre, pre, pre, pre}, {tc, tc, tc, tc}, 1},
      {"alternating textures", {red, blue, red, blue}, {pre, pre, pre, pre}, {tc, tc, tc, tc}, 4},
      {"two runs", {red, red, blue, blue}, {pre, pre, pre, pre}, {tc, tc, tc, tc}, 2},
      {"blend change", {red, red, red, red}, {pre, add, add, pre}, {tc, tc, tc, tc}, 3},
      {"shader change", {red, red, red, red}, {pre, pre, pre, pre}, {tc, Shader::kGrey, tc, tc}, 3},
      {"colour only",
       {nullptr, nullptr, nullptr, nullptr},
       {pre, pre, pre, pre},
       {tc, tc, tc, tc},
       1},
  };
  for (const Case& c : cases) {
    gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
    for (std::size_t i = 0; i < c.textures.size(); ++i) {
      draw(c.textures[i], Rect(float(i), 0, 1, 1), {}, c.blends[i], c.shaders[i]);
    }
    gl_.renderer->endFrame();
    // A new draw call must not lose quads: the quad count stays four however the batches fall.
    EXPECT_EQ(gl_.renderer->getLastFrameStats().drawCalls, c.drawCalls) << c.name;
    EXPECT_EQ(gl_.renderer->getLastFrameStats().quads, c.textures.size()) << c.name;
  }
}

TEST_F(GLES2RendererTest, NullTextureDrawsTheVertexColour) {
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(nullptr, Rect(0, 0, 4, 4), Color4B{0, 255, 0, 255});
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  expectColour(pixel(frame, 1, 1), {0, 255, 0, 255});
  // x = 5 lies outside the quad, which covers 0 to 4, and shows the clear colour.
  expectColour(pixel(frame, 5, 1), kBlack);
}

TEST_F(GLES2RendererTest, FrameRowsRunFromTheTop) {
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(nullptr, Rect(0, float(gl_.height - 1), 1, 1), Color4B{255, 0, 0, 255});
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  // Reads row 0 of the raw frame without the flipping helper, because the helper itself relies on
  // the order checked here. The quad at y = 15 is the topmost row.
  expectColour(pixelAt(frame, gl_.width, 0, 0), kRed);
}

TEST_F(GLES2RendererTest, ClipsCutDrawingAndNestedClipsIntersect) {
  Texture2D* red = solidTexture(1, 1, kRed);
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  gl_.renderer->pushClip(Rect(4, 4, 8, 8));
  gl_.renderer->pushClip(Rect(8, 0, 16, 16));  // leaves x 8..12, y 4..12
  draw(red, Rect(0, 0, 32, 16));
  gl_.renderer->popClip();
  gl_.renderer->popClip();
  draw(red, Rect(30, 0, 2, 2));  // unclipped again
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  // The clip includes its lower edges and leaves out its upper ones: 8 and 11 are inside in x, 7
  // and 12 outside; in y the rows 4 to 11 are drawn, 3 and 12 are not.
  expectColour(pixel(frame, 8, 4), kRed);
  expectColour(pixel(frame, 11, 11), kRed);
  expectColour(pixel(frame, 7, 8), kBlack);
  expectColour(pixel(frame, 12, 8), kBlack);
  expectColour(pixel(frame, 10, 3), kBlack);
  expectColour(pixel(frame, 10, 12), kBlack);
  expectColour(pixel(frame, 31, 0), kRed);
}

TEST_F(GLES2RendererTest, DesignPointsScaleOntoTheViewport) {
  // A 16 x 8 design on the 32 x 16 surface, then on its right half only.
  struct Case {
    bool halfViewport;
    int pixelX;  // where design x = 1 lands
    int pointSize;
  };
  for (Case c : {Case{false, 2, 2}, Case{true, 17, 1}}) {
    // The viewport is not set back, so the case on the whole surface has to come first.
    if (c.halfViewport) gl_.renderer->setViewport(16, 0, 16, 8);
    gl_.renderer->beginFrame({16, 8}, {0, 0, 0, 1});
    // The clip leaves a single design point of a quad that fills the design, so the pixels around
    // that point show whether the clip was scaled and shifted along with the drawing.
    gl_.renderer->pushClip(Rect(1, 1, 1, 1));
    draw(nullptr, Rect(0, 0, 16, 8), Color4B{255, 0, 0, 255});
    gl_.renderer->popClip();
    auto frame = gl_.renderer->readFramePixels();
    gl_.renderer->endFrame();
    int first = c.pixelX, last = c.pixelX + c.pointSize - 1;
    // In y the point covers the rows from pointSize to 2 * pointSize - 1: rows 2 and 3 on the
    // whole surface, row 1 alone on the half.
    expectColour(pixel(frame, first, c.pointSize), kRed);
    expectColour(pixel(frame, last, c.pointSize * 2 - 1), kRed);
    expectColour(pixel(frame, first - 1, c.pointSize), kBlack);
    expectColour(pixel(frame, last + 1, c.pointSize), kBlack);
    expectColour(pixel(frame, first, c.pointSize - 1), kBlack);
  }
}

TEST_F(GLES2RendererTest, ClipInsideATargetCountsFromItsBottom) {
  Texture2D* target = Texture2D::createEmpty(4, 4);
  gl_.renderer->beginTarget(target, {0, 0, 0, 0}, true);
  gl_.renderer->pushClip(Rect(0, 0, 4, 1));  // the bottom row only
  // Without blending the colour is written as it is over the transparent target.
  draw(nullptr, Rect(0, 0, 4, 4), Color4B{255, 0, 0, 255}, BlendFunc::disabled());
  gl_.renderer->popClip();
  gl_.renderer->endTarget();
  const auto& pixels = target->getPixels();
  // A target's pixels run from the top like a frame's, so the bottom one of four rows is row 3.
  expectColour(pixelAt(pixels, 4, 0, 3), kRed);          // bottom row
  expectColour(pixelAt(pixels, 4, 0, 2), {0, 0, 0, 0});  // above it
}

TEST_F(GLES2RendererTest, NewPixelsOfATextureAreUploadedAgain) {
  Texture2D* texture = solidTexture(1, 1, kRed);
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(texture, Rect(0, 0, 1, 1));
  // Changes the texture in the middle of a frame. The quad already handed over must still show the
  // old red, so it has to be drawn before the new pixels go up; that makes two uploads for one
  // texture.
  ASSERT_TRUE(texture->updatePixels({0, 0, 255, 255}));
  draw(texture, Rect(1, 0, 1, 1));
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  expectColour(pixel(frame, 0, 0), kRed);  // drawn before the change
  expectColour(pixel(frame, 1, 0), kBlue);
  EXPECT_EQ(gl_.renderer->getLastFrameStats().textureUploads, 2u);

  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(texture, Rect(0, 0, 1, 1));
  gl_.renderer->endFrame();
  // Unchanged pixels are not sent again in a later frame.
  EXPECT_EQ(gl_.renderer->getLastFrameStats().textureUploads, 0u);
}

TEST_F(GLES2RendererTest, TexturesNobodyHoldsAreDroppedAtTheEndOfAFrame) {
  Texture2D* kept = solidTexture(1, 1, kRed);
  // Gives this texture a holder besides the pool; the blue one below has none.
  kept->retain();
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(kept, Rect(0, 0, 1, 1));
  draw(solidTexture(1, 1, kBlue), Rect(1, 0, 1, 1));
  gl_.renderer->endFrame();
  // Both are still cached because the pool has not been drained and keeps the blue one alive.
  EXPECT_EQ(gl_.renderer->getCachedTextureCount(), 2u);
  AutoreleasePool::shared().drain();
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  // A frame without any drawing is enough to drop the cached copy of a texture that is gone.
  gl_.renderer->endFrame();
  EXPECT_EQ(gl_.renderer->getCachedTextureCount(), 1u);
  kept->release();
}

TEST_F(GLES2RendererTest, ResourcesComeBackAfterTheContextIsRecreated) {
  Texture2D* texture = solidTexture(1, 1, kRed);
  Texture2D* target = Texture2D::createEmpty(2, 2);
  // Clears the target to blue and draws nothing into it, so the blue expected later can only come
  // from pixels kept outside the lost context.
  gl_.renderer->beginTarget(target, {0, 0, 1, 1}, true);
  gl_.renderer->endTarget();

  ASSERT_TRUE(gl_.surface->recreateContext());
  // Must follow the new context, since everything GL held went with the old one. The shaders, the
  // textures and the white texel for null textures are all used again below.
  gl_.renderer->reloadResources();

  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(texture, Rect(0, 0, 1, 1));
  draw(target, Rect(2, 0, 2, 2), {}, BlendFunc::disabled());
  draw(nullptr, Rect(5, 0, 1, 1), Color4B{0, 255, 0, 255}, BlendFunc::disabled(), Shader::kGrey);
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  expectColour(pixel(frame, 0, 0), kRed);
  expectColour(pixel(frame, 3, 1), kBlue);                 // the target's pixels survived
  expectColour(pixel(frame, 5, 0), {255, 255, 255, 255});  // white texel, tint ignored
}

TEST_F(GLES2RendererTest, APictureFileKeepsNoDecodedCopyOnceUploaded) {
  std::string path = ::testing::TempDir() + "gles2-picture-" + std::to_string(::getpid()) + ".png";
  // Two opaque red pixels, for an image 2 wide and 1 high.
  const std::vector<std::uint8_t> red = {255, 0, 0, 255, 255, 0, 0, 255};
  ASSERT_TRUE(Image::savePng(path, 2, 1, red, true));
  Texture2D* picture = Texture2D::createWithImageFile(path);
  Texture2D* changed = Texture2D::createWithImageFile(path);
  ASSERT_TRUE(picture && changed);
  // From here on the file no longer has this texture's pixels, so its decoded copy must survive
  // the upload.
  ASSERT_TRUE(changed->updatePixels({0, 0, 255, 255, 0, 0, 255, 255}));

  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(picture, Rect(0, 0, 2, 1));
  draw(changed, Rect(2, 0, 2, 1));
  gl_.renderer->endFrame();
  EXPECT_FALSE(picture->hasDecodedPixels());
  EXPECT_TRUE(changed->hasDecodedPixels());  // only copy of its pixels
  EXPECT_EQ(picture->getPixels(), red);      // decoded again on demand

  // A lost context uploads the file's pixels again.
  picture->releaseDecodedPixels();
  ASSERT_TRUE(gl_.surface->recreateContext());
  gl_.renderer->reloadResources();
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(picture, Rect(0, 0, 2, 1));
  draw(changed, Rect(2, 0, 2, 1));
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  expectColour(pixel(frame, 1, 0), kRed);
  expectColour(pixel(frame, 3, 0), kBlue);
  // Both textures went up again, one from its file and one from its decoded copy.
  EXPECT_EQ(gl_.renderer->getLastFrameStats().textureUploads, 2u);
  // The file may go only now, as the second frame still had to read it.
  std::remove(path.c_str());
}

TEST_F(GLES2RendererTest, APictureLargerThanGLCanHoldDrawsNothing) {
  GLint largest = 0;
  // Needs a current context, which the fixture has opened.
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
  // One pixel too wide but a single row high, so it takes little memory: with a limit of 16384 it
  // is 16385 * 4 = 65540 bytes. Creating it succeeds, as the limit matters only to GL.
  Texture2D* huge = solidTexture(largest + 1, 1, kRed);
  ASSERT_NE(huge, nullptr);
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  draw(huge, Rect(0, 0, 4, 4));
  // Shows that the rest of the frame is still drawn after the refused texture.
  draw(nullptr, Rect(4, 0, 1, 1), Color4B{0, 0, 255, 255});
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  expectColour(pixel(frame, 1, 1), kBlack);
  expectColour(pixel(frame, 4, 0), kBlue);
  EXPECT_EQ(gl_.renderer->getLastFrameStats().textureUploads, 0u);
}

TEST_F(GLES2RendererTest, MisuseIsWarnedAndHarmless) {
  Quad quad = makeQuad(Rect(0, 0, 1, 1));
  gl_.renderer->drawQuads(nullptr, {}, Shader::kTextureColor, &quad, 1);  // no frame
  // These calls have no opening counterpart, and the renderer must still be fit for a proper frame
  // afterwards.
  gl_.renderer->popClip();
  gl_.renderer->endTarget();
  gl_.renderer->endFrame();
  gl_.renderer->beginFrame(gl_.designSize(), {0, 0, 0, 1});
  // Without a texture no target is opened, so the endTarget below is one too many, and the frame
  // must survive both.
  gl_.renderer->beginTarget(nullptr, {}, true);
  gl_.renderer->drawQuads(nullptr, {}, Shader::kTextureColor, &quad, 1);
  gl_.renderer->endTarget();
  // Unknown blend factors fall back to premultiplied blending.
  draw(nullptr, Rect(0, 0, 1, 1), Color4B{255, 0, 0, 255}, BlendFunc{0x1234, 0x5678});
  // With a target still open, reading must nevertheless return the frame's own pixels with the red
  // quad, and endFrame has to cope with the missing endTarget.
  gl_.renderer->beginTarget(Texture2D::createEmpty(1, 1), {}, true);  // left open
  auto frame = gl_.renderer->readFramePixels();
  gl_.renderer->endFrame();
  expectColour(pixel(frame, 0, 0), kRed);
  EXPECT_FALSE(gl_.renderer->saveTarget(nullptr, ::testing::TempDir() + "none.png"));
}

}  // namespace
