/*
 * Finds resource files, shortens amounts for display, works out weekdays, splits strings and
 * writes files. The path getters share downloadedOrPackaged, which prefers a downloaded copy below
 * the writable folder to the packaged one; the sound and voice getters first try a dialect pack
 * through dialectPath. writeFileToTargetFolder makes root, then the folders below it, then writes
 * the file, stopping at the first step that fails. Nothing is kept between calls.
 */
#include "util/KyUtil.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace {

constexpr std::uint64_t kTenThousand = 10'000;
constexpr std::uint64_t kHundredMillion = 100'000'000;

// The magnitude of any 64-bit amount, INT64_MIN included.
std::uint64_t magnitude(std::int64_t amount) {
  auto bits = static_cast<std::uint64_t>(amount);
  // Negating INT64_MIN as a signed number would overflow; in unsigned arithmetic it gives 2^63.
  return amount < 0 ? ~bits + 1 : bits;
}

std::string unitText(std::uint64_t value, std::uint64_t unit, const char* unitName,
                     const char* lowerName, int limit) {
  std::uint64_t leading = value / unit;
  // The first digit below the unit, cut and not rounded: 12,345 in units of 10,000 gives 1 and 2,
  // since 2,345 / 1,000 is 2. With a limit of 10 the text is "1万2千"; 1,239,999 has 123 leading
  // units, past the limit, and gives "123万".
  std::uint64_t lower = (value % unit) / (unit / 10);
  char buffer[64];
  if (lower > 0 && static_cast<std::int64_t>(leading) < limit) {
    std::snprintf(buffer, sizeof buffer, "%llu%s%llu%s", static_cast<unsigned long long>(leading),
                  unitName, static_cast<unsigned long long>(lower), lowerName);
  } else {
    std::snprintf(buffer, sizeof buffer, "%llu%s", static_cast<unsigned long long>(leading),
                  unitName);
  }
  return buffer;
}

std::string amountText(std::uint64_t value, int limit) {
  // Widened before multiplying, so a large limit cannot overflow int. A limit of 100 writes
  // amounts below 100,000 in full; zero or less leaves that to amounts below 10,000, and the test
  // for > 0 keeps a negative bound from turning into a huge unsigned one.
  std::int64_t fullBelow = static_cast<std::int64_t>(limit) * 1000;
  if (value < kTenThousand || (fullBelow > 0 && value < static_cast<std::uint64_t>(fullBelow))) {
    return std::to_string(value);
  }
  if (value < kHundredMillion) return unitText(value, kTenThousand, "万", "千", limit);
  return unitText(value, kHundredMillion, "亿", "千万", limit);
}

bool isDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Walks down from `path` (which ends with a slash) through the pieces of
// subdir, creating each missing folder; `path` ends at the last one.
bool createFolders(std::string& path, std::string_view subdir) {
  while (!subdir.empty()) {
    std::size_t slash = subdir.find('/');
    std::string_view name = subdir.substr(0, slash);
    subdir.remove_prefix(slash == std::string_view::npos ? subdir.size() : slash + 1);
    if (name.empty()) continue;
    path.append(name).append("/");
    // The second look covers a folder that something else made between the first look and mkdir.
    if (!isDirectory(path) && ::mkdir(path.c_str(), 0777) != 0 && !isDirectory(path)) {
      engine::log("Warning: KyUtil::writeFileToTargetFolder: cannot create %s", path.c_str());
      return false;
    }
  }
  return true;
}

bool writeWhole(const std::string& path, const unsigned char* bytes, std::size_t length) {
  std::FILE* file = std::fopen(path.c_str(), "wb+");
  if (!file) {
    engine::log("Warning: KyUtil::writeFileToTargetFolder: cannot open %s", path.c_str());
    return false;
  }
  // fwrite is skipped for length 0, where bytes may be null. The result of fclose counts too,
  // because buffered data may go out only then.
  bool written = length == 0 || std::fwrite(bytes, 1, length, file) == length;
  bool closed = std::fclose(file) == 0;
  if (!written || !closed) {
    engine::log("Warning: KyUtil::writeFileToTargetFolder: cannot write %s", path.c_str());
  }
  return written && closed;
}

// Names come from configuration files and server data: one that climbs out of
// its folder or is absolute would read files outside the resource folders.
bool isResourceName(std::string_view name) {
  return !name.empty() && name.front() != '/' &&
         engine::FileUtils::isSafeRelativeName(std::string(name));
}

engine::String* downloadedOrPackaged(const char* name, const std::string& folder) {
  if (!name || !*name) return nullptr;
  if (!isResourceName(name)) {
    engine::log("Warning: KyUtil: refused the resource name %s", name);
    return nullptr;
  }
  engine::FileUtils* files = engine::FileUtils::getInstance();
  const std::string& writable = files->getWritablePath();
  if (writable.empty()) return nullptr;
  // folder applies only to the downloaded copy; the packaged file is looked up by its bare name.
  std::string downloaded = writable + folder + name;
  if (files->isFileExist(downloaded)) return engine::String::create(downloaded);
  std::string packaged = files->fullPathForFilename(name);
  if (!packaged.empty() && files->isFileExist(packaged)) return engine::String::create(packaged);
  return nullptr;
}

