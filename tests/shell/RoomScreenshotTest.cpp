// The screenshot tool run on every scene of the room lists and the online table: each is built
// and drawn at the game's design size without a failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"

namespace {

class RoomScreenshotTest : public ::testing::TestWithParam<const char*> {};

TEST_P(RoomScreenshotTest, TheSceneIsDrawn) {
  std::string name = std::string(GetParam()) + "_" + std::to_string(getpid()) + ".png";
  std::string command = std::string(MAHJONG_BINARY_DIR) + "/tools/screenshot --scene " +
                        GetParam() + " --size 854x480 --out " + ::testing::TempDir() +
                        " --do 'step 60; shot " + name + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string path = ::testing::TempDir() + "/" + name;
  engine::Image image;
  ASSERT_TRUE(image.initWithFile(path));
  EXPECT_EQ(image.getWidth(), 854);
  EXPECT_EQ(image.getHeight(), 480);
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(RoomScreens, RoomScreenshotTest,
                         ::testing::Values("room-online", "room-alone", "seat-online",
                                           "seat-online-hand"),
                         [](const auto& info) {
                           std::string name = info.param;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
