// The desktop program: the game in a window of a phone's landscape shape
// (854 × 480 unless --size says otherwise), or offscreen with --offscreen.
#include <cstdio>
#include <string>
#include <vector>

#include "ShellLauncher.h"

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  engine::DesktopHost::Options options;
  std::vector<std::string> rest;
  std::string error;
  if (!engine::DesktopHost::parseArguments(arguments, options, rest, error)) {
    std::fprintf(stderr, "mahjong: %s\n", error.c_str());
    return 2;
  }
  if (!rest.empty()) {
    std::fprintf(stderr,
                 "mahjong: unknown option %s\n"
                 "usage: mahjong [--size WIDTHxHEIGHT] [--offscreen] [--frames N] [--mute]\n",
                 rest.front().c_str());
    return 2;
  }
  ShellLauncher launcher;
  if (!launcher.open(options)) {
    std::fprintf(stderr, "mahjong: no window could be opened\n");
    return 1;
  }
  return launcher.run();
}
