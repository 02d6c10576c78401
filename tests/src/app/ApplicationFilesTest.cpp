/*
 * Pins the folder name, environment variable names and asset search paths that the game hands to
 * the engine's file utilities, first as built from a given path list and then as already
 * registered in this test program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ApplicationFiles.h"
#include "engine/core/FileUtils.h"

namespace {

using engine::FileUtils;

TEST(ApplicationFilesTest, TheGameNamesItsFolderAndVariables) {
  FileUtils::Defaults defaults = ApplicationFiles::defaults({"/assets"});
  EXPECT_EQ(defaults.applicationFolder, "vamro-mahjong/");
  // Spelled out rather than taken from the constants, so renaming a variable that users or scripts
  // set fails here.
  EXPECT_EQ(defaults.writableFolderVariable, "MAHJONG_WRITABLE_DIR");
  EXPECT_EQ(defaults.searchPathVariable, "MAHJONG_ASSET_PATH");
  EXPECT_EQ(defaults.searchPaths, std::vector<std::string>{"/assets"});
}

// The programs of the build tree hand them over before main.
TEST(ApplicationFilesTest, ProgramsOfTheBuildTreeStartWithTheBuildsAssetsThenTheSources) {
  const FileUtils::Defaults& defaults = FileUtils::defaults();
  EXPECT_EQ(defaults.applicationFolder, ApplicationFiles::kApplicationFolder);
  EXPECT_EQ(defaults.writableFolderVariable, ApplicationFiles::kWritableFolderVariable);
  EXPECT_EQ(defaults.searchPathVariable, ApplicationFiles::kSearchPathVariable);
  // Order matters: the build's assets are listed ahead of the sources.
  EXPECT_EQ(defaults.searchPaths,
            (std::vector<std::string>{MAHJONG_BINARY_DIR "/assets", MAHJONG_SOURCE_DIR "/assets"}));
}

}  // namespace
