/*
 * Exercises file lookup, reading and writing inside a temporary folder that is made for each test
 * and removed after it. The file object is a singleton that takes its folders from the environment
 * and from the program's defaults when it is built. So a test that changes either has to destroy
 * the instance before the next use, and the fixture does the same on the way in and out. Names
 * with a relative path are looked up in the search paths when read, and taken from the writable
 * folder when written or removed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"

namespace {

namespace fs = std::filesystem;
using engine::FileUtils;

// Sets an environment variable for the life of the object.
class ScopedEnvironment {
 public:
  // Without a value the variable is removed rather than set to empty. The name is kept as a
  // pointer, so it must outlive the object, as a literal does.
  ScopedEnvironment(const char* name, std::optional<std::string> value) : name_(name) {
    // Copied before the change, because setenv may invalidate the text that getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  ~ScopedEnvironment() {
    // A variable that was not set before is removed again, not left empty.
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The names a program of its own gives its files.
FileUtils::Defaults testProgramDefaults() {
  FileUtils::Defaults defaults;
  defaults.applicationFolder = "test-program/";
  defaults.writableFolderVariable = "TEST_PROGRAM_WRITABLE_DIR";
  defaults.searchPathVariable = "TEST_PROGRAM_ASSET_PATH";
  // One path ends in a slash and one does not; both are expected to come back with one.
  defaults.searchPaths = {"/packaged", "/sources/"};
  return defaults;
}

class FileUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "core-files-XXXXXX").string();
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    root = mkdtemp(pattern.data());
    // The program's own defaults are saved before they are replaced, and the instance goes last so
    // that the next one is built from the new ones.
    programDefaults = FileUtils::defaults();
    FileUtils::setDefaults(testProgramDefaults());
    FileUtils::destroyInstance();
  }
  void TearDown() override {
    FileUtils::setDefaults(programDefaults);
    FileUtils::destroyInstance();
    fs::remove_all(root);
  }
  void makeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    // A failed ASSERT in a helper leaves just the helper; the test itself goes on.
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(text, path.string()));
  }
  fs::path root;
  FileUtils::Defaults programDefaults;
};

struct WritableCase {
  std::optional<std::string> override;
  std::optional<std::string> dataHome;
  std::string expectedBelowRoot;  // "" for the home case
};

class FileUtilsWritableTest : public FileUtilsTest,
                              public ::testing::WithParamInterface<WritableCase> {};

TEST_P(FileUtilsWritableTest, WritablePathFollowsTheEnvironment) {
  const WritableCase& c = GetParam();
  // Moves absolute values below the test's folder, so "/data" becomes root + "/data". Unset, empty
  // and relative values pass unchanged, since their form is what is being tested.
  auto underRoot = [this](const std::optional<std::string>& value) -> std::optional<std::string> {
    if (!value || value->empty() || value->front() != '/') return value;
    return root.string() + *value;
  };
  ScopedEnvironment home("HOME", root.string() + "/home");
  ScopedEnvironment writable("TEST_PROGRAM_WRITABLE_DIR", underRoot(c.override));
  ScopedEnvironment dataHome("XDG_DATA_HOME", underRoot(c.dataHome));
  // Must follow the three variables, as a new instance has to see them.
  FileUtils::destroyInstance();
  const std::string& path = FileUtils::getInstance()->getWritablePath();
  EXPECT_EQ(path, root.string() + c.expectedBelowRoot);
  // The test made none of these folders, so looking up the path has to create it.
  EXPECT_TRUE(fs::is_directory(path));
}

// The program's own variable wins and is used as it is, without the application folder. Next comes
// the data home with that folder added; a relative data home is ignored as if unset, and the path
// falls back to the one below HOME.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileUtilsWritableTest,
    ::testing::Values(WritableCase{"/mine", "/data", "/mine/"},
                      WritableCase{std::nullopt, "/data/", "/data/test-program/"},
                      WritableCase{std::nullopt, "relative", "/home/.local/share/test-program/"},
                      WritableCase{std::nullopt, std::nullopt,
                                   "/home/.local/share/test-program/"}));

TEST_F(FileUtilsTest, SearchPathsComeFromTheEnvironmentOrTheProgram) {
  {
    // The empty entry between the two colons is dropped, and each path gets its closing slash.
    ScopedEnvironment assets("TEST_PROGRAM_ASSET_PATH", "/a:/b/::/c");
    FileUtils::destroyInstance();
    EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"/a/", "/b/", "/c/"}));
  }
  ScopedEnvironment assets("TEST_PROGRAM_ASSET_PATH", std::nullopt);
  FileUtils::destroyInstance();
  EXPECT_EQ(FileUtils::getInstance()->getSearchPaths(),
            (std::vector<std::string>{"/packaged/", "/sources/"}));
}

TEST_F(FileUtilsTest, FullPathTakesTheFirstSearchPathHoldingTheName) {
  FileUtils* files = FileUtils::getInstance();
  makeFile(root / "packaged/config.json", "packaged");
  makeFile(root / "packaged/only.json", "only");
  makeFile(root / "downloaded/config.json", "downloaded");
  files->setSearchPaths({(root / "packaged").string()});
  // true puts the path in front, so downloaded files take precedence over packaged ones.
  files->addSearchPath((root / "downloaded").string(), true);
  files->addSearchPath((root / "packaged").string());  // already there: moves, no duplicate
  EXPECT_EQ(files->getSearchPaths().size(), 2u);

  // Both folders hold this name, while only.json below is found in the second one.
  EXPECT_EQ(files->fullPathForFilename("config.json"), (root / "downloaded/config.json").string());
  EXPECT_EQ(files->getStringFromFile("only.json"), "only");
  const std::string absolute = (root / "packaged/config.json").string();
  // An absolute name skips the search paths, so it reaches the packaged file that the downloaded
  // one hides.
  EXPECT_EQ(files->fullPathForFilename(absolute), absolute);
  EXPECT_EQ(files->fullPathForFilename((root / "missing").string()), "");
  EXPECT_EQ(files->fullPathForFilename("missing.json"), "");
  EXPECT_EQ(files->fullPathForFilename(""), "");
  EXPECT_TRUE(files->isFileExist("config.json"));
  EXPECT_FALSE(files->isFileExist("missing.json"));
}

TEST_F(FileUtilsTest, NamesLeavingTheirFolderAreRefused) {
  FileUtils* files = FileUtils::getInstance();
  // Lies one level above both the assets and the writable folder, just where "../" would lead from
  // either.
  makeFile(root / "secret.txt", "secret");
  files->setSearchPaths({(root / "assets").string()});
  files->setWritablePath((root / "writable").string());
  // The folder has to exist, or the lookups could fail for that reason instead of the refusal.
  fs::create_directories(root / "assets");
  EXPECT_EQ(files->fullPathForFilename("../secret.txt"), "");
  EXPECT_EQ(files->getStringFromFile("../secret.txt"), "");
  EXPECT_FALSE(files->writeStringToFile("x", "../secret.txt"));
  // Goes down one level and up two, so it leaves the folder although it does not begin with "..".
  EXPECT_FALSE(files->removeFile("sub/../../secret.txt"));
  EXPECT_TRUE(fs::exists(root / "secret.txt"));
}

TEST_F(FileUtilsTest, SafeRelativeNamesHaveNoParentComponent) {
  // Just a component that is exactly ".." counts: "..a" and "..." are plain names. "a/.." is
  // refused even though it would stay inside, as the name is judged by its parts and not by where
  // it ends.
  struct Case {
    const char* name;
    bool safe;
  } cases[] = {
      {"a.txt", true}, {"a/b/c.mp3", true}, {"a//b", true},     {"...", true},
      {"..a/b", true}, {"a/..b", true},     {"..", false},      {"../a", false},
      {"a/..", false}, {"a/../b", false},   {"a//../b", false}, {"a/b/../../..", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileUtils::isSafeRelativeName(c.name), c.safe) << c.name;
  }
}

TEST_F(FileUtilsTest, WritesReplaceTheWholeFileAndLeaveNoTemporaryFile) {
  FileUtils* files = FileUtils::getInstance();
  files->setWritablePath((root / "writable").string());
  EXPECT_EQ(files->getWritablePath(), (root / "writable/").string());
  ASSERT_TRUE(files->writeStringToFile("a longer first version", "packs/state.txt"));
  // Shorter than the first version, so leftover bytes of the old text would show in the read
  // below.
  ASSERT_TRUE(files->writeStringToFile("second", "packs/state.txt"));
  const std::string path = (root / "writable/packs/state.txt").string();
  EXPECT_EQ(files->getStringFromFile(path), "second");
  // Counts the entries of the folder: one means state.txt alone.
  EXPECT_EQ(std::distance(fs::directory_iterator(root / "writable/packs"), {}), 1);
  EXPECT_TRUE(files->isDirectoryExist((root / "writable/packs").string()));
  EXPECT_TRUE(files->removeFile("packs/state.txt"));
  EXPECT_FALSE(files->isFileExist(path));
}

TEST_F(FileUtilsTest, ReadsTellAnEmptyFileFromAMissingOne) {
  FileUtils* files = FileUtils::getInstance();
  makeFile(root / "empty.bin", "");
  // Starts with content, so the check below shows that reading an empty file clears it.
  std::vector<unsigned char> data{1, 2};
  EXPECT_TRUE(files->getDataFromFile((root / "empty.bin").string(), data));
  EXPECT_TRUE(data.empty());
  EXPECT_FALSE(files->getDataFromFile((root / "missing.bin").string(), data));
  EXPECT_FALSE(files->getDataFromFile(root.string(), data));  // a folder
  // Holds a zero, a line feed and a carriage return, which a text or C string path would cut short
  // or change.
  const std::vector<unsigned char> bytes{0, 255, 10, 13};
  ASSERT_TRUE(files->writeDataToFile(bytes, (root / "bytes.bin").string()));
  EXPECT_EQ(files->getDataFromFile((root / "bytes.bin").string()), bytes);
}

TEST_F(FileUtilsTest, BoundedReadRefusesAFileAboveItsLimit) {
  FileUtils* files = FileUtils::getInstance();
  makeFile(root / "ten.txt", "0123456789");
  std::vector<unsigned char> data{1};
  // The limit is inclusive: ten bytes pass with 10 and are refused with 9.
  EXPECT_TRUE(files->getDataFromFile((root / "ten.txt").string(), data, 10));
  EXPECT_EQ(data.size(), 10u);
  EXPECT_FALSE(files->getDataFromFile((root / "ten.txt").string(), data, 9));
  // A refusal also empties the buffer, so the ten bytes read before do not pass for the result.
  EXPECT_TRUE(data.empty());
  EXPECT_FALSE(files->getDataFromFile((root / "missing.txt").string(), data, 100));
}

TEST_F(FileUtilsTest, CreateDirectoryMakesParentsAndFailsBelowAFile) {
  FileUtils* files = FileUtils::getInstance();
  EXPECT_TRUE(files->createDirectory((root / "a/b/c").string()));
  EXPECT_TRUE(fs::is_directory(root / "a/b/c"));
  makeFile(root / "plain", "x");
  // A plain file cannot be a parent folder. Both calls report this by returning false, not by
  // throwing.
  EXPECT_FALSE(files->createDirectory((root / "plain/sub").string()));
  EXPECT_FALSE(files->writeStringToFile("x", (root / "plain/sub/file").string()));
}

}  // namespace
