/*
 * Finds, reads and replaces files by name: relative reads go through the search paths, relative
 * writes into the writable folder, and absolute paths straight to the file system. The constructor
 * picks the folders, from the environment first and the program's defaults second, so later
 * changes to either do not reach an existing instance. Failures come back as false or an empty
 * value, some with a log line. The ready flag of the writable folder and the counter for temporary
 * names are atomic, as threads may share them.
 */
#include "engine/core/FileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

FileUtils* instance = nullptr;
// The local static is built on the first call, so setDefaults also works during another file's
// static initialisation.
FileUtils::Defaults& programDefaults() {
  static FileUtils::Defaults defaults;
  return defaults;
}
// Threads writing at the same time each get a temporary file of their own.
std::atomic<unsigned> temporaryCounter{0};

// Unset and empty variables look the same to the callers. An empty name means that the program
// offers no such variable.
std::string environment(const std::string& name) {
  if (name.empty()) return {};
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}

std::string homeDirectory() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  // The password database covers a process started without HOME.
  if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return "/tmp";
}

// An override is taken whole, without the application's folder. With no variable set but
// HOME=/home/u, the default folder name gives /home/u/.local/share/application/.
std::string defaultWritablePath(const FileUtils::Defaults& defaults) {
  std::string overridden = environment(defaults.writableFolderVariable);
  if (!overridden.empty()) return overridden;
  // A relative XDG_DATA_HOME is to be ignored, as the base-directory rules say.
  std::string dataHome = environment("XDG_DATA_HOME");
  if (dataHome.empty() || dataHome.front() != '/') dataHome = homeDirectory() + "/.local/share";
  if (dataHome.back() != '/') dataHome += '/';
  return dataHome + defaults.applicationFolder;
}

std::vector<std::string> defaultSearchPaths(const FileUtils::Defaults& defaults) {
  std::vector<std::string> paths;
  std::string fromEnvironment = environment(defaults.searchPathVariable);
  if (!fromEnvironment.empty()) {
    std::size_t start = 0;
    // Empty pieces are dropped: "a::b:" gives "a" and "b". The bound is inclusive, so a trailing
    // colon costs one more turn with an empty piece, after which start is past the end.
    while (start <= fromEnvironment.size()) {
      std::size_t end = fromEnvironment.find(':', start);
      if (end == std::string::npos) end = fromEnvironment.size();
      if (end > start) paths.push_back(fromEnvironment.substr(start, end - start));
      start = end + 1;
    }
    return paths;
  }
  for (const std::string& path : defaults.searchPaths) {
    if (!path.empty()) paths.push_back(path);
  }
  return paths;
}

bool isAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

bool syncAndClose(int fd) {
  bool ok = ::fsync(fd) == 0;
  // The close stands left of &&, so the descriptor is released even when the sync failed.
  ok = ::close(fd) == 0 && ok;
  return ok;
}

