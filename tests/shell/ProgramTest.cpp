// The mahjong program as a user starts it, offscreen.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/PeerProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The arguments are pasted into a shell line unquoted, so the shell splits them into words. All
// output is thrown away; only the exit code comes back.
int runProgram(const std::string& arguments) {
  // The launch screen logs in: the program's account keys (and a key file
  // when there is no keyring) stay in the test's temporary folder.
  std::string command = "SDL_AUDIODRIVER=dummy MAHJONG_WRITABLE_DIR=" + ::testing::TempDir() +
                        " XDG_CONFIG_HOME=" + ::testing::TempDir() + "config " +
                        std::string(MAHJONG_BINARY_DIR) + "/shell/mahjong " + arguments +
                        " > /dev/null 2>&1";
  int status = std::system(command.c_str());
  // The raw status packs the exit code with other bits, so it is unpacked first; -1 stands for an
  // end that was not a normal exit.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Whether something accepts connections on the loopback port.
bool isListening(int port) {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // A refused connection is the expected answer for a stopped server, and the descriptor is closed
  // either way.
  bool connected = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  close(fd);
  return connected;
}

struct ProgramRun {
  // Stays -1 when the pipe cannot be opened or the command does not exit normally.
  int status = -1;
  std::string output;  // stdout and stderr
};

// The program run with `environment` before it (for example "env -u DISPLAY").
ProgramRun runProgramWithOutput(const std::string& environment, const std::string& arguments) {
  // The environment text comes first so that it can be plain assignments or an env command, which
  // itself accepts the SDL_AUDIODRIVER assignment that follows.
  std::string command = environment + " SDL_AUDIODRIVER=dummy " + std::string(MAHJONG_BINARY_DIR) +
                        "/shell/mahjong " + arguments + " 2>&1";
  ProgramRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  // A line longer than 511 characters arrives in pieces, which the appending joins again. Reading
  // to the end before pclose keeps the program from blocking on a full pipe.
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
  // Exit code 2 marks a refused command line, here for an unknown option and below for a known one
  // with a malformed value.
  EXPECT_EQ(runProgram("--offscreen --frames 3 --colour blue"), 2);
  EXPECT_EQ(runProgram("--size big"), 2);
}

TEST(ProgramTest, HelpPrintsTheUsageAndSucceeds) {
  ProgramRun run = runProgramWithOutput("", "--help");
  EXPECT_EQ(run.status, 0);
  // Searching backwards from position 0 can only match at the start, so this checks that the
  // output begins with the usage.
  EXPECT_EQ(run.output.rfind("usage: mahjong [--size WIDTHxHEIGHT]", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("--offscreen"), std::string::npos);
}

TEST(ProgramTest, WithoutADisplayItSaysSoOnceAndRunsOffscreen) {
  ProgramRun run = runProgramWithOutput("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                                        "--frames 3 --mute");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("mahjong: no display"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("running offscreen"), std::string::npos) << run.output;
  // First and last occurrence coincide only when there is one. The check above rules out the case
  // where both are npos and equal for want of any.
  EXPECT_EQ(run.output.find("mahjong: no display"), run.output.rfind("mahjong: no display"));
}

// A run of the program of about four seconds against the deployment file
// written into the folder, which is also its writable folder.
ProgramRun runForAFewSeconds(const TempFolder& folder, const std::string& backOffice) {
  // The names are appended to the path without a separator, so path() has to end in a slash. The
  // address goes into the JSON unescaped.
  folder.write("deployment.json", "{\"back_office_address\": \"" + backOffice + "\"}");
  return runProgramWithOutput("MAHJONG_DEPLOYMENT=" + folder.path() + "deployment.json" +
                                  " MAHJONG_WRITABLE_DIR=" + folder.path() + "writable" +
                                  " XDG_CONFIG_HOME=" + folder.path() + "config",
                              "--offscreen --frames 240 --mute");
}

TEST(ProgramTest, LaunchesAgainstTheFakesThroughTheLoginToTheGoodsList) {
  const std::string secret = "secret-of-the-program-test";
  PeerProcess gameServer;
  // The game server starts first because the back office is given its port, and both get the same
  // secret.
  ASSERT_TRUE(gameServer.start(PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_game_server.py"),
                               {"--config", "{\"secret\": \"" + secret + "\"}"}));
  PeerProcess backOffice;
  ASSERT_TRUE(backOffice.start(
      PeerProcess::script(MAHJONG_SOURCE_DIR, "fake_back_office.py"),
      {"--secret", secret, "--connector-port", std::to_string(gameServer.port())}));
  TempFolder folder;
  ProgramRun run =
      runForAFewSeconds(folder, "http://127.0.0.1:" + std::to_string(backOffice.port()));
  EXPECT_EQ(run.status, 0) << run.output;

  // Looks for one line holding both the request event and the route, so a route mentioned in
  // another event does not count. The order of requests is not checked.
  auto requested = [&](const std::string& route) {
    for (const std::string& line : gameServer.lines()) {
      if (line.find("\"event\": \"request\"") != std::string::npos &&
          line.find("\"route\": \"" + route + "\"") != std::string::npos) {
        return true;
      }
    }
    return false;
  };
  // The program has ended by now; this reads the lines the server printed meanwhile, until none
  // comes for 100 ms, before the routes are looked up.
  while (gameServer.readLine(std::chrono::milliseconds(100))) {
  }
  EXPECT_TRUE(requested("connector.entryHandler.entry")) << run.output;
  EXPECT_TRUE(requested("user.userHandler.get_player_self_info_simple")) << run.output;
  EXPECT_TRUE(requested("game.storeHandler.get_goods_config")) << run.output;
}

TEST(ProgramTest, LaunchesWithNoServerAtAllAndEndsCleanly) {
  TempFolder folder;
  // Nothing listens on port 1 of the loopback: every login is refused.
  ProgramRun run = runForAFewSeconds(folder, "http://127.0.0.1:1");
  // Refused logins must not change the exit code: the program still runs its frames and ends with
  // 0.
  EXPECT_EQ(run.status, 0) << run.output;
}

// The script of `scripts/play.sh --with-fakes`: the fakes run for as long as
// the program does and are gone when it ends.
TEST(ProgramTest, TheFakesScriptRunsTheProgramAgainstFakesItStopsAfterwards) {
  ProgramRun run;
  std::string command = "SDL_AUDIODRIVER=dummy bash " MAHJONG_SOURCE_DIR "/scripts/with-fakes.sh " +
                        std::string(MAHJONG_BINARY_DIR) +
                        "/shell/mahjong --offscreen --frames 60 --mute 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  int status = pclose(pipe);
  // This is the exit code of the script, which wraps the program.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.output;
  const std::string announced = "with-fakes: back office on 127.0.0.1:";
  std::size_t at = run.output.find(announced);
  ASSERT_NE(at, std::string::npos) << run.output;
  int backOfficePort = std::atoi(run.output.c_str() + at + announced.size());
  std::size_t game = run.output.find("game server on 127.0.0.1:", at);
  ASSERT_NE(game, std::string::npos) << run.output;
  int gamePort = std::atoi(run.output.c_str() + game + 25);
  for (int port : {backOfficePort, gamePort}) {
    // Text without digits reads as 0, and nothing would be listening there, so the next check
    // alone could pass without testing a real port.
    EXPECT_GT(port, 0);
    EXPECT_FALSE(isListening(port)) << "a fake still listens on " << port;
  }
}

}  // namespace
