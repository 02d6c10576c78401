/*
 * Unpacks a zip buffer through minizip, which reads it by callbacks over a MemoryFile instead of a
 * file on disk. saveAllFile makes two passes over the directory: collectEntries checks each header
 * and keeps it, then extractEntries walks the archive again in the same order, reading an entry
 * wholly into memory with readContent before writeEntry makes its folders and file. Helpers return
 * UNZ_OK to go on, and the first other status ends the work and reaches the caller; a finished run
 * becomes kEndOfArchive. The two size caps are the state that extractions share.
 */
#include "util/KyUnzipUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/FileUtils.h"

namespace {

// Atomic because a setter may run beside an extraction; checkEntry loads the caps anew for each
// entry, so a change also reaches a pass under way.
std::atomic<std::uint64_t> maxEntry{64ull << 20};
std::atomic<std::uint64_t> maxTotal{256ull << 20};

constexpr std::size_t kNameBufferSize = 260;
constexpr std::size_t kReadChunk = 64 * 1024;

// The archive as minizip's file: a read-only view of the buffer. Each
// extraction has its own, so extractions may run side by side.
struct MemoryFile {
  const unsigned char* start = nullptr;
  // Kept equal to start + position by each callback that moves the place.
  const unsigned char* current = nullptr;
  std::uint64_t position = 0;
  std::uint64_t size = 0;
};

// minizip hands the path given to unzOpen2_64 through untouched, so it is really the address of
// the MemoryFile; the cast drops the const that the callback's signature adds.
voidpf ZCALLBACK memoryOpen(voidpf, const void* path, int) {
  auto* file = static_cast<MemoryFile*>(const_cast<void*>(path));
  file->current = file->start;
  file->position = 0;
  return file;
}

uLong ZCALLBACK memoryRead(voidpf, voidpf stream, void* destination, uLong length) {
  auto* file = static_cast<MemoryFile*>(stream);
  // Cannot wrap, since position stays at or below size. A read past the end is cut short: with 10
  // bytes left, a request for 64 returns 10, and at the end 0.
  std::uint64_t left = file->size - file->position;
  std::uint64_t count = std::min<std::uint64_t>(length, left);
  if (count > 0) std::memcpy(destination, file->current, count);
  file->current += count;
  file->position += count;
  return static_cast<uLong>(count);
}

// Read-only: nothing is ever written (0 bytes, never a count that would
// pass for success).
uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) {
  return 0;
}

ZPOS64_T ZCALLBACK memoryTell(voidpf, voidpf stream) {
  return static_cast<MemoryFile*>(stream)->position;
}

// Refuses any place outside the buffer (its end included as a place).
long ZCALLBACK memorySeek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
  auto* file = static_cast<MemoryFile*>(stream);
  // Offsets from the current place or the end may be negative.
  auto signedOffset = static_cast<std::int64_t>(offset);
  std::int64_t base;
  switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET:
      if (offset > file->size) return -1;
      file->position = offset;
      file->current = file->start + offset;
      return 0;
    case ZLIB_FILEFUNC_SEEK_CUR:
      base = static_cast<std::int64_t>(file->position);
      break;
    case ZLIB_FILEFUNC_SEEK_END:
      base = static_cast<std::int64_t>(file->size);
      break;
    default:
      return -1;
  }
  std::int64_t target = 0;
  // Overflow is caught before the range test, as an overflowing signed sum would be undefined.
  // With a size of 100, an offset of -22 from the end gives 78; an offset of 1 from the end gives
  // 101 and is refused.
  if (__builtin_add_overflow(base, signedOffset, &target)) return -1;
  if (target < 0 || static_cast<std::uint64_t>(target) > file->size) return -1;
  file->position = static_cast<std::uint64_t>(target);
  file->current = file->start + file->position;
  return 0;
}

// Only rewinds: the MemoryFile lives in saveAllFile's frame and the bytes are the caller's, so
// there is nothing to free.
int ZCALLBACK memoryClose(voidpf, voidpf stream) {
  auto* file = static_cast<MemoryFile*>(stream);
  file->current = file->start;
  file->position = 0;
  return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf) {
  return 0;
}

