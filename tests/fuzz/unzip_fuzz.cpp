// Feeds arbitrary bytes to the in-memory zip extraction. Besides the
// sanitizers' findings, it stops on any file that appears outside the
// target folder.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "util/KyUnzipUtils.h"

namespace fs = std::filesystem;

namespace {

// A scratch folder holding the target folder "root/" and nothing else.
const std::string& scratch() {
  static const std::string path = [] {
    std::string pattern = (fs::temp_directory_path() / "mahjong-fuzz-unzip-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) __builtin_trap();
    return pattern + "/";
  }();
  return path;
}

void emptyFolder(const std::string& path) {
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(path, ignored)) fs::remove_all(entry, ignored);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool configured = [] {
    // Small caps keep every run fast; the checks are the same.
    KyUnzipUtils::setMaxEntryBytes(1 << 20);
    KyUnzipUtils::setMaxTotalBytes(4 << 20);
    return true;
  }();
  (void)configured;
  const std::string root = scratch() + "root/";
  KyUnzipUtils::saveAllFile(root.c_str(), "pack/", data, size);
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(scratch(), ignored)) {
    if (entry.path().filename() != "root") __builtin_trap();
  }
  emptyFolder(scratch());
  return 0;
}
