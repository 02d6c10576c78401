// Linked into the programs that run from the build tree (the desktop
// program, the tools, the test programs and the benchmarks): before main
// they hand the engine the game's names for its files and the packaged
// assets' folders, the build's first, then the sources'.
#include "app/ApplicationFiles.h"

namespace {

const bool filesInstalled = [] {
  ApplicationFiles::install({MAHJONG_BUILD_ASSETS_DIR, MAHJONG_SOURCE_ASSETS_DIR});
  return true;
}();

}  // namespace
