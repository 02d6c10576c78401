// Feeds arbitrary bytes to the in-memory zip extraction. Besides the
// sanitizers' findings, it stops on any file that appears outside the
// target folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/fuzz/FuzzSupport.h"
#include "util/KyUnzipUtils.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_support::quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool configured = [] {
    // Small caps keep every run fast; the checks are the same.
    KyUnzipUtils::setMaxEntryBytes(1 << 20);
    KyUnzipUtils::setMaxTotalBytes(4 << 20);
    return true;
  }();
  (void)configured;
  const std::string root = fuzz_support::scratch() + "root/";
  KyUnzipUtils::saveAllFile(root.c_str(), "pack/", data, size);
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(fuzz_support::scratch(), ignored)) {
    if (entry.path().filename() != "root") __builtin_trap();
  }
  fuzz_support::emptyScratch();
  return 0;
}
