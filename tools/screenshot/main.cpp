// Pictures of the program or of a test scene, offscreen: runs a script of
// frames to step, taps and keys, and saves the frames it is told to as PNG.
//
//   screenshot [--scene game|grey|masked|nineslice|NAME] [--size WIDTHxHEIGHT]
//              [--out FOLDER] [--window] (--script FILE | --do "step 30; shot start.png")
//
// Runs are offscreen unless --window asks for a real window on the display
// (to compare what a desktop shows with what CI draws).
// "game" (the default) starts the way the mahjong program does; the other
// pixel scenes are drawn one pixel to one design point (see PixelScenes), the
// widget and table scenes at the game's design resolution (see WidgetScenes
// and TableScenes). Scene changes show from the next step, so a script
// starts with a step.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AloneScenes.h"
#include "DialogScenes.h"
#include "FeatureScenes.h"
#include "LobbyScenes.h"
#include "PixelScenes.h"
#include "PlayScenes.h"
#include "RaceScenes.h"
#include "RoomScenes.h"
#include "ScreenshotScript.h"
#include "SeatScenes.h"
#include "ShellLauncher.h"
#include "StoreScenes.h"
#include "TableScenes.h"
#include "WidgetScenes.h"
#include "engine/core/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/platform/DesktopGLView.h"
#include "engine/render/GLES2Renderer.h"
#include "engine/render/GLSurface.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float kFrameTime = 1.0f / 60;
constexpr int kFinger = 0;

struct ToolOptions {
  std::string scene = "game";
  std::string out = ".";
  std::string script;
  bool window = false;
};

int usage(const std::string& problem) {
  std::fprintf(stderr,
               "screenshot: %s\n"
               "usage: screenshot [--scene game|grey|masked|nineslice|NAME] "
               "[--size WIDTHxHEIGHT]\n"
               "                  [--out FOLDER] [--window] (--script FILE | --do COMMANDS)\n",
               problem.c_str());
  return 2;
}

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Returns 0 or the exit status of a usage error.
int parseToolOptions(const std::vector<std::string>& rest, ToolOptions& tool) {
  bool haveScript = false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const std::string& argument = rest[i];
    if (argument == "--window") {
      tool.window = true;
      continue;
    }
    if (i + 1 >= rest.size()) return usage(argument + " wants a value, or is unknown");
    const std::string& value = rest[++i];
    if (argument == "--scene") {
      tool.scene = value;
    } else if (argument == "--out") {
      tool.out = value;
    } else if (argument == "--do") {
      tool.script = value;
      haveScript = true;
    } else if (argument == "--script") {
      if (!readFile(value, tool.script)) return usage("cannot read " + value);
      haveScript = true;
    } else {
      return usage("unknown option " + argument);
    }
  }
  if (!haveScript) return usage("no script");
  return 0;
}

// The sets of scenes of the game's own screens and widgets, drawn at its
// design size.
const SceneMenu* gameSceneSetOf(const std::string& name) {
  static const SceneMenu* const kSets[] = {
      &WidgetScenes::menu(), &DialogScenes::menu(), &LobbyScenes::menu(), &TableScenes::menu(),
      &SeatScenes::menu(),   &PlayScenes::menu(),   &StoreScenes::menu(), &FeatureScenes::menu(),
      &RaceScenes::menu(),   &AloneScenes::menu(),  &RoomScenes::menu(),
  };
  for (const SceneMenu* set : kSets) {
    if (set->has(name)) return set;
  }
  return nullptr;
}

bool showScene(ShellLauncher& launcher, const std::string& name) {
  engine::DesktopGLView* view = launcher.getHost().getView();
  int width = view->getSurface()->getDrawableWidth();
  int height = view->getSurface()->getDrawableHeight();
  if (name == "game") {
    launcher.surfaceCreated(width, height);
    return true;
  }
  view->setFrameSize(float(width), float(height));
  engine::Scene* scene = nullptr;
  if (const SceneMenu* set = gameSceneSetOf(name)) {
    // The game's design: 480 points high, as wide as the surface's shape.
    view->setDesignResolutionSize(float(width) * 480 / float(height), 480,
                                  engine::ResolutionPolicy::kNoBorder);
    scene = set->create(name);
  } else {
    view->setDesignResolutionSize(float(width), float(height), engine::ResolutionPolicy::kNoBorder);
    scene = PixelScenes::create(name);
  }
  if (!scene) return false;
  engine::Director::getInstance()->runWithScene(scene);
  return true;
}

bool runCommand(const ScreenshotScript::Command& command, engine::DesktopGLView* view,
                const std::string& out) {
  using Kind = ScreenshotScript::Command::Kind;
  auto& touches = engine::TouchDispatcher::getInstance();
  switch (command.kind) {
    case Kind::kStep:
      // Each frame is shown as the program's loop shows it: a software
      // driver keeps frames that are never shown queued in memory.
      for (long frame = 0; frame < command.frames; ++frame) {
        engine::Director::getInstance()->step(kFrameTime);
        view->present();
      }
      return true;
    case Kind::kTap:
      touches.touchBegan(kFinger, {command.x, command.y});
      touches.touchEnded(kFinger, {command.x, command.y});
      return true;
    case Kind::kDrag:
      touches.touchBegan(kFinger, {command.x, command.y});
      touches.touchMoved(kFinger, {command.x2, command.y2});
      touches.touchEnded(kFinger, {command.x2, command.y2});
      return true;
    case Kind::kKey:
      if (command.text == "back") {
        engine::KeypadDispatcher::getInstance().dispatchBack();
      } else {
        engine::KeypadDispatcher::getInstance().dispatchMenu();
      }
      return true;
    case Kind::kShot: {
      // The shown frame is gone from the back buffer: the scene is drawn
      // again as it stands, with no time passing.
      view->drawScene();
      std::string path = out + "/" + command.text;
      if (!view->saveFrame(path)) {
        std::fprintf(stderr, "screenshot: cannot save %s\n", path.c_str());
        return false;
      }
      std::printf("saved %s\n", path.c_str());
      return true;
    }
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  engine::DesktopHost::Options options;
  std::vector<std::string> rest;
  std::string error;
  if (!engine::DesktopHost::parseArguments(arguments, options, rest, error)) return usage(error);
  ToolOptions tool;
  if (int status = parseToolOptions(rest, tool)) return status;
  ScreenshotScript script;
  if (!script.parse(tool.script, error)) return usage(error);

  // Pictures must not depend on the display the tool happens to run under.
  if (!tool.window) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    options.offscreen = true;
  }
  options.mute = true;
  ShellLauncher launcher;
  if (!launcher.open(options)) {
    std::fprintf(stderr, "screenshot: no offscreen surface\n");
    return 1;
  }
  if (!showScene(launcher, tool.scene)) {
    launcher.close();
    return usage("unknown scene " + tool.scene);
  }
  int status = 0;
  for (const auto& command : script.getCommands()) {
    if (!runCommand(command, launcher.getHost().getView(), tool.out)) {
      status = 1;
      break;
    }
  }
  engine::Director::destroyInstance();
  launcher.close();
  return status;
}
