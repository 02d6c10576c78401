// The screenshot tool run on every scene of each scene set: each scene is
// built and drawn at the game's design size without a failure.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace {

// The scenes of one part of the game, each drawn after the same number of
// frames.
struct SceneSet {
  const char* name;
  int frames;
  std::vector<const char*> scenes;
};

const std::vector<SceneSet> kSceneSets = {
    {"InterfaceKit",
     40,
     {"buttons", "alert", "offer", "guide", "guide-wide", "waiting", "notice", "notice-list",
      "login"}},
    // The small widgets and dialogs.
    {"SmallWidgets",
     40,
     {"message-centre", "message-centre-loading", "sign-in", "sign-in-claimed", "sign-in-offer",
      "sign-in-offer-close", "profile", "cover-flow", "tips", "network-good", "network-slow",
      "network-bad", "password", "password-change"}},
    // The table's pieces.
    {"TablePieces",
     40,
     {"table-hand", "table-discards", "table-actions", "table-chooser", "table-ting", "table-win",
      "table-minimum", "table-flow", "table-leave", "table-pong"}},
    // The table's surroundings: play area, strips, popups, chat, dice, hosting.
    {"TableSurroundings",
     40,
     {"seat-play", "seat-strips", "seat-detail", "seat-settings", "seat-chat", "seat-dice",
      "seat-host"}},
    // The table scene: mid-hand, win prompt, result screen, treasure draw.
    {"TableScene", 40, {"play-table", "play-win", "play-result", "play-draw"}},
    // The room lists and the online table.
    {"RoomScreens", 60, {"room-online", "room-alone", "seat-online", "seat-online-hand"}},
    // The single-player table ten seconds in: the deal is over and the hand
    // runs (the result screen, two minutes in, is the script's).
    {"SinglePlayerTable", 600, {"alone-hand"}},
};

struct SceneShot {
  std::string set;
  std::string scene;
  int frames;
};

std::vector<SceneShot> everyScene() {
  std::vector<SceneShot> shots;
  for (const SceneSet& set : kSceneSets) {
    for (const char* scene : set.scenes) shots.push_back({set.name, scene, set.frames});
  }
  return shots;
}

// Names the shot in a failing test's message.
void PrintTo(const SceneShot& shot, std::ostream* out) {
  *out << shot.set << " " << shot.scene << " after " << shot.frames << " frames";
}

class SceneScreenshotTest : public ::testing::TestWithParam<SceneShot> {};

TEST_P(SceneScreenshotTest, TheSceneIsDrawn) {
  const SceneShot& shot = GetParam();
  std::string name = shot.scene + "_" + std::to_string(getpid()) + ".png";
  // Under the sanitizers the tool runs without its exit-time leak check
  // (address and undefined-behaviour checks stay on): LeakSanitizer's thread
  // tracer crashes on what the GL driver leaves behind, as for the windowed
  // screenshot (scripts/test.sh). Other builds ignore the variable.
  std::string command =
      "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" " + std::string(MAHJONG_BINARY_DIR) +
      "/tools/screenshot --scene " + shot.scene + " --size 854x480 --out " + ::testing::TempDir() +
      " --do 'step " + std::to_string(shot.frames) + "; shot " + name + "' > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::string path = ::testing::TempDir() + "/" + name;
  engine::Image image;
  ASSERT_TRUE(image.initWithFile(path));
  EXPECT_EQ(image.getWidth(), 854);
  EXPECT_EQ(image.getHeight(), 480);
  std::remove(path.c_str());
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneScreenshotTest, ::testing::ValuesIn(everyScene()),
                         [](const auto& info) {
                           std::string name = info.param.set + "_" + info.param.scene;
                           for (char& c : name) {
                             if (c == '-') c = '_';
                           }
                           return name;
                         });

}  // namespace
