/*
 * Checks the helpers for text, dates and files in two groups. The first fixture calls them
 * directly: shortening amounts, weekdays, splitting, making folders and writing files. The second
 * points the FileUtils singleton at two temporary folders, one for downloaded copies and one for
 * packaged assets, and checks which of them a lookup picks. Strings and arrays come back as engine
 * objects that the tests do not release, so the pool is drained after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/FileUtils.h"
#include "tests/support/TempFolder.h"
#include "util/KyUtil.h"

namespace {

class KyUtilTest : public testing::Test {
 protected:
  void TearDown() override { engine::AutoreleasePool::shared().drain(); }

  // Copies the pieces into plain strings so that a whole list can be compared at once. Neither
  // argument may be null: strSplit then returns null, and the loop would dereference it.
  static std::vector<std::string> pieces(const char* text, const char* delimiter) {
    std::vector<std::string> out;
    engine::Array* array = KyUtil::strSplit(text, delimiter);
    for (engine::Ref* piece : *array) out.push_back(engine::as<engine::String>(piece)->getString());
    return out;
  }
};

TEST_F(KyUtilTest, ShortensAmounts) {
  // An amount whose size is below limit × 1000 is written in full: 50000 with limit 100 stays as
  // it is, since 50000 < 100000. From there on it is cut, not rounded, to units of 万 (10,000) and
  // 亿 (100,000,000), so 12345 with limit 10 becomes 1万2千. A limit of zero or less keeps just the
  // leading unit, 1万. The sign is carried over, and INT64_MIN is in the table because its
  // magnitude does not fit a signed 64-bit number.
  struct Case {
    std::int64_t amount;
    int limit;
    const char* text;
  } cases[] = {
      {0, 10, "0"},
      {9999, 10, "9999"},
      {12345, 10, "1万2千"},
      {100000, 10, "10万"},
      {123456789, 10, "1亿2千万"},
      {-15000, 10, "-1万5千"},
      {12345, 0, "1万"},
      {10000, 0, "1万"},
      {1234567890, 0, "12亿"},
      {50000, 100, "50000"},
      {123456, 100, "12万3千"},
      {99999999, 100000, "99999999"},
      {99999999, 10, "9999万"},
      {100000000, 10, "1亿"},
      {-9999, 10, "-9999"},
      {12345, -5, "1万"},
      // limit × 1000 beyond 32 bits still shows the amount in full.
      {5000000000, 6000000, "5000000000"},
      {INT64_MAX, 10, "92233720368亿"},
      {INT64_MIN, 10, "-92233720368亿"},
      {-123456789012, INT_MAX, "-123456789012"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KyUtil::shortcutWithNumber(c.amount, c.limit)->getString(), c.text)
        << c.amount << " limit " << c.limit;
  }
}

TEST_F(KyUtilTest, Weekdays) {
  // Days count from Monday as 1, and 8 marks a date out of range. 1 March 2000 depends on the
  // century rule: 2000 divides by 400, so it had a 29 February.
  struct Case {
    int year, month, day, weekday;
  } cases[] = {
      {2024, 1, 1, 1},   {2024, 2, 29, 4}, {2000, 3, 1, 3}, {1970, 1, 1, 4},
      {2026, 12, 29, 2}, {2024, 13, 1, 8}, {2024, 0, 1, 8}, {2024, 1, 0, 8},
      {2024, 1, 32, 8},  {0, 1, 1, 8},     {-5, 1, 1, 8},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KyUtil::GetWeekday(c.year, c.month, c.day), c.weekday)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST_F(KyUtilTest, Splits) {
  using V = std::vector<std::string>;
  // A closing delimiter adds no empty piece, but a leading or doubled one does. Empty text gives
  // an empty array, which differs from the null given for a null argument.
  EXPECT_EQ(pieces("a,b,", ","), (V{"a", "b"}));
  EXPECT_EQ(pieces(",a", ","), (V{"", "a"}));
  EXPECT_EQ(pieces("x,x", ","), (V{"x", "x"}));
  EXPECT_EQ(pieces("abc", ","), (V{"abc"}));
  EXPECT_EQ(pieces("a,,b", ","), (V{"a", "", "b"}));
  EXPECT_EQ(pieces("", ","), V{});
  EXPECT_EQ(pieces("1_2_3", "_"), (V{"1", "2", "3"}));
  EXPECT_EQ(KyUtil::strSplit(nullptr, ","), nullptr);
  EXPECT_EQ(KyUtil::strSplit("a", nullptr), nullptr);
}

TEST_F(KyUtilTest, CreatesFoldersOnce) {
  TempFolder temp;
  std::string folder = temp.path() + "made";
  EXPECT_TRUE(KyUtil::createDirectory(folder.c_str()));
  // A folder that already exists counts as success, so callers need not test for it first.
  EXPECT_TRUE(KyUtil::createDirectory(folder.c_str()));
  temp.write("plain", "x");
  EXPECT_FALSE(KyUtil::createDirectory((temp.path() + "plain").c_str()));
  // Just the last level is made; missing parents are a failure here, unlike in
  // writeFileToTargetFolder.
  EXPECT_FALSE(KyUtil::createDirectory((temp.path() + "no/such/parent").c_str()));
}

TEST_F(KyUtilTest, WritesBelowCreatedFolders) {
  TempFolder temp;
  std::string root = temp.path() + "root/";
  const std::string content = "{\"a\":1}";
  auto* bytes = reinterpret_cast<const unsigned char*>(content.data());
  // Neither the root nor the two folders below it exist yet; the call makes them all.
  EXPECT_TRUE(KyUtil::writeFileToTargetFolder(root.c_str(), "config_normal/x/", "a.json", bytes,
                                              content.size()));
  EXPECT_EQ(temp.read("root/config_normal/x/a.json"), content);
  // Overwrites, and an empty file is a file.
  EXPECT_TRUE(KyUtil::writeFileToTargetFolder(root.c_str(), "config_normal/x", "a.json", bytes, 0));
  EXPECT_EQ(temp.read("root/config_normal/x/a.json"), "");
}

TEST_F(KyUtilTest, ReportsFailedWrites) {
  TempFolder temp;
  std::string root = temp.path();
  const unsigned char byte = 'x';
  // Null is refused for the root and for the subfolder, while an empty subfolder is allowed and
  // means the root itself.
  EXPECT_FALSE(KyUtil::writeFileToTargetFolder(nullptr, "", "f", &byte, 1));
  EXPECT_FALSE(KyUtil::writeFileToTargetFolder(root.c_str(), nullptr, "f", &byte, 1));
  // Folders inside the file name are not made, so the open fails.
  EXPECT_FALSE(KyUtil::writeFileToTargetFolder(root.c_str(), "", "missing/f", &byte, 1));
  EXPECT_FALSE(temp.exists("missing"));
  // A file where a folder of subdir should be.
  temp.write("blocked", "x");
  EXPECT_FALSE(KyUtil::writeFileToTargetFolder(root.c_str(), "blocked/", "f", &byte, 1));
  // A full device refuses the bytes.
  struct stat info {};
  // Linux offers this device, and its writes fail for lack of space; where it is absent the check
  // is skipped. With buffered output a single byte may fail no sooner than flush or close, so
  // those results matter too.
  if (::stat("/dev/full", &info) == 0) {
    EXPECT_FALSE(KyUtil::writeFileToTargetFolder("/dev/", "", "full", &byte, 1));
  }
}

}  // namespace

namespace {

// A writable folder with downloaded copies and a packaged assets folder.
class KyUtilLookupTest : public testing::Test {
 protected:
  TempFolder writable;
  TempFolder assets;

  // Both paths live in a singleton, which TearDown destroys so that the next test does not inherit
  // them. The temporary folders are members and outlast TearDown.
  void SetUp() override {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setWritablePath(writable.path());
    files->setSearchPaths({assets.path()});
  }
  void TearDown() override {
    engine::AutoreleasePool::shared().drain();
    engine::FileUtils::destroyInstance();
  }

  // A null path becomes a readable text, so that a failed comparison prints it instead of
  // dereferencing null.
  static std::string text(engine::String* path) { return path ? path->getString() : "<null>"; }
};

TEST_F(KyUtilLookupTest, DownloadedConfigurationWins) {
  assets.write("hall_config.json", "packaged");
  writable.write("config_normal/hall_config.json", "downloaded");
  EXPECT_EQ(text(KyUtil::getConfigPathWithName("hall_config.json")),
            writable.path() + "config_normal/hall_config.json");
  // With the download gone the same call has to find the packaged copy, so an earlier answer must
  // not be remembered.
  std::filesystem::remove(writable.path() + "config_normal/hall_config.json");
  EXPECT_EQ(text(KyUtil::getConfigPathWithName("hall_config.json")),
            assets.path() + "hall_config.json");
  EXPECT_EQ(text(KyUtil::getConfigPathWithName("absent.json")), "<null>");
  EXPECT_EQ(text(KyUtil::getConfigPathWithName("")), "<null>");
  EXPECT_EQ(text(KyUtil::getConfigPathWithName(nullptr)), "<null>");
}

TEST_F(KyUtilLookupTest, EachLookupHasItsFolder) {
  writable.write("image/emo/e.plist", "x");
  writable.write("image/mm/m.png", "x");
  writable.write("image/effect/a.plist", "x");
  EXPECT_EQ(text(KyUtil::getEMOPathWithName("e.plist")), writable.path() + "image/emo/e.plist");
  EXPECT_EQ(text(KyUtil::getGirlsPathWithName("m.png")), writable.path() + "image/mm/m.png");
  EXPECT_EQ(text(KyUtil::getSeatAnimatePathWithName("a.plist")),
            writable.path() + "image/effect/a.plist");
  // The picture exists, but under image/mm, and one lookup does not search another's folder.
  EXPECT_EQ(text(KyUtil::getEMOPathWithName("m.png")), "<null>");
}

TEST_F(KyUtilLookupTest, DialectSoundsFallBackToDefaultThenPackaged) {
  // The order tried is the dialect's pack, then the default pack, then the packaged assets. Each
  // of these files lies in one place, so the returned path tells which step found it.
  writable.write("sound/sichuan/sound/pong.mp3", "x");
  writable.write("sound/default/sound/chow.mp3", "x");
  writable.write("sound/default/voice/hello.mp3", "x");
  assets.write("draw.mp3", "x");
  EXPECT_EQ(text(KyUtil::getSoundPathWithName("pong.mp3", "sichuan")),
            writable.path() + "sound/sichuan/sound/pong.mp3");
  EXPECT_EQ(text(KyUtil::getSoundPathWithName("chow.mp3", "sichuan")),
            writable.path() + "sound/default/sound/chow.mp3");
  EXPECT_EQ(text(KyUtil::getVoicePathWithName("hello.mp3", "sichuan")),
            writable.path() + "sound/default/voice/hello.mp3");
  EXPECT_EQ(text(KyUtil::getSoundPathWithName("draw.mp3", "sichuan")), assets.path() + "draw.mp3");
  EXPECT_EQ(text(KyUtil::getSoundPathWithName("none.mp3", "sichuan")), "<null>");
  // The pong of one pack is not a voice, nor in the default pack.
  EXPECT_EQ(text(KyUtil::getVoicePathWithName("pong.mp3", "sichuan")), "<null>");
  EXPECT_EQ(text(KyUtil::getSoundPathWithName("pong.mp3", "default")), "<null>");
}

TEST_F(KyUtilLookupTest, NamesThatLeaveTheirFolderAreRefused) {
  writable.write("secret.json", "x");
  writable.write("sound/default/sound/x.mp3", "x");
  // The file does exist one level above config_normal, so null here means refusal and not absence.
  EXPECT_EQ(text(KyUtil::getConfigPathWithName("../secret.json")), "<null>");
  EXPECT_EQ(text(KyUtil::getConfigPathWithName((writable.path() + "secret.json").c_str())),
            "<null>");
  // A dialect that climbs out of its folder does not end the lookup: the default pack is still
  // tried, and x.mp3 is found there.
  EXPECT_EQ(text(KyUtil::getSoundPathWithName("x.mp3", "../default/sound/..")),
            writable.path() + "sound/default/sound/x.mp3");
}

}  // namespace
