// The launch screen in a real window on an X server (Xvfb) against the same
// screen offscreen, as CI draws it: the pictures must match pixel for pixel.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/render/Image.h"

namespace {

// An X server on a display it picks itself, stopped when the fixture ends.
class XvfbServer {
 public:
  bool start() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    if (pid_ < 0) {
      close(fds[0]);
      return false;
    }
    // The server writes its display number once it accepts clients.
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    char c;
    while (poll(&waiting, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    display_ = number.empty() ? "" : ":" + number;
    return !display_.empty();
  }
  ~XvfbServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

bool xvfbInstalled() {
  return std::system("command -v Xvfb > /dev/null 2>&1") == 0;
}

TEST(WindowScreenshotTest, AWindowShowsWhatOffscreenDraws) {
  if (!xvfbInstalled()) GTEST_SKIP() << "Xvfb is not installed (scripts/setup.sh installs it)";
  XvfbServer server;
  ASSERT_TRUE(server.start());
  const std::string tool = std::string(MAHJONG_BINARY_DIR) + "/tools/screenshot";
  const std::string out = ::testing::TempDir();
  const std::string id = std::to_string(getpid());
  const std::string windowShot = "window_" + id + ".png",
                    offscreenShot = "offscreen_" + id + ".png";
  const std::string script = " --do 'step 2; tap 217 110; step 1; shot ";
  // The launch screen logs in: its account keys stay in the test's folder.
  const std::string writable = "MAHJONG_WRITABLE_DIR=" + out + " ";
  std::string inWindow = "env -u SDL_VIDEODRIVER " + writable + "DISPLAY=" + server.display() +
                         " " + tool + " --window --out " + out + script + windowShot +
                         "' > /dev/null";
  std::string offscreen =
      writable + tool + " --out " + out + script + offscreenShot + "' > /dev/null";
  ASSERT_EQ(std::system(inWindow.c_str()), 0);
  ASSERT_EQ(std::system(offscreen.c_str()), 0);

  engine::Image window, headless;
  ASSERT_TRUE(window.initWithFile(out + "/" + windowShot));
  ASSERT_TRUE(headless.initWithFile(out + "/" + offscreenShot));
  EXPECT_EQ(window.getWidth(), 854);
  EXPECT_EQ(window.getHeight(), 480);
  EXPECT_EQ(window.getWidth(), headless.getWidth());
  EXPECT_EQ(window.getHeight(), headless.getHeight());
  EXPECT_TRUE(window.getPixels() == headless.getPixels());
  std::remove((out + "/" + windowShot).c_str());
  std::remove((out + "/" + offscreenShot).c_str());
}

}  // namespace
