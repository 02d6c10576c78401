// The desktop program: the game in a window of a phone's landscape shape
// (854 × 480 unless --size says otherwise), or offscreen with --offscreen or
// when there is no display to open a window on.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ShellLauncher.h"

namespace {

constexpr const char* kUsage =
    "usage: mahjong [--size WIDTHxHEIGHT] [--offscreen] [--frames N] [--mute] [--help]\n"
    "  --size WIDTHxHEIGHT  the window's size in pixels (854x480 by default)\n"
    "  --offscreen          no window: draw into a surface no display shows\n"
    "  --frames N           end after N frames\n"
    "  --mute               no sound device\n"
    "  --help               this text\n"
    "In the window, Escape is the phone's back key and F1 its menu key.\n";

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// A window needs an X or Wayland display, unless SDL is told which video
// driver to use.
bool hasDisplay() {
  return isSet("SDL_VIDEODRIVER") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  for (const std::string& argument : arguments) {
    if (argument == "--help" || argument == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
  }
  engine::DesktopHost::Options options;
  std::vector<std::string> rest;
  std::string error;
  if (!engine::DesktopHost::parseArguments(arguments, options, rest, error)) {
    std::fprintf(stderr, "mahjong: %s\n%s", error.c_str(), kUsage);
    return 2;
  }
  if (!rest.empty()) {
    std::fprintf(stderr, "mahjong: unknown option %s\n%s", rest.front().c_str(), kUsage);
    return 2;
  }
  if (!options.offscreen && !hasDisplay()) {
    std::fprintf(
        stderr, "mahjong: no display (DISPLAY and WAYLAND_DISPLAY are unset); running offscreen\n");
    options.offscreen = true;
  }
  ShellLauncher launcher;
  if (!launcher.open(options)) {
    std::fprintf(stderr, "mahjong: no window could be opened\n");
    return 1;
  }
  return launcher.run();
}