// A dialect pack's folder, else the default pack's, else the packaged file.
engine::String* dialectPath(const char* name, const char* pack, const char* kind) {
  // For pack "a", kind "voice" and name "b.mp3" the order is sound/a/voice/b.mp3,
  // sound/default/voice/b.mp3, then the packaged b.mp3. A pack is a single folder name, so one
  // with a slash falls back to the default.
  std::string chosen = pack && *pack ? pack : "default";
  if (!isResourceName(chosen) || chosen.find('/') != std::string::npos) {
    engine::log("Warning: KyUtil: refused the dialect pack %s", chosen.c_str());
    chosen = "default";
  }
  // name is checked here as well, since this lookup comes before the check in
  // downloadedOrPackaged.
  if (chosen != "default" && name && *name && isResourceName(name)) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string& writable = files->getWritablePath();
    std::string inPack = writable + "sound/" + chosen + "/" + kind + "/" + name;
    if (!writable.empty() && files->isFileExist(inPack)) return engine::String::create(inPack);
  }
  return downloadedOrPackaged(name, std::string("sound/default/") + kind + "/");
}

}  // namespace

engine::String* KyUtil::getConfigPathWithName(const char* name) {
  return downloadedOrPackaged(name, "config_normal/");
}

engine::String* KyUtil::getEMOPathWithName(const char* name) {
  return downloadedOrPackaged(name, "image/emo/");
}

engine::String* KyUtil::getGirlsPathWithName(const char* name) {
  return downloadedOrPackaged(name, "image/mm/");
}

engine::String* KyUtil::getSeatAnimatePathWithName(const char* name) {
  return downloadedOrPackaged(name, "image/effect/");
}

engine::String* KyUtil::getSoundPathWithName(const char* name, const char* pack) {
  return dialectPath(name, pack, "sound");
}

engine::String* KyUtil::getVoicePathWithName(const char* name, const char* pack) {
  return dialectPath(name, pack, "voice");
}

engine::String* KyUtil::shortcutWithNumber(std::int64_t amount, int limit) {
  std::string text = amountText(magnitude(amount), limit);
  return engine::String::create(amount < 0 ? "-" + text : text);
}

int KyUtil::GetWeekday(int year, int month, int day) {
  // 8 lies outside the results for a date, which run from 0 for Sunday to 6 for Saturday.
  if (month < 1 || month > 12 || year < 1 || day < 1 || day > 31) return 8;
  // January and February count as months 13 and 14 of the year before.
  long long y = year;
  long long m = month;
  if (m < 3) {
    m += 12;
    y -= 1;
  }
  // With m 13, y 1999 and day 1 the sum is 1 + 26 + 8 + 1999 + 499 - 19 + 4 + 1 = 2519, which
  // leaves 6, Saturday. The divisions must stay whole-number ones: 3 * (m + 1) / 5 follows the
  // uneven month lengths.
  long long sum = day + 2 * m + 3 * (m + 1) / 5 + y + y / 4 - y / 100 + y / 400 + 1;
  return static_cast<int>(sum % 7);
}

engine::Array* KyUtil::strSplit(const char* text, const char* delimiter) {
  if (!text || !delimiter) return nullptr;
  engine::Array* pieces = engine::Array::create();
  std::string_view rest(text);
  std::string_view cut(delimiter);
  // An empty delimiter is found at 0 and removes nothing, so the loop below would never end.
  if (cut.empty()) {
    if (!rest.empty()) pieces->addObject(engine::String::create(rest));
    return pieces;
  }
  // "a,,b" gives "a", "" and "b"; "a," gives just "a", as the loop stops when nothing is left
  // after a delimiter.
  while (!rest.empty()) {
    std::size_t at = rest.find(cut);
    pieces->addObject(engine::String::create(rest.substr(0, at)));
    if (at == std::string_view::npos) break;
    rest.remove_prefix(at + cut.size());
  }
  return pieces;
}

// Makes only the last folder of path; a missing parent fails.
bool KyUtil::createDirectory(const char* path) {
  if (!path || !*path) return false;
  if (::mkdir(path, 0777) == 0) return true;
  // An existing folder is what the caller wanted; a file of that name is not.
  return errno == EEXIST && isDirectory(path);
}

bool KyUtil::writeFileToTargetFolder(const char* root, const char* subdir, const char* fileName,
                                     const unsigned char* bytes, std::size_t length) {
  if (!root || !subdir) return false;
  if (!fileName || !*fileName || (!bytes && length > 0)) {
    engine::log("Warning: KyUtil::writeFileToTargetFolder: no file name or no bytes");
    return false;
  }
  std::string path(root);
  if (!isDirectory(path) && !createDirectory(root)) {
    engine::log("Warning: KyUtil::writeFileToTargetFolder: cannot create %s", root);
    return false;
  }
  if (!path.empty() && path.back() != '/') path += '/';
  if (!createFolders(path, subdir)) return false;
  return writeWhole(path + fileName, bytes, length);
}
