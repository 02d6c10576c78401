/*
 * Gives a test a fresh folder under the system's temporary directory, with helpers that take paths
 * relative to it, and removes it with its contents on destruction.
 */
#include "tests/support/TempFolder.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

TempFolder::TempFolder() {
  std::string pattern = (fs::temp_directory_path() / "mahjong-test-XXXXXX").string();
  // mkdtemp writes the real name over the X's in pattern, so path_ is built only afterwards.
  if (::mkdtemp(pattern.data())) path_ = pattern + "/";
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

void TempFolder::write(const std::string& relative, const std::string& content) const {
  fs::path file = fs::path(path_) / relative;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

std::string TempFolder::read(const std::string& relative) const {
  std::ifstream in(fs::path(path_) / relative, std::ios::binary);
  // Sets a file that can't be opened apart from an empty one, which reads as "".
  if (!in) return "<missing>";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool TempFolder::exists(const std::string& relative) const {
  std::error_code ignored;
  // Looks at a link itself, so a dangling one counts as existing.
  return fs::exists(fs::symlink_status(fs::path(path_) / relative, ignored));
}

std::vector<std::string> TempFolder::files() const {
  std::vector<std::string> found;
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(path_, ignored);
       it != fs::recursive_directory_iterator(); ++it) {
    // A link to a directory is listed as an entry, since the iterator doesn't go into it.
    if (!it->is_directory(ignored) || it->is_symlink(ignored)) {
      found.push_back(fs::relative(it->path(), path_).string());
    }
  }
  // Directory order is unspecified; sorting lets tests compare whole lists.
  std::sort(found.begin(), found.end());
  return found;
}
