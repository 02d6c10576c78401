/*
 * Finds a configuration file, parses it and hands it back as engine containers, falling back to
 * the packaged file when a downloaded copy does not parse. read drives the work: loadWithFallback
 * chooses the copy, and checkKinds compares a good download with the packaged file. Two maps
 * shared by all calls remember, by path and file stamp, which downloads were found damaged or
 * already compared. They have no lock, so calls must not overlap.
 */
#include "data/ConfigDocument.h"

#include <jansson.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"
#include "engine/core/FileUtils.h"
#include "util/KyUtil.h"
#include "util/ZJSON.h"

namespace {

// What tells one version of a file from the next.
struct FileStamp {
  std::uintmax_t size = 0;
  std::filesystem::file_time_type written{};
  bool operator==(const FileStamp&) const = default;
};

FileStamp stampOf(const std::string& path) {
  // The error_code overloads do not throw: a missing file gets fixed error values, so its stamp
  // still equals itself from call to call.
  std::error_code error;
  FileStamp stamp;
  stamp.size = std::filesystem::file_size(path, error);
  stamp.written = std::filesystem::last_write_time(path, error);
  return stamp;
}

// Downloaded files warned about, with the version that was: a damaged one
// is not read again while it stays so, a mistyped one not checked again.
std::map<std::string, FileStamp> damagedFiles;
std::map<std::string, FileStamp> checkedFiles;

bool seenAsIs(const std::map<std::string, FileStamp>& seen, const std::string& path) {
  auto found = seen.find(path);
  return found != seen.end() && found->second == stampOf(path);
}

const char* kindOf(const json_t* json) {
  switch (json_typeof(json)) {
    case JSON_OBJECT:
      return "an object";
    case JSON_ARRAY:
      return "an array";
    case JSON_STRING:
      return "a string";
    // Integers and reals count as one kind, so 1 against 1.5 gives no warning.
    case JSON_INTEGER:
    case JSON_REAL:
      return "a number";
    case JSON_TRUE:
    case JSON_FALSE:
      return "a boolean";
    case JSON_NULL:
      return "null";
  }
  return "?";
}

// Warns where the downloaded value's kind differs from the packaged one's.
// Null on either side, and members the packaged file lacks, say nothing.
void compareKinds(const json_t* packaged, const json_t* downloaded, const std::string& where,
                  const char* fileName, engine::LogBudget& warnings) {
  if (json_is_null(packaged) || json_is_null(downloaded)) return;
  // The std::string makes this compare the text; two char pointers would compare addresses.
  if (std::string(kindOf(packaged)) != kindOf(downloaded)) {
    warnings.warn("Warning: ConfigDocument::read: %s%s is %s where the packaged file has %s",
                  fileName, where.c_str(), kindOf(downloaded), kindOf(packaged));
    // Stops here because members of different kinds cannot be matched; below this point both
    // values are of the same kind.
    return;
  }
  if (json_is_object(packaged)) {
    const char* key;
    json_t* value;
    json_object_foreach(const_cast<json_t*>(downloaded), key, value) {
      if (const json_t* expected = json_object_get(packaged, key)) {
        compareKinds(expected, value, where + "." + key, fileName, warnings);
      }
    }
  } else if (json_is_array(packaged) && json_array_size(packaged) > 0) {
    // The first packaged element is the model for all downloaded ones: with [{"a":1}] packaged and
    // [{"a":1},{"a":"x"}] downloaded, the warning names the place [1].a. The reference is borrowed
    // and must not be released.
    const json_t* expected = json_array_get(packaged, 0);
    std::size_t index;
    json_t* element;
    json_array_foreach(downloaded, index, element) {
      compareKinds(expected, element, where + "[" + std::to_string(index) + "]", fileName,
                   warnings);
    }
  }
}

void checkKinds(const std::string& path, const std::string& packagedPath, const json_t* json,
                const char* fileName) {
  if (seenAsIs(checkedFiles, path)) return;
  // Recorded before the comparison, so a file without a usable packaged counterpart is not checked
  // again either, until its size or time changes.
  checkedFiles[path] = stampOf(path);
  engine::FileUtils* files = engine::FileUtils::getInstance();
  if (packagedPath.empty() || !files->isFileExist(packagedPath)) return;
  json_t* packaged = ZJSON::JSONWithPath(packagedPath.c_str());
  if (!packaged) return;
  engine::LogBudget warnings(fileName);
  compareKinds(packaged, json, "", fileName, warnings);
  json_release(packaged);
}

// The downloaded copy, or the packaged file when that one does not read.
json_t* loadWithFallback(const std::string& path, const char* fileName, const char* reader) {
  std::string packaged = engine::FileUtils::getInstance()->fullPathForFilename(fileName);
  // The lookup gave the packaged file itself, so there is nothing to compare it with or fall back
  // to.
  if (path == packaged) return ZJSON::JSONWithPath(path.c_str());
  json_t* json = nullptr;
  // A download known as damaged skips straight to the packaged file; a replaced one has a new
  // stamp and is tried again.
  if (!seenAsIs(damagedFiles, path)) {
    json = ZJSON::JSONWithPath(path.c_str());
    if (json) {
      checkKinds(path, packaged, json, fileName);
      return json;
    }
    damagedFiles[path] = stampOf(path);
    engine::log("Warning: %s: the downloaded %s does not read; the packaged one is used", reader,
                fileName);
  }
  if (packaged.empty() || !engine::FileUtils::getInstance()->isFileExist(packaged)) return nullptr;
  return ZJSON::JSONWithPath(packaged.c_str());
}

}  // namespace

bool ConfigDocument::read(const char* fileName, const char* reader, engine::Ref*& document) {
  // Cleared first, so the caller finds null after each failure.
  document = nullptr;
  engine::String* path = KyUtil::getConfigPathWithName(fileName);
  if (!path || path->length() == 0) {
    engine::log("Warning: %s: path == NULL || path->length() == 0", reader);
    return false;
  }
  json_t* json = loadWithFallback(path->getString(), fileName, reader);
  if (!json) {
    engine::log("Warning: %s: json == NULL", reader);
    return false;
  }
  // The conversion must come before the release of the parsed tree. The caller has to retain the
  // document to keep it, and must expect null even when the result is true.
  document = ZJSON::objectWithJSON(json);
  json_release(json);
  if (document) document->autorelease();
  return true;
}

void ConfigDocument::forgetWarnings() {
  damagedFiles.clear();
  checkedFiles.clear();
}
