#pragma once

// What the fuzz targets share: silence for the lines every rejected input
// would write, and a scratch folder that each input leaves empty and that
// goes when the process ends.
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"

namespace fuzz_support {

inline void quiet() {
  engine::setLogEnabled(false);
}

// A folder of the process's own below the temporary folder, ending with a
// slash; removed at exit. Held for the whole process (never destroyed), so
// that the removal at exit still finds it.
inline const std::string& scratch() {
  static const std::string* path = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "mahjong-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) __builtin_trap();
    auto* made = new std::string(pattern + "/");
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratch(), ignored);
    });
    return made;
  }();
  return *path;
}

// Empties the scratch folder after an input.
inline void emptyScratch() {
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(scratch(), ignored)) {
    std::filesystem::remove_all(entry, ignored);
  }
}


// The input cut at each record separator (0x1e), at most `parts` pieces;
// missing pieces are empty.
inline std::vector<std::string_view> pieces(const std::uint8_t* data, std::size_t size,
                                            std::size_t parts) {
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  std::vector<std::string_view> out;
  while (out.size() + 1 < parts) {
    std::size_t cut = rest.find('\x1e');
    if (cut == std::string_view::npos) break;
    out.push_back(rest.substr(0, cut));
    rest.remove_prefix(cut + 1);
  }
  out.push_back(rest);
  out.resize(parts);
  return out;
}

}  // namespace fuzz_support
