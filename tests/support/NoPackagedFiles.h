#pragma once

#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "tests/support/TempFolder.h"

// While it lives, the packaged files are out of reach (the search paths name
// an empty folder), so a reader meets only what the test put in the
// writable folder; the search paths come back when it goes.
class NoPackagedFiles {
 public:
  NoPackagedFiles() : previous_(engine::FileUtils::getInstance()->getSearchPaths()) {
    engine::FileUtils::getInstance()->setSearchPaths({empty_.path()});
  }
  ~NoPackagedFiles() { engine::FileUtils::getInstance()->setSearchPaths(previous_); }
  NoPackagedFiles(const NoPackagedFiles&) = delete;
  NoPackagedFiles& operator=(const NoPackagedFiles&) = delete;

 private:
  std::vector<std::string> previous_;
  TempFolder empty_;
};
