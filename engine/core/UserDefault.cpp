/*
 * Keeps key/value settings as strings in memory and mirrors them in one XML file in the writable
 * path. The first getInstance builds the store and loads the file; an unreadable file is moved out
 * of the way and the store starts empty. Typed getters parse the stored string on each read, and
 * typed setters format their value and pass it to setValue. A change is written at once by
 * rewriting the whole file, and dirty_ stays set after a failed write so that a later change or
 * flush tries again.
 */
#include "engine/core/UserDefault.h"

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/LogBudget.h"
#include "engine/base/String.h"
#include "engine/core/FileUtils.h"

namespace engine {

namespace {

UserDefault* instance = nullptr;
constexpr const char* kRootName = "userDefault";
constexpr const char* kEntryName = "entry";

// XML text cannot carry most control characters (and a parser folds \r):
// such values are written in hexadecimal and marked.
bool needsHex(const std::string& value) {
  // A NUL byte is caught here too, which would otherwise cut the value short where it is written
  // through c_str(). Bytes from 0x80 up pass as they are, so UTF-8 text stays readable in the
  // file.
  for (unsigned char c : value) {
    if (c < 0x20 && c != '\t' && c != '\n') return true;
  }
  return false;
}

std::string toHex(const std::string& value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : value) {
    // High half first: the byte 0x0d becomes "0d".
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  // Upper-case digits end here as well, since toHex writes lower case only.
  return -1;
}

bool fromHex(std::string_view hex, std::string& value) {
  if (hex.size() % 2 != 0) return false;
  value.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int high = hexDigit(hex[i]);
    int low = hexDigit(hex[i + 1]);
    // value keeps the bytes decoded so far, so the caller must not use it after a false result.
    if (high < 0 || low < 0) return false;
    value += static_cast<char>(high * 16 + low);
  }
  return true;
}

std::string formatted(const char* format, auto value) {
  // Wide enough for the longest number formatted here: a double with 17 digits, sign and exponent
  // takes 24 characters.
  char buffer[64];
  std::snprintf(buffer, sizeof(buffer), format, value);
  return buffer;
}

}  // namespace

UserDefault* UserDefault::getInstance() {
  if (!instance) {
    FileUtils* files = FileUtils::getInstance();
    instance = new UserDefault(files->getWritablePath() + kFileName);
  }
  return instance;
}

void UserDefault::destroyInstance() {
  // A last try for changes whose earlier write failed; without any, flush returns at once.
  if (instance) instance->flush();
  delete instance;
  instance = nullptr;
}

UserDefault::UserDefault(std::string path) : path_(std::move(path)) {
  load();
}

void UserDefault::load() {
  FileUtils* files = FileUtils::getInstance();
  std::error_code error;
  // A missing file is the normal first start: no warning, and each getter gives its fallback.
  if (!std::filesystem::exists(path_, error)) return;
  std::vector<unsigned char> text;
  pugi::xml_document document;
  pugi::xml_parse_result parsed;
  // When the read fails, parsed keeps its default status, which counts as an error, so this case
  // ends in keepAside() too.
  if (files->getDataFromFile(path_, text, kMaxFileBytes)) {
    // parse_ws_pcdata_single keeps a value made of blanks alone, which would otherwise come back
    // empty; leaving out parse_eol keeps line ends as they stand in the file.
    parsed = document.load_buffer(text.data(), text.size(),
                                  (pugi::parse_default | pugi::parse_ws_pcdata_single) &
                                      ~(pugi::parse_doctype | pugi::parse_eol));
  }
  pugi::xml_node root = document.child(kRootName);
  if (!parsed || !root) {
    log("Warning: UserDefault::load: %s is unreadable, starting with defaults", path_.c_str());
    keepAside();
    return;
  }
  LogBudget warnings("UserDefault::load");
  for (pugi::xml_node entry : root.children(kEntryName)) {
    pugi::xml_attribute key = entry.attribute("key");
    if (!key) continue;
    // A missing attribute reads as false, so plain entries need no mark.
    if (!entry.attribute("hex").as_bool()) {
      values_[key.value()] = entry.text().get();
      continue;
    }
    std::string value;
    if (fromHex(entry.text().get(), value)) {
      values_[key.value()] = std::move(value);
    } else {
      warnings.warn("Warning: UserDefault::load: a value of %s is damaged, skipped", path_.c_str());
    }
  }
}