zlib_filefunc64_def memoryFunctions() {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = memoryOpen;
  functions.zread_file = memoryRead;
  functions.zwrite_file = memoryWrite;
  functions.ztell64_file = memoryTell;
  functions.zseek64_file = memorySeek;
  functions.zclose_file = memoryClose;
  functions.zerror_file = memoryError;
  functions.opaque = nullptr;
  return functions;
}

struct Entry {
  std::string name;
  unz_file_info64 info{};
};

bool isFolderEntry(const std::string& name) {
  return !name.empty() && name.back() == '/';
}

// The high byte of version names the system that made the entry; for Unix the upper 16 bits of
// external_fa hold the file mode. A mode of 0120777 masked with 0170000 leaves 0120000, a link.
bool isSymbolicLink(const unz_file_info64& info) {
  constexpr uLong kUnixHost = 3;
  constexpr uLong kTypeMask = 0170000;
  constexpr uLong kLinkType = 0120000;
  return (info.version >> 8) == kUnixHost && ((info.external_fa >> 16) & kTypeMask) == kLinkType;
}

// A name that stays inside the target folder when appended to it.
bool isSafeName(const std::string& name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string::npos) return false;
  return engine::FileUtils::isSafeRelativeName(name);
}

// The current entry's header; the name's bytes exactly as stored.
int readEntry(unzFile archive, Entry& entry) {
  // Zeroed, with one byte held back from minizip: a name of exactly 259 bytes fills what minizip
  // is given without a terminator, and the last byte then ends it.
  char name[kNameBufferSize] = {};
  int status =
      unzGetCurrentFileInfo64(archive, &entry.info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
  if (status != UNZ_OK) return status;
  if (entry.info.size_filename >= kNameBufferSize ||
      std::strlen(name) != entry.info.size_filename) {
    // A longer name would be cut, a NUL would end it early: either way
    // another file than the one named.
    engine::log("Warning: KyUnzipUtils::saveAllFile: an entry name is too long or holds a NUL");
    return KyUnzipUtils::kUnsafeEntry;
  }
  entry.name = name;
  return UNZ_OK;
}

// Counts slashes, so "a/b/c.txt" and the folder entry "a/b/" both lie 2 deep.
std::size_t folderDepth(const std::string& name) {
  return static_cast<std::size_t>(std::count(name.begin(), name.end(), '/'));
}

// Adds an accepted entry's declared size to total, which collectEntries carries from entry to
// entry. Folder entries go through the same checks.
int checkEntry(const Entry& entry, std::uint64_t& total) {
  if (!isSafeName(entry.name) || isSymbolicLink(entry.info)) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: refused the entry %s", entry.name.c_str());
    return KyUnzipUtils::kUnsafeEntry;
  }
  if (folderDepth(entry.name) > KyUnzipUtils::kMaxFolderDepth) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: an entry lies deeper than %zu folders",
                KyUnzipUtils::kMaxFolderDepth);
    return KyUnzipUtils::kTooLarge;
  }
  std::uint64_t size = entry.info.uncompressed_size;
  // Compares with what is left of the total cap rather than adding first, since a declared size
  // near 2^64 would wrap the sum. With 200 MiB counted under a cap of 256 MiB, an entry of 60 MiB
  // passes an entry cap of 64 MiB but not the 56 MiB left.
  if (size > maxEntry.load() || size > maxTotal.load() - std::min(total, maxTotal.load())) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: %s is larger than allowed",
                entry.name.c_str());
    return KyUnzipUtils::kTooLarge;
  }
  total += size;
  return UNZ_OK;
}

// Every entry's header, checked, before anything is written.
int collectEntries(unzFile archive, std::vector<Entry>& entries) {
  unz_global_info64 global{};
  int status = unzGetGlobalInfo64(archive, &global);
  if (status != UNZ_OK) return status;
  // minizip reads a first header even when the archive lists none.
  if (global.number_entry == 0) return UNZ_OK;
  if (global.number_entry > KyUnzipUtils::kMaxEntries) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: the archive lists more than %llu entries",
                static_cast<unsigned long long>(KyUnzipUtils::kMaxEntries));
    return KyUnzipUtils::kTooLarge;
  }
  std::uint64_t total = 0;
  status = unzGoToFirstFile(archive);
  while (status == UNZ_OK) {
    Entry entry;
    status = readEntry(archive, entry);
    if (status == UNZ_OK) status = checkEntry(entry, total);
    if (status != UNZ_OK) return status;
    // The count of the end record may understate what the directory holds.
    if (entries.size() == KyUnzipUtils::kMaxEntries) {
      engine::log("Warning: KyUnzipUtils::saveAllFile: the archive holds more than %llu entries",
                  static_cast<unsigned long long>(KyUnzipUtils::kMaxEntries));
      return KyUnzipUtils::kTooLarge;
    }
    entries.push_back(std::move(entry));
    status = unzGoToNextFile(archive);
  }
  // Running off the end of the directory is the normal way out of the loop; another status comes
  // from a failed step or header.
  return status == UNZ_END_OF_LIST_OF_FILE ? UNZ_OK : status;
}

