#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/FileUtils.h"

// The game's own names for its files, which a program hands to the engine's
// file utilities at its start: the writable folder under the user's data
// folder, the environment variables that replace it and the asset search
// paths, and the folders the program's packaged assets are in.
class ApplicationFiles {
 public:
  static constexpr const char* kApplicationFolder = "vamro-mahjong/";
  static constexpr const char* kWritableFolderVariable = "MAHJONG_WRITABLE_DIR";
  static constexpr const char* kSearchPathVariable = "MAHJONG_ASSET_PATH";

  static engine::FileUtils::Defaults defaults(std::vector<std::string> assetFolders) {
    engine::FileUtils::Defaults defaults;
    defaults.applicationFolder = kApplicationFolder;
    defaults.writableFolderVariable = kWritableFolderVariable;
    defaults.searchPathVariable = kSearchPathVariable;
    defaults.searchPaths = std::move(assetFolders);
    return defaults;
  }

  static void install(std::vector<std::string> assetFolders) {
    engine::FileUtils::setDefaults(defaults(std::move(assetFolders)));
  }
};