// A write may take fewer bytes than asked, so the loop goes on behind the last byte taken; an
// interrupted call is repeated. Size 0 succeeds without a call, which lets an empty file be
// written.
bool writeAll(int fd, const unsigned char* bytes, std::size_t size) {
  while (size > 0) {
    ssize_t written = ::write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The rename is only durable once the folder's entry is on disk too.
void syncDirectory(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Not reported: the rename has already taken place, and the write counts as done.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
  if (!instance) instance = new FileUtils();
  return instance;
}

void FileUtils::destroyInstance() {
  delete instance;
  instance = nullptr;
}

void FileUtils::setDefaults(Defaults defaults) {
  programDefaults() = std::move(defaults);
}

const FileUtils::Defaults& FileUtils::defaults() {
  return programDefaults();
}

FileUtils::FileUtils() : writablePath_(withSlash(defaultWritablePath(programDefaults()))) {
  for (const std::string& path : defaultSearchPaths(programDefaults())) {
    searchPaths_.push_back(withSlash(path));
  }
}

std::string FileUtils::withSlash(std::string path) {
  // An empty path stays empty, since a slash alone would name the root folder.
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

const std::string& FileUtils::getWritablePath() {
  // The acquire load pairs with the release store below, so later calls skip the mutex. The second
  // test under the lock keeps a thread that waited from creating the folder again.
  if (!writablePathReady_.load(std::memory_order_acquire)) {
    std::lock_guard lock(writablePathMutex_);
    if (!writablePathReady_.load(std::memory_order_relaxed)) {
      if (!createDirectory(writablePath_)) {
        log("Warning: FileUtils::getWritablePath: cannot create the writable folder");
      }
      // Set after a failed creation too, so the attempt and its warning come once per path.
      writablePathReady_.store(true, std::memory_order_release);
    }
  }
  return writablePath_;
}

void FileUtils::setWritablePath(std::string path) {
  writablePath_ = withSlash(std::move(path));
  // The new folder has not been created yet; the next getWritablePath does it.
  writablePathReady_ = false;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  searchPaths_.clear();
  for (const std::string& path : paths) {
    if (!path.empty()) searchPaths_.push_back(withSlash(path));
  }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  if (path.empty()) return;
  std::string folder = withSlash(path);
  // A folder already listed is moved, not listed twice. Comparing after the slash is added makes
  // "res" and "res/" the same entry.
  std::erase(searchPaths_, folder);
  if (front) {
    searchPaths_.insert(searchPaths_.begin(), std::move(folder));
  } else {
    searchPaths_.push_back(std::move(folder));
  }
}

bool FileUtils::isSafeRelativeName(const std::string& name) {
  // Whole components are compared: "a/../b" is refused, while "a..b" passes.
  for (const auto& part : fs::path(name)) {
    if (part == "..") return false;
  }
  return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
  if (name.empty()) return {};
  std::error_code error;
  if (isAbsolute(name)) return fs::exists(name, error) ? name : std::string();
  if (!isSafeRelativeName(name)) {
    log("Warning: FileUtils::fullPathForFilename: refused a name that leaves its folder");
    return {};
  }
  for (const std::string& folder : searchPaths_) {
    std::string candidate = folder + name;
    // A folder counts as found too, which isDirectoryExist relies on. With the error argument, a
    // path that cannot be examined counts as absent instead of throwing.
    if (fs::exists(candidate, error)) return candidate;
  }
  return {};
}

std::string FileUtils::readablePathFor(const std::string& path) const {
  // An absolute path is passed on without a test, so the callers check that it exists and is of
  // the right kind.
  return isAbsolute(path) ? path : fullPathForFilename(path);
}

std::string FileUtils::writablePathFor(const std::string& path) const {
  if (path.empty()) return {};
  if (isAbsolute(path)) return path;
  if (!isSafeRelativeName(path)) {
    log("Warning: FileUtils::writablePathFor: refused a name that leaves its folder");
    return {};
  }
  return writablePath_ + path;
}

bool FileUtils::isFileExist(const std::string& path) const {
  std::string full = readablePathFor(path);
  std::error_code error;
  return !full.empty() && fs::is_regular_file(full, error);
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::string full = readablePathFor(path);
  std::error_code error;
  return !full.empty() && fs::is_directory(full, error);
}

bool FileUtils::createDirectory(const std::string& path) const {
  if (path.empty()) return false;
  std::error_code error;
  fs::create_directories(path, error);
  // The state afterwards decides, because create_directories also returns false for a folder that
  // was already there.
  return fs::is_directory(path, error);
}

bool FileUtils::getDataFromFile(const std::string& path, std::vector<unsigned char>& data) const {
  data.clear();
  std::string full = readablePathFor(path);
  std::error_code error;
  if (full.empty() || !fs::is_regular_file(full, error)) return false;
  std::ifstream in(full, std::ios::binary);
  if (!in) return false;
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) {
    data.clear();
    return false;
  }
  return true;
}

bool FileUtils::getDataFromFile(const std::string& path, std::vector<unsigned char>& data,
                                std::size_t maxBytes) const {
  data.clear();
  std::string full = readablePathFor(path);
  std::error_code error;
  if (full.empty() || !fs::is_regular_file(full, error)) return false;
  std::uintmax_t size = fs::file_size(full, error);
  if (error) return false;
  // The limit is inclusive: a file of exactly maxBytes is read.
  if (size > maxBytes) {
    log("Warning: FileUtils::getDataFromFile: %s holds more than %zu bytes; not read", full.c_str(),
        maxBytes);
    return false;
  }
  return getDataFromFile(full, data) && data.size() <= maxBytes;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& path) const {
  std::vector<unsigned char> data;
  getDataFromFile(path, data);
  return data;
}

std::string FileUtils::getStringFromFile(const std::string& path) const {
  std::vector<unsigned char> data;
  // An unreadable file and an empty one both give an empty string.
  if (!getDataFromFile(path, data)) return {};
  return std::string(data.begin(), data.end());
}

bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data,
                                const std::string& path) const {
  std::string target = writablePathFor(path);
  if (target.empty()) return false;
  fs::path targetPath(target);
  if (targetPath.has_parent_path() && !createDirectory(targetPath.parent_path().string())) {
    log("Warning: FileUtils::writeDataToFile: cannot create the folder of %s", target.c_str());
    return false;
  }
  // The process id separates processes and the counter separates calls within one, as in
  // save.dat.tmp-4121-0 and then save.dat.tmp-4121-1. Lying beside the target keeps both names on
  // one file system, which rename needs.
  std::string temporary = target + ".tmp-" + std::to_string(::getpid()) + "-" +
                          std::to_string(temporaryCounter.fetch_add(1));
  // Mode 0600 lets only the owner read and write. The rename brings this mode to the target,
  // whatever mode the replaced file had.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    log("Warning: FileUtils::writeDataToFile: cannot create %s: %s", temporary.c_str(),
        std::strerror(errno));
    return false;
  }
  bool written = writeAll(fd, data.data(), data.size());
  written = syncAndClose(fd) && written;
  // Until the rename succeeds the old target is untouched, so a failure only has the temporary
  // file to clear away.
  if (!written || ::rename(temporary.c_str(), target.c_str()) != 0) {
    log("Warning: FileUtils::writeDataToFile: cannot write %s: %s", target.c_str(),
        std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  syncDirectory(targetPath.has_parent_path() ? targetPath.parent_path() : fs::path("."));
  return true;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
  return writeDataToFile(std::vector<unsigned char>(text.begin(), text.end()), path);
}

bool FileUtils::removeFile(const std::string& path) const {
  // A relative name is taken in the writable folder only, without a look at the search paths. The
  // result is false when there was nothing to remove.
  std::string target = isAbsolute(path) ? path : writablePathFor(path);
  if (target.empty()) return false;
  std::error_code error;
  return fs::remove(target, error);
}

}  // namespace engine
