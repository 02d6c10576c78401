/*
 * Checks which copy of a configuration file ConfigDocument::read hands out: the downloaded one in
 * the writable folder or the packaged one from the search path. Each test writes the copies it
 * needs and calls nameRead, where the first record's name tells which copy won and the captured
 * stderr tells what was warned. The reader remembers its warnings between reads, so the order of
 * reads within a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ConfigDocument.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Dictionary.h"
#include "engine/core/FileUtils.h"
#include "tests/support/TempFolder.h"

namespace {

// A downloaded copy in the writable folder's "config_normal/" and the
// packaged file in the search path.
class ConfigDocumentTest : public testing::Test {
 protected:
  void SetUp() override {
    // FileUtils is shared by the whole test program, so its paths are kept here and put back in
    // TearDown.
    previousPaths = engine::FileUtils::getInstance()->getSearchPaths();
    previousWritable = engine::FileUtils::getInstance()->getWritablePath();
    engine::FileUtils::getInstance()->setSearchPaths({packaged.path()});
    engine::FileUtils::getInstance()->setWritablePath(writable.path());
    // Without this, a warning already given in an earlier test would be held back in the next one,
    // and the tests would depend on their order.
    ConfigDocument::forgetWarnings();
    // This record also sets the types a download is compared with: id and name are strings, list
    // is an array.
    packaged.write("item_config.json", R"([{"id": "1", "name": "packaged", "list": [1]}])");
  }
  void TearDown() override {
    engine::FileUtils::getInstance()->setSearchPaths(previousPaths);
    engine::FileUtils::getInstance()->setWritablePath(previousWritable);
    engine::AutoreleasePool::shared().drain();
  }

  // The first record's name, and the warning lines the read wrote.
  std::string nameRead(std::string& warnings) {
    testing::internal::CaptureStderr();
    engine::Ref* document = nullptr;
    bool read = ConfigDocument::read("item_config.json", "Reader::load", document);
    // The capture ends before any of the returns below, because gtest allows only one stderr
    // capture at a time.
    warnings = testing::internal::GetCapturedStderr();
    auto* records = engine::as<engine::Array>(document);
    if (!read || !records || records->empty()) return "<none>";
    auto* first = engine::as<engine::Dictionary>(records->firstObject());
    return first ? first->stringForKey("name") : "<not a record>";
  }

  static int lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
  }

  TempFolder packaged;
  TempFolder writable;
  std::vector<std::string> previousPaths;
  std::string previousWritable;
};

TEST_F(ConfigDocumentTest, DamagedDownloadGivesWayToThePackagedFileWarnedOnce) {
  // The text breaks off inside the first record, like a download that was cut short.
  writable.write("config_normal/item_config.json", "[{\"id\": ");
  std::string warnings;
  EXPECT_EQ(nameRead(warnings), "packaged");
  EXPECT_NE(warnings.find("Warning: Reader::load: the downloaded item_config.json does not read; "
                          "the packaged one is used"),
            std::string::npos);
  for (int use = 0; use < 3; ++use) {
    EXPECT_EQ(nameRead(warnings), "packaged");
    EXPECT_EQ(warnings, "") << "once for as long as the file stays as it is";
  }
  // A new download is read again.
  writable.write("config_normal/item_config.json", R"([{"id": "1", "name": "downloaded"}])");
  // The changed file is judged afresh: the earlier failure no longer counts against it, and it
  // wins over the packaged copy again.
  EXPECT_EQ(nameRead(warnings), "downloaded");
  EXPECT_EQ(warnings, "");
}

TEST_F(ConfigDocumentTest, DownloadOverTheValueBudgetGivesWayToThePackagedFile) {
  std::string many = "[";
  // The result is well-formed JSON, an array of 100000 empty objects, so only the number of values
  // can be the reason to refuse it.
  for (int i = 0; i < 100000; ++i) many += i ? ",{}" : "{}";
  writable.write("config_normal/item_config.json", many + "]");
  std::string warnings;
  EXPECT_EQ(nameRead(warnings), "packaged");
}

TEST_F(ConfigDocumentTest, ValuesOfAnotherTypeThanThePackagedOnesAreWarnedOnceAndTaken) {
  // Record 0 differs in id and list, record 1 in name, which makes three warnings. The packaged
  // file has a single record, so record 1 is held against the types of a record it has no partner
  // for. Its list is an array as expected and says nothing.
  writable.write("config_normal/item_config.json",
                 R"([{"id": {"x": 1}, "name": "downloaded", "list": "1", "new": 5},
                     {"id": "2", "name": 7, "list": [2]}])");
  std::string warnings;
  EXPECT_EQ(nameRead(warnings), "downloaded");
  EXPECT_NE(warnings.find("Warning: ConfigDocument::read: item_config.json[0].id is an object "
                          "where the packaged file has a string"),
            std::string::npos)
      << warnings;
  EXPECT_NE(warnings.find("item_config.json[0].list is a string where the packaged file has an "
                          "array"),
            std::string::npos);
  EXPECT_NE(warnings.find("item_config.json[1].name is a number where the packaged file has a "
                          "string"),
            std::string::npos);
  EXPECT_EQ(lines(warnings), 3) << "members the packaged file lacks say nothing";
  EXPECT_EQ(nameRead(warnings), "downloaded");
  EXPECT_EQ(warnings, "");
}

TEST_F(ConfigDocumentTest, WithoutAnyReadableCopyTheReadFails) {
  // Both copies are cut off, so there is nothing to fall back on and the read must report failure.
  packaged.write("item_config.json", "{");
  writable.write("config_normal/item_config.json", "[");
  std::string warnings;
  EXPECT_EQ(nameRead(warnings), "<none>");
  EXPECT_NE(warnings.find("Warning: Reader::load: json == NULL"), std::string::npos);
}

}  // namespace