// The current entry's content, read to its declared size with its CRC
// checked; the buffer grows with the data that really arrives.
int readContent(unzFile archive, const Entry& entry, std::vector<unsigned char>& content) {
  int status = unzOpenCurrentFile(archive);
  if (status != UNZ_OK) return status;
  std::uint64_t declared = entry.info.uncompressed_size;
  content.clear();
  content.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(declared, kReadChunk)));
  while (content.size() < declared) {
    // 150,000 declared bytes are asked for as 65,536, 65,536 and 18,928. No request goes past the
    // declared size, so longer data never enters the buffer.
    std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(kReadChunk, declared - content.size()));
    std::size_t had = content.size();
    content.resize(had + want);
    int got = unzReadCurrentFile(archive, content.data() + had, static_cast<unsigned>(want));
    // Cuts the buffer back to what came, since a read may give less than asked; a negative got is
    // an error code and counts as 0 bytes.
    content.resize(had + static_cast<std::size_t>(std::max(got, 0)));
    if (got <= 0) break;
  }
  bool whole = content.size() == declared;
  // Closes even after a short read, to free minizip's state for the entry. The CRC verdict comes
  // from this call, and minizip gives it only once all the content was read, so the size test is
  // needed beside it.
  int closed = unzCloseCurrentFile(archive);
  if (!whole || closed != UNZ_OK) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: %s is damaged", entry.name.c_str());
    return KyUnzipUtils::kDamagedEntry;
  }
  return UNZ_OK;
}

bool isSafeSubdir(const std::string& subdir) {
  return subdir.empty() || isSafeName(subdir);
}

// Makes root and then each folder of `folders` below it, refusing a link or
// a file in the way; `path` ends as the deepest folder, with a slash.
int makeFolders(const char* root, std::string_view folders, std::string& path) {
  path = root;
  struct stat info {};
  // stat follows a link, so root may be a link to a folder; the levels below use lstat. Only the
  // last folder of root is made: a missing parent makes mkdir fail.
  if (::mkdir(root, 0777) != 0 && (::stat(root, &info) != 0 || !S_ISDIR(info.st_mode))) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: cannot create the target folder");
    return KyUnzipUtils::kWriteFailed;
  }
  if (path.back() != '/') path += '/';
  while (!folders.empty()) {
    std::size_t slash = folders.find('/');
    std::string_view name = folders.substr(0, slash);
    folders.remove_prefix(slash == std::string_view::npos ? folders.size() : slash + 1);
    if (name.empty()) continue;
    path.append(name);
    // Without the trailing slash, which would make lstat follow a link.
    bool made = ::mkdir(path.c_str(), 0777) == 0;
    // mkdir also fails for a folder that already exists, so lstat decides: nothing there means the
    // folder could not be made.
    if (!made && ::lstat(path.c_str(), &info) != 0) return KyUnzipUtils::kWriteFailed;
    path += '/';
    if (made) continue;
    if (S_ISLNK(info.st_mode)) {
      engine::log("Warning: KyUnzipUtils::saveAllFile: a folder below the target is a link");
      return KyUnzipUtils::kUnsafeEntry;
    }
    if (!S_ISDIR(info.st_mode)) {
      engine::log("Warning: KyUnzipUtils::saveAllFile: a file stands where a folder belongs");
      return KyUnzipUtils::kWriteFailed;
    }
  }
  return UNZ_OK;
}