// Kept aside rather than overwritten by the next write: whatever can still
// be recovered from it stays on disk, and so does what an earlier damaged
// start kept.
void UserDefault::keepAside() {
  std::error_code error;
  for (int copy = 0; copy < kMaxKeptCopies; ++copy) {
    // Tries the suffix .corrupt, then .corrupt.1, .corrupt.2 and so on, and takes the first free
    // name.
    std::string kept = path_ + ".corrupt" + (copy ? "." + std::to_string(copy) : "");
    if (std::filesystem::exists(kept, error)) continue;
    std::filesystem::rename(path_, kept, error);
    return;
  }
  log("Warning: UserDefault::load: %d damaged copies are kept already; %s is removed",
      kMaxKeptCopies, path_.c_str());
  std::filesystem::remove(path_, error);
}

bool UserDefault::flush() {
  if (!dirty_) return true;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(kRootName);
  for (const auto& [key, value] : values_) {
    pugi::xml_node entry = root.append_child(kEntryName);
    entry.append_attribute("key").set_value(key.c_str());
    if (needsHex(value)) {
      entry.append_attribute("hex").set_value(true);
      entry.text().set(toHex(value).c_str());
    } else {
      entry.text().set(value.c_str());
    }
  }
  // Built in memory first, so that the size is known before the file is touched.
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  if (out.str().size() > kMaxFileBytes) {
    // It could not be read back: the file in place stays as it is.
    log("Warning: UserDefault::flush: the store would pass %zu bytes; not written", kMaxFileBytes);
    return false;
  }
  if (!FileUtils::getInstance()->writeStringToFile(out.str(), path_)) {
    log("Warning: UserDefault::flush: cannot write %s", path_.c_str());
    return false;
  }
  dirty_ = false;
  return true;
}

const std::string* UserDefault::find(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

bool UserDefault::getBoolForKey(const std::string& key, bool fallback) const {
  const std::string* value = find(key);
  if (!value) return fallback;
  // setBoolForKey writes "true"; the number test lets a nonzero value from setIntegerForKey count
  // as true too.
  return *value == "true" || readInt(*value) != 0;
}

int UserDefault::getIntegerForKey(const std::string& key, int fallback) const {
  const std::string* value = find(key);
  // fallback stands for a missing key only; a stored text that is no number still goes through
  // readInt.
  return value ? readInt(*value) : fallback;
}

std::int64_t UserDefault::getInt64ForKey(const std::string& key, std::int64_t fallback) const {
  const std::string* value = find(key);
  return value ? readInt64(*value) : fallback;
}

float UserDefault::getFloatForKey(const std::string& key, float fallback) const {
  const std::string* value = find(key);
  return value ? static_cast<float>(readDouble(*value)) : fallback;
}

double UserDefault::getDoubleForKey(const std::string& key, double fallback) const {
  const std::string* value = find(key);
  return value ? readDouble(*value) : fallback;
}

std::string UserDefault::getStringForKey(const std::string& key,
                                         const std::string& fallback) const {
  const std::string* value = find(key);
  return value ? *value : fallback;
}

void UserDefault::setValue(const std::string& key, std::string value) {
  auto it = values_.find(key);
  // The dirty_ test matters after a failed write: setting the same value again then retries it
  // instead of returning here.
  if (it != values_.end() && it->second == value && !dirty_) return;
  values_[key] = std::move(value);
  dirty_ = true;
  flush();
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
  setValue(key, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
  setValue(key, std::to_string(value));
}

void UserDefault::setInt64ForKey(const std::string& key, std::int64_t value) {
  setValue(key, formatted("%" PRId64, value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
  // Nine significant digits give the same float back.
  setValue(key, formatted("%.9g", static_cast<double>(value)));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
  // 17 significant digits bring back the same double.
  setValue(key, formatted("%.17g", value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
  setValue(key, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
  if (values_.erase(key) == 0) return;
  dirty_ = true;
  flush();
}

}  // namespace engine
