/*
 * Checks that settings survive a restart and that damaged, oversized or unwritable files lose as
 * little as possible. Each test works in its own temporary folder, set as the writable path. A
 * restart is imitated by destroying the singleton and fetching it again, which makes it read the
 * file anew. Some tests write raw bytes over the store in between to imitate damage.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"

namespace {

namespace fs = std::filesystem;
using engine::UserDefault;

class UserDefaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "core-settings-XXXXXX").string();
    root = mkdtemp(pattern.data());
    // The path is set before the store is dropped, so the next getInstance builds its file path
    // inside the new folder.
    engine::FileUtils::getInstance()->setWritablePath(root.string());
    UserDefault::destroyInstance();
  }
  void TearDown() override {
    UserDefault::destroyInstance();
    // Drops the writable path too, which would otherwise still point at the folder removed on the
    // next line.
    engine::FileUtils::destroyInstance();
    fs::remove_all(root);
  }
  // As if the process had ended and started again.
  UserDefault* reopen() {
    // Pointers fetched earlier are invalid after this, so callers take the returned one.
    UserDefault::destroyInstance();
    return UserDefault::getInstance();
  }
  fs::path file() const { return root / UserDefault::kFileName; }
  void writeRaw(const fs::path& path, const std::string& bytes) {
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file when this returns.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  fs::path root;
};

TEST_F(UserDefaultTest, ValuesOfEveryTypeSurviveARestart) {
  UserDefault* store = UserDefault::getInstance();
  EXPECT_EQ(store->getFilePath(), file().string());
  store->setBoolForKey("mute", true);
  store->setIntegerForKey("kDidBuyTimes_12", -42);
  // This is 2^53 + 1, which a double cannot hold. Storing it by way of a double would bring back a
  // value one lower.
  store->setInt64ForKey("gold", 9007199254740993LL);
  store->setFloatForKey("volume", 0.3f);
  store->setDoubleForKey("ratio", 0.1);
  store->setStringForKey("name", "玩家 <&> \"1\"");

  store = reopen();
  EXPECT_TRUE(store->getBoolForKey("mute"));
  EXPECT_EQ(store->getIntegerForKey("kDidBuyTimes_12"), -42);
  EXPECT_EQ(store->getInt64ForKey("gold"), 9007199254740993LL);
  // Compared exactly and not approximately: the stored text must carry enough digits to give back
  // the same float.
  EXPECT_EQ(store->getFloatForKey("volume"), 0.3f);
  EXPECT_EQ(store->getDoubleForKey("ratio"), 0.1);
  EXPECT_EQ(store->getStringForKey("name"), "玩家 <&> \"1\"");
}

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults) {
  UserDefault* store = UserDefault::getInstance();
  EXPECT_TRUE(store->getBoolForKey("none", true));
  EXPECT_EQ(store->getIntegerForKey("none", 7), 7);
  EXPECT_EQ(store->getInt64ForKey("none", -1), -1);
  EXPECT_EQ(store->getFloatForKey("none", 0.5f), 0.5f);
  EXPECT_EQ(store->getDoubleForKey("none", 2.5), 2.5);
  EXPECT_EQ(store->getStringForKey("none", "x"), "x");
  // Reading with defaults must not create the file.
  EXPECT_FALSE(fs::exists(file()));
}

TEST_F(UserDefaultTest, StringsKeepEveryByte) {
  const std::string values[] = {
      "", "   ", " padded ", "line\r\nbreak", std::string("nul\0in", 6), "\x01\x1f tab\t"};
  UserDefault* store = UserDefault::getInstance();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    store->setStringForKey("key" + std::to_string(i), values[i]);
  }
  store = reopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    // The default "missing" tells a lost key apart from a stored empty string.
    EXPECT_EQ(store->getStringForKey("key" + std::to_string(i), "missing"), values[i]) << i;
  }
}

TEST_F(UserDefaultTest, DeletedValuesStayDeleted) {
  UserDefault* store = UserDefault::getInstance();
  store->setIntegerForKey("a", 1);
  store->setIntegerForKey("b", 2);
  store->deleteValueForKey("a");
  store = reopen();
  EXPECT_FALSE(store->hasKey("a"));
  EXPECT_EQ(store->getIntegerForKey("b"), 2);
}

TEST_F(UserDefaultTest, LeftOverTemporaryFileOfACrashedWriteIsIgnored) {
  UserDefault* store = UserDefault::getInstance();
  store->setStringForKey("token", "kept");
  // Imitates a write that stopped halfway under a temporary name. Only the real file may be
  // loaded, and later writes must still work with this one lying beside it.
  writeRaw(file().string() + ".tmp-99999", "<userDefault><entry key=\"tok");
  store = reopen();
  EXPECT_EQ(store->getStringForKey("token"), "kept");
  store->setIntegerForKey("after", 1);
  EXPECT_EQ(reopen()->getIntegerForKey("after"), 1);
}

TEST_F(UserDefaultTest, TruncatedFileGivesDefaultsAndIsKeptAside) {
  // The file is read back with no flush in between, so the test relies on the setter writing at
  // once.
  UserDefault::getInstance()->setStringForKey("token", "abc");
  std::string whole;
  {
    std::ifstream in(file(), std::ios::binary);
    whole.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Half the file leaves the markup unclosed. None of it is used: the token falls back to its
  // default.
  writeRaw(file(), whole.substr(0, whole.size() / 2));

  UserDefault* store = reopen();
  EXPECT_EQ(store->getStringForKey("token", "default"), "default");
  EXPECT_TRUE(fs::exists(file().string() + ".corrupt"));
  store->setIntegerForKey("fresh", 5);
  EXPECT_EQ(reopen()->getIntegerForKey("fresh"), 5);
}

TEST_F(UserDefaultTest, EarlierKeptCopiesAreNeverOverwritten) {
  writeRaw(file(), "first damaged <");
  // Opening moves the damaged file aside, and the setter then writes a new one, which the next
  // line damages again.
  reopen()->setIntegerForKey("a", 1);
  writeRaw(file(), "second damaged <");
  reopen();
  auto read = [](const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(read(file().string() + ".corrupt"), "first damaged <");
  EXPECT_EQ(read(file().string() + ".corrupt.1"), "second damaged <");
}

TEST_F(UserDefaultTest, StoreOverItsBoundIsKeptAsideUnreadAndNeverWritten) {
  // The content is well formed and only its size is wrong: the value alone fills the bound, and
  // the tags push it over.
  std::string large = "<userDefault><entry key=\"a\">" +
                      std::string(UserDefault::kMaxFileBytes, 'x') + "</entry></userDefault>";
  writeRaw(file(), large);
  UserDefault* store = reopen();
  EXPECT_FALSE(store->hasKey("a"));
  // The size matches in full, so the file was kept whole and not cut to the bound.
  EXPECT_EQ(fs::file_size(file().string() + ".corrupt"), large.size());

  store->setIntegerForKey("small", 1);
  // "small" still fitted and reached the file. With "huge" added the whole store is over the
  // bound, so the write is refused and the earlier file stays as it was.
  store->setStringForKey("huge", std::string(UserDefault::kMaxFileBytes, 'y'));
  EXPECT_FALSE(store->flush());
  EXPECT_EQ(reopen()->getIntegerForKey("small"), 1) << "the last file that fitted stays";
}

TEST_F(UserDefaultTest, FailedWriteIsReportedAndRetriedByFlush) {
  UserDefault* store = UserDefault::getInstance();
  // Created after the store was opened, so only writing meets the folder and not loading.
  fs::create_directories(root / UserDefault::kFileName);  // a folder where the file belongs
  store->setIntegerForKey("a", 1);
  EXPECT_FALSE(store->flush());
  // The failed write does not undo the change in memory, which is what lets the later flush save
  // it.
  EXPECT_EQ(store->getIntegerForKey("a"), 1);
  fs::remove(root / UserDefault::kFileName);
  EXPECT_TRUE(store->flush());
  EXPECT_EQ(reopen()->getIntegerForKey("a"), 1);
}

TEST_F(UserDefaultTest, ValuesReadAcrossTypes) {
  UserDefault* store = UserDefault::getInstance();
  store->setStringForKey("digits", "12abc");
  store->setBoolForKey("flag", true);
  // Conversion takes the leading digits and stops at the first letter, so "12abc" reads as 12, and
  // as true when read as a bool.
  EXPECT_EQ(store->getIntegerForKey("digits"), 12);
  EXPECT_TRUE(store->getBoolForKey("digits"));
  EXPECT_EQ(store->getStringForKey("flag"), "true");
  store->setIntegerForKey("zero", 0);
  // A stored 0 reads as false although the default is true: a default counts only when the key is
  // absent.
  EXPECT_FALSE(store->getBoolForKey("zero", true));
}

}  // namespace
