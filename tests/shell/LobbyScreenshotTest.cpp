// The lobby's pictures: tools/screenshot/lobby.sh draws the lobby as it
// opens, with its column out and folded, and with each daily popup, into
// the build's screenshots/lobby folder, and the opening picture beside the
// look it was drawn after (lobby-vs-look.png) when the look is at hand.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/Image.h"

namespace {

TEST(LobbyScreenshots, EveryPictureIsDrawnAtTheDesignSize) {
  const std::string out = std::string(MAHJONG_BINARY_DIR) + "/screenshots/lobby";
  const std::string command = "sh " + std::string(MAHJONG_SOURCE_DIR) +
                              "/tools/screenshot/lobby.sh " + MAHJONG_BINARY_DIR + " " + out +
                              " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const char* name : {"lobby", "lobby-column", "lobby-column-folded", "lobby-sign-in",
                           "lobby-tasks", "lobby-offer"}) {
    engine::Image image;
    ASSERT_TRUE(image.initWithFile(out + "/" + name + ".png")) << name;
    EXPECT_EQ(image.getWidth(), 854) << name;
    EXPECT_EQ(image.getHeight(), 480) << name;
  }
  if (std::filesystem::exists(out + "/lobby-vs-look.png")) {
    engine::Image sideBySide;
    ASSERT_TRUE(sideBySide.initWithFile(out + "/lobby-vs-look.png"));
    EXPECT_EQ(sideBySide.getWidth(), 854 * 2 + 10);
  }
}

}  // namespace
