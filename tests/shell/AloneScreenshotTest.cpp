// The screenshot tool run on the single-player table: a hand in play is
// drawn at the game's design size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"

namespace {

struct AloneShot {
  const char* scene;
  int frames;
};

class AloneScreenshotTest : public ::testing::TestWithParam<AloneShot> {};

TEST_P(AloneScreenshotTest, TheTableIsDrawn) {
  const AloneShot shot = GetParam();
  std::string name = std::string(shot.scene) + "_" + std::to_string(getpid()) + ".png";
  std::string command = std::string(MAHJONG_BINARY_DIR) + "/tools/screenshot --scene " +
                        shot.scene + " --size 854x480 --out " + ::testing::TempDir() +
                        " --do 'step " + std::to_string(shot.frames) + "; shot " + name +
                        "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string path = ::testing::TempDir() + "/" + name;
  engine::Image image;
  ASSERT_TRUE(image.initWithFile(path));
  EXPECT_EQ(image.getWidth(), 854);
  EXPECT_EQ(image.getHeight(), 480);
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(SinglePlayerTable, AloneScreenshotTest,
                         // Ten seconds in: the deal is over and the hand runs
                         // (the result screen, two minutes in, is the script's).
                         ::testing::Values(AloneShot{"alone-hand", 600}), [](const auto& info) {
                           std::string name = info.param.scene;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
