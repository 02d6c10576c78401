/*
 * Exercises the renderer that counts instead of drawing: frames, draw calls and quads, the depth
 * of the clip and target stacks, and saving a target to a PNG that Image can read back.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

TEST(NullRendererTest, CountsWhatAFrameWouldDraw) {
  NullRenderer renderer;
  Quad quads[3];
  renderer.beginFrame({854, 480}, {});
  // Three quads here and one under the clip make 4 quads in 2 draw calls; the call with zero quads
  // adds to neither.
  renderer.drawQuads(nullptr, {}, Shader::kTextureColor, quads, 3);
  renderer.drawQuads(nullptr, {}, Shader::kGrey, quads, 0);  // nothing to count
  renderer.pushClip(Rect(0, 0, 10, 10));
  renderer.drawQuads(nullptr, {}, Shader::kGrey, quads, 1);
  EXPECT_EQ(renderer.getClipDepth(), 1u);
  renderer.popClip();
  renderer.endFrame();
  EXPECT_EQ(renderer.getCounts().frames, 1u);
  EXPECT_EQ(renderer.getCounts().drawCalls, 2u);
  EXPECT_EQ(renderer.getCounts().quads, 4u);
  EXPECT_EQ(renderer.getFrameQuads(), 4u);
  EXPECT_EQ(renderer.getClipDepth(), 0u);
  EXPECT_EQ(renderer.getDesignSize(), Size(854, 480));
}

TEST(NullRendererTest, UnbalancedPopsAreIgnored) {
  NullRenderer renderer;
  // Nothing was pushed or begun, so both depths must stay at 0 and not wrap below it.
  renderer.popClip();
  renderer.endTarget();
  EXPECT_EQ(renderer.getClipDepth(), 0u);
  EXPECT_EQ(renderer.getTargetDepth(), 0u);
}

TEST(NullRendererTest, SavesATargetAsItsPixels) {
  NullRenderer renderer;
  // Width and height differ so that swapping them would show in the saved file.
  Texture2D* target = Texture2D::createEmpty(3, 2);
  renderer.beginTarget(target, {}, true);
  renderer.endTarget();
  std::string path = ::testing::TempDir() + "null_target_" + std::to_string(getpid()) + ".png";
  ASSERT_TRUE(renderer.saveTarget(target, path));
  Image image;
  ASSERT_TRUE(image.initWithFile(path));
  EXPECT_EQ(image.getWidth(), 3);
  EXPECT_EQ(image.getHeight(), 2);
  EXPECT_FALSE(renderer.saveTarget(nullptr, path));
  std::remove(path.c_str());
  // Drained last, after the final use of the target.
  AutoreleasePool::shared().drain();
}

}  // namespace
