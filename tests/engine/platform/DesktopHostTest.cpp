/*
 * Checks how the desktop host reads its command line and runs the main loop. Parsing fills the
 * options and passes on what it does not know; a host then opens a view from such options,
 * attaches it to the Director, runs for the given number of frames and detaches it on close.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/platform/DesktopHost.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

using Arguments = std::vector<std::string>;

TEST(DesktopHostTest, ArgumentsSetTheOptions) {
  DesktopHost::Options options;
  Arguments rest;
  std::string error;
  // "--scene" is not one of the host's options, so it and its value come out in rest, in their
  // order, for the caller to read.
  ASSERT_TRUE(DesktopHost::parseArguments(
      {"--size", "1280x720", "--offscreen", "--frames", "5", "--mute", "--scene", "x"}, options,
      rest, error));
  EXPECT_EQ(options.width, 1280);
  EXPECT_EQ(options.height, 720);
  EXPECT_TRUE(options.offscreen);
  EXPECT_EQ(options.frames, 5);
  EXPECT_TRUE(options.mute);
  EXPECT_EQ(rest, (Arguments{"--scene", "x"}));
}

TEST(DesktopHostTest, DefaultsAreAPhoneInLandscape) {
  DesktopHost::Options options;
  EXPECT_EQ(options.width, 854);
  EXPECT_EQ(options.height, 480);
}

// Covers a missing value, a size with one or three parts, a zero, negative or oversized side, and
// a frame count that is zero or no number. Each must also leave a message.
TEST(DesktopHostTest, MalformedOptionsAreRefused) {
  for (const Arguments& arguments :
       {Arguments{"--size"}, Arguments{"--size", "854"}, Arguments{"--size", "0x480"},
        Arguments{"--size", "-5x480"}, Arguments{"--size", "854x480x2"},
        Arguments{"--size", "99999x480"}, Arguments{"--frames", "0"}, Arguments{"--frames", "ten"},
        Arguments{"--frames"}}) {
    DesktopHost::Options options;
    Arguments rest;
    std::string error;
    EXPECT_FALSE(DesktopHost::parseArguments(arguments, options, rest, error)) << arguments[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(DesktopHostTest, RunsTheLoopUntilItsFramesAreDone) {
  DesktopHost host;
  DesktopHost::Options options;
  options.width = 320;
  options.height = 180;
  options.offscreen = true;
  options.mute = true;
  // Makes run() return by itself after three frames, with 0 for success.
  options.frames = 3;
  ASSERT_TRUE(host.open(options));
  EXPECT_EQ(Director::getInstance()->getOpenGLView(), host.getView());
  Director::getInstance()->runWithScene(Scene::create());
  EXPECT_EQ(host.run(), 0);
  EXPECT_EQ(Director::getInstance()->getTotalFrames(), 3u);
  // Every frame drawn is shown, the last one too.
  EXPECT_EQ(host.getView()->getRenderer()->getFrameCount(), 3u);
  EXPECT_EQ(host.getView()->getPresentedFrames(), 3u);
  // Detaches the view from the Director, which is destroyed only afterwards.
  host.close();
  EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
  Director::destroyInstance();
}

TEST(DesktopHostTest, ARunWithoutAViewFails) {
  DesktopHost host;
  // A host that was not opened reports failure through its exit code, 1, and does not enter the
  // loop.
  EXPECT_EQ(host.run(), 1);
}

}  // namespace
