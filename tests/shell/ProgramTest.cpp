// The mahjong program as a user starts it, offscreen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

namespace {

int runProgram(const std::string& arguments) {
  // The launch screen logs in: the program's account keys stay in the
  // test's temporary folder.
  std::string command = "SDL_AUDIODRIVER=dummy MAHJONG_WRITABLE_DIR=" + ::testing::TempDir() + " " +
                        std::string(MAHJONG_BINARY_DIR) + "/shell/mahjong " + arguments +
                        " > /dev/null 2>&1";
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ProgramTest, RunsItsFramesOffscreenAndEndsCleanly) {
  EXPECT_EQ(runProgram("--offscreen --frames 10"), 0);
  EXPECT_EQ(runProgram("--offscreen --size 1280x720 --frames 3 --mute"), 0);
}

TEST(ProgramTest, RefusesOptionsItDoesNotKnow) {
  EXPECT_EQ(runProgram("--offscreen --frames 3 --colour blue"), 2);
  EXPECT_EQ(runProgram("--size big"), 2);
}

}  // namespace
