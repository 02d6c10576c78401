// The mahjong program as a user starts it, offscreen.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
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

struct ProgramRun {
  int status = -1;
  std::string output;  // stdout and stderr
};

// The program run with `environment` before it (for example "env -u DISPLAY").
ProgramRun runProgramWithOutput(const std::string& environment, const std::string& arguments) {
  std::string command = environment + " SDL_AUDIODRIVER=dummy " + std::string(MAHJONG_BINARY_DIR) +
                        "/shell/mahjong " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(ProgramTest, RunsItsFramesOffscreenAndEndsCleanly) {
  EXPECT_EQ(runProgram("--offscreen --frames 10"), 0);
  EXPECT_EQ(runProgram("--offscreen --size 1280x720 --frames 3 --mute"), 0);
}

TEST(ProgramTest, RefusesOptionsItDoesNotKnow) {
  EXPECT_EQ(runProgram("--offscreen --frames 3 --colour blue"), 2);
  EXPECT_EQ(runProgram("--size big"), 2);
}

TEST(ProgramTest, HelpPrintsTheUsageAndSucceeds) {
  ProgramRun run = runProgramWithOutput("", "--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output.rfind("usage: mahjong [--size WIDTHxHEIGHT]", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("--offscreen"), std::string::npos);
}

TEST(ProgramTest, WithoutADisplayItSaysSoOnceAndRunsOffscreen) {
  ProgramRun run = runProgramWithOutput("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                        "--frames 3 --mute");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("mahjong: no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running offscreen"), std::string::npos) << run.output;
  EXPECT_EQ(run.output.find("mahjong: no display"), run.output.rfind("mahjong: no display"));
}

}  // namespace