// Replaces the file as a whole; an existing link in its place is refused
// rather than followed.
int writeFile(const std::string& path, const std::vector<unsigned char>& content) {
  // O_NOFOLLOW covers only the last part of the path; makeFolders has looked at the folders below
  // root. For empty content this call alone makes the empty file.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) {
    // Taken before the log call, which may change errno. ELOOP is what open gives for a link under
    // O_NOFOLLOW.
    bool link = errno == ELOOP;
    engine::log("Warning: KyUnzipUtils::saveAllFile: cannot open %s%s", path.c_str(),
                link ? " (a link)" : "");
    return link ? KyUnzipUtils::kUnsafeEntry : KyUnzipUtils::kWriteFailed;
  }
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t wrote = ::write(fd, content.data() + done, content.size() - done);
    // A write interrupted before any byte went out is tried again; other errors end the loop and
    // show as a short count below.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  bool closed = ::close(fd) == 0;
  if (done != content.size() || !closed) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: cannot write %s", path.c_str());
    return KyUnzipUtils::kWriteFailed;
  }
  return UNZ_OK;
}

// Splits the name at its last slash: with subdir "skin", "img/a/b.png" gives the folders
// "skin/img/a/" and the file "b.png". A name without a slash goes straight into subdir.
int writeEntry(const char* root, const std::string& subdir, const Entry& entry,
               const std::vector<unsigned char>& content) {
  std::size_t slash = entry.name.rfind('/');
  std::string folders = subdir;
  std::string fileName = entry.name;
  if (slash != std::string::npos) {
    if (!folders.empty() && folders.back() != '/') folders += '/';
    folders += entry.name.substr(0, slash + 1);
    fileName = entry.name.substr(slash + 1);
  }
  std::string path;
  int status = makeFolders(root, folders, path);
  return status == UNZ_OK ? writeFile(path + fileName, content) : status;
}

// Steps the archive and the list together, so entries must be what collectEntries took from this
// same archive; a skipped folder entry still moves the archive on.
int extractEntries(unzFile archive, const char* root, const std::string& subdir,
                   const std::vector<Entry>& entries) {
  // An archive that lists nothing is a success; going to its first file would try to read a header
  // that is not there.
  if (entries.empty()) return KyUnzipUtils::kEndOfArchive;
  std::vector<unsigned char> content;
  int status = unzGoToFirstFile(archive);
  for (const Entry& entry : entries) {
    if (status != UNZ_OK) return status;
    if (!isFolderEntry(entry.name)) {
      status = readContent(archive, entry, content);
      if (status == UNZ_OK) status = writeEntry(root, subdir, entry, content);
      if (status != UNZ_OK) return status;
    }
    status = unzGoToNextFile(archive);
  }
  return status == UNZ_END_OF_LIST_OF_FILE ? KyUnzipUtils::kEndOfArchive : status;
}

}  // namespace

int KyUnzipUtils::saveAllFile(const char* root, const char* subdir, const unsigned char* bytes,
                              std::size_t length) {
  if (!bytes || !root || length == 0) return kNullArgument;
  if (!*root) return kEmptyRoot;
  if (subdir && !isSafeSubdir(subdir)) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: refused the folder %s", subdir);
    return kUnsafeEntry;
  }
  // One per call, on the stack; minizip keeps its address, so it has to outlive archive.
  MemoryFile file;
  file.start = bytes;
  file.size = length;
  zlib_filefunc64_def functions = memoryFunctions();
  unzFile archive = unzOpen2_64(&file, &functions);
  if (!archive) {
    engine::log("Warning: KyUnzipUtils::saveAllFile: the buffer is not a zip archive");
    return kNotAnArchive;
  }
  std::vector<Entry> entries;
  int status = collectEntries(archive, entries);
  // Extraction starts only when every header passed, so a refused archive leaves the disk
  // untouched. unzClose follows either way, to free what the open allocated.
  if (status == UNZ_OK) status = extractEntries(archive, root, subdir ? subdir : "", entries);
  unzClose(archive);
  return status;
}

// Counts for entries checked from now on; those already accepted stay accepted.
void KyUnzipUtils::setMaxEntryBytes(std::uint64_t bytes) {
  maxEntry = bytes;
}
void KyUnzipUtils::setMaxTotalBytes(std::uint64_t bytes) {
  maxTotal = bytes;
}
std::uint64_t KyUnzipUtils::maxEntryBytes() {
  return maxEntry;
}
std::uint64_t KyUnzipUtils::maxTotalBytes() {
  return maxTotal;
}
