/*
 * Unpacks zip archives held in memory into temporary folders, then compares both the result code
 * and the files left on disk. A Python script makes the archives once for the suite; a test loads
 * one by name and passes its bytes to saveAllFile with a root and a subfolder. Refusals matter as
 * much as successes here: names or links leading out of the target, exceeded caps, damage and bad
 * arguments each have an expected code. The size caps are static state of the unpacker, so they
 * are set again after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "tests/support/TempFolder.h"
#include "util/KyUnzipUtils.h"

namespace {

using Files = std::vector<std::string>;

// Archives written by Python's zipfile, made once for the whole suite.
class KyUnzipUtilsTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    archives_ = new TempFolder();
    // Needs python3 on the path. The quotes keep a folder name with spaces in one argument.
    std::string command = "python3 '" + std::string(MAHJONG_SOURCE_DIR) +
                          "/tests/src/util/make_zips.py' '" + archives_->path() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  static void TearDownTestSuite() {
    delete archives_;
    archives_ = nullptr;
  }
  void TearDown() override {
    // A test may lower these static caps, and the next one would then fail on archives that should
    // unpack. The shifts make 64 MiB per entry and 256 MiB in total.
    KyUnzipUtils::setMaxEntryBytes(64ull << 20);
    KyUnzipUtils::setMaxTotalBytes(256ull << 20);
    engine::AutoreleasePool::shared().drain();
  }

  // A missing archive gives an empty buffer instead of an error, so callers that need a clear
  // message check for that, as unzip() does. The path is joined without a separator, so path() has
  // to end in a slash.
  static std::vector<unsigned char> archive(const std::string& name) {
    std::ifstream in(archives_->path() + name + ".zip", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  int unzip(const std::string& name, const std::string& subdir = "pack/") {
    std::vector<unsigned char> bytes = archive(name);
    EXPECT_FALSE(bytes.empty()) << name;
    return KyUnzipUtils::saveAllFile(target.path().c_str(), subdir.c_str(), bytes.data(),
                                     bytes.size());
  }

  // The target is new for each test, because the fixture is built anew, while the archives are
  // shared by the suite through the static pointer.
  TempFolder target;
  static TempFolder* archives_;
};

TempFolder* KyUnzipUtilsTest::archives_ = nullptr;

TEST_F(KyUnzipUtilsTest, FlatEntriesLandInTheSubfolder) {
  // Reaching the end of the archive is the success code; the tests never compare with zero or
  // true.
  EXPECT_EQ(unzip("flat", "config_normal/"), KyUnzipUtils::kEndOfArchive);
  EXPECT_EQ(target.files(),
            (Files{"config_normal/hall_config.json", "config_normal/room_config.json"}));
  EXPECT_EQ(target.read("config_normal/hall_config.json"), "{\"a\":1}");
  EXPECT_EQ(target.read("config_normal/room_config.json"), "[1,2]");
}

TEST_F(KyUnzipUtilsTest, EmptyEntriesNestedNamesAndLargeEntries) {
  EXPECT_EQ(unzip("empty_entry"), KyUnzipUtils::kEndOfArchive);
  EXPECT_EQ(target.read("pack/empty.txt"), "");
  EXPECT_EQ(unzip("nested"), KyUnzipUtils::kEndOfArchive);
  EXPECT_EQ(target.read("pack/dir/inner/a.txt"), "deep");
  EXPECT_EQ(target.read("pack/top.txt"), "t");
  // This subfolder has no closing slash, and the entry still lands inside it. Its size is 256 ×
  // 1200 = 307200 bytes.
  EXPECT_EQ(unzip("big", "sound/abc/sound"), KyUnzipUtils::kEndOfArchive);
  EXPECT_EQ(target.read("sound/abc/sound/big.bin").size(), 256u * 1200u);
  // minizip does not open an archive without entries: nothing to unpack.
  EXPECT_EQ(unzip("no_entries"), KyUnzipUtils::kNotAnArchive);
}

TEST_F(KyUnzipUtilsTest, OverwritesAnExistingFile) {
  target.write("config_normal/hall_config.json", "an older and longer copy of the file");
  EXPECT_EQ(unzip("flat", "config_normal/"), KyUnzipUtils::kEndOfArchive);
  // The new content is shorter than the old, so a file that was not truncated would show a
  // leftover tail.
  EXPECT_EQ(target.read("config_normal/hall_config.json"), "{\"a\":1}");
}

TEST_F(KyUnzipUtilsTest, HostileArchivesWriteNothing) {
  struct Case {
    const char* archive;
    int result;
  } cases[] = {
      {"climbs", KyUnzipUtils::kUnsafeEntry},   {"climbs_inside", KyUnzipUtils::kUnsafeEntry},
      {"absolute", KyUnzipUtils::kUnsafeEntry}, {"backslash", KyUnzipUtils::kUnsafeEntry},
      {"link", KyUnzipUtils::kUnsafeEntry},     {"huge", KyUnzipUtils::kTooLarge},
  };
  for (const Case& c : cases) {
    // The target is a folder inside `outside`, so an escape would show there.
    TempFolder outside;
    std::string root = outside.path() + "root/";
    std::vector<unsigned char> bytes = archive(c.archive);
    EXPECT_EQ(KyUnzipUtils::saveAllFile(root.c_str(), "", bytes.data(), bytes.size()), c.result)
        << c.archive;
    EXPECT_EQ(outside.files(), Files{}) << c.archive;
  }
}

TEST_F(KyUnzipUtilsTest, SubdirIsCheckedLikeAnEntryName) {
  // The archive itself is a good one, so the refusal can come from the subfolder alone. The second
  // name starts inside the root and climbs out later; the last holds a single backslash.
  for (const char* subdir : {"../", "pack/../../", "/abs/", "a\\b/"}) {
    TempFolder outside;
    std::string root = outside.path() + "root/";
    std::vector<unsigned char> bytes = archive("flat");
    EXPECT_EQ(KyUnzipUtils::saveAllFile(root.c_str(), subdir, bytes.data(), bytes.size()),
              KyUnzipUtils::kUnsafeEntry)
        << subdir;
    EXPECT_EQ(outside.files(), Files{}) << subdir;
  }
  EXPECT_EQ(unzip("flat", ""), KyUnzipUtils::kEndOfArchive);
  EXPECT_TRUE(target.exists("hall_config.json"));
}

TEST_F(KyUnzipUtilsTest, LinksBelowTheTargetAreNotWrittenThrough) {
  // A link in a folder's place and one in a file's place, each pointing
  // outside the target: neither is followed, the outside stays untouched.
  struct Case {
    const char* link;
    const char* subdir;
  } cases[] = {{"pack", "pack/"}, {"pack/hall_config.json", "pack/"}, {"deep", "pack/"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    TempFolder outside;
    TempFolder root;
    std::filesystem::create_directories(root.path() + "pack");
    std::string link = root.path() + c.link;
    // The link needs a free name. For "pack" this removes the empty folder just made; for the
    // other two there is nothing there, which remove() reports by returning false, not by
    // throwing.
    std::filesystem::remove(link);
    // "deep" is a marker and not a place: the link goes to pack/dir, which the nested archive's
    // dir/inner/a.txt has to pass through.
    if (std::string(c.link) == "deep") {
      // The archive's own folder entry name leads into the link.
      link = root.path() + "pack/dir";
    }
    std::filesystem::create_symlink(outside.path(), link);
    std::vector<unsigned char> bytes = archive(std::string(c.link) == "deep" ? "nested" : "flat");
    EXPECT_EQ(KyUnzipUtils::saveAllFile(root.path().c_str(), c.subdir, bytes.data(), bytes.size()),
              KyUnzipUtils::kUnsafeEntry);
    EXPECT_EQ(outside.files(), Files{});
  }
}

TEST_F(KyUnzipUtilsTest, EntryCountAndFolderDepthAreCapped) {
  EXPECT_EQ(unzip("most_entries"), KyUnzipUtils::kEndOfArchive);
  // The cap is inclusive: an archive with exactly kMaxEntries files unpacks completely.
  EXPECT_EQ(target.files().size(), KyUnzipUtils::kMaxEntries);
  EXPECT_EQ(unzip("deepest", ""), KyUnzipUtils::kEndOfArchive);
  EXPECT_EQ(target.read("d/d/d/d/d/d/d/d/d/d/d/d/d/d/d/d/f.txt"), "x");
  for (const char* name : {"too_many_entries", "too_deep"}) {
    TempFolder fresh;
    std::vector<unsigned char> bytes = archive(name);
    EXPECT_EQ(KyUnzipUtils::saveAllFile(fresh.path().c_str(), "pack/", bytes.data(), bytes.size()),
              KyUnzipUtils::kTooLarge)
        << name;
    // A refused archive leaves nothing behind, not even the entries that would have fitted under
    // the cap.
    EXPECT_EQ(fresh.files(), Files{}) << name;
  }
}

TEST_F(KyUnzipUtilsTest, DamagedEntriesFail) {
  EXPECT_EQ(unzip("crc"), KyUnzipUtils::kDamagedEntry);
  EXPECT_EQ(unzip("short"), KyUnzipUtils::kDamagedEntry);
  EXPECT_FALSE(target.exists("pack/x.txt"));
  // A zip keeps its directory at the end, so a cut archive fails on opening and not at one of its
  // entries.
  EXPECT_EQ(unzip("truncated"), KyUnzipUtils::kNotAnArchive);
}

TEST_F(KyUnzipUtilsTest, SizeCapsApplyPerEntryAndInTotal) {
  // Both limits are inclusive and tried one byte short: 599 refuses an entry of 600, and 1199
  // refuses the sum 600 + 600 = 1200. In the second case the first entry would fit by itself, yet
  // no file is left.
  KyUnzipUtils::setMaxEntryBytes(599);
  EXPECT_EQ(unzip("two_of_600"), KyUnzipUtils::kTooLarge);
  KyUnzipUtils::setMaxEntryBytes(600);
  KyUnzipUtils::setMaxTotalBytes(1199);
  EXPECT_EQ(unzip("two_of_600"), KyUnzipUtils::kTooLarge);
  EXPECT_EQ(target.files(), Files{});
  KyUnzipUtils::setMaxTotalBytes(1200);
  EXPECT_EQ(unzip("two_of_600"), KyUnzipUtils::kEndOfArchive);
  EXPECT_EQ(target.files(), (Files{"pack/one.txt", "pack/two.txt"}));
}

TEST_F(KyUnzipUtilsTest, BuffersThatAreNoArchive) {
  const std::string text = "this is no zip archive at all";
  auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const char* root = target.path().c_str();
  EXPECT_EQ(KyUnzipUtils::saveAllFile(root, "pack/", bytes, text.size()),
            KyUnzipUtils::kNotAnArchive);
  // A size of zero counts as a missing argument even though the pointer is good.
  EXPECT_EQ(KyUnzipUtils::saveAllFile(root, "pack/", bytes, 0), KyUnzipUtils::kNullArgument);
  EXPECT_EQ(KyUnzipUtils::saveAllFile(root, "pack/", nullptr, 4), KyUnzipUtils::kNullArgument);
  EXPECT_EQ(KyUnzipUtils::saveAllFile(nullptr, "pack/", bytes, 4), KyUnzipUtils::kNullArgument);
  // These bytes are no archive, so getting kEmptyRoot shows that the root is checked before the
  // buffer is opened.
  EXPECT_EQ(KyUnzipUtils::saveAllFile("", "pack/", bytes, 4), KyUnzipUtils::kEmptyRoot);
  EXPECT_EQ(target.files(), Files{});
}

TEST_F(KyUnzipUtilsTest, AFailedWriteIsAFailure) {
  // A plain file in the folder's place is a write failure, whereas a link in the same place is
  // refused as unsafe.
  target.write("pack", "a file where the folder should be");
  EXPECT_EQ(unzip("flat", "pack/"), KyUnzipUtils::kWriteFailed);
}

}  // namespace
