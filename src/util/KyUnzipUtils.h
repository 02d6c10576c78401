#pragma once

#include <cstddef>
#include <cstdint>

// Unpacks a zip archive held in memory (a downloaded body) into a folder of
// the writable folder, without writing the archive anywhere.
//
// The archive is checked whole before anything is written: an entry whose
// name is absolute, has a ".." component, a backslash or a NUL, is longer
// than 259 bytes or is a symbolic link, and an entry whose declared size
// passes the per-entry or total cap, refuse the whole archive. Then every
// entry counts only when it was read to its declared size, its CRC matched
// and its file was written and closed. Folders named inside entry names are
// made below root/subdir; folder entries make no file.
//
// subdir is checked like an entry name (kUnsafeEntry; empty is root
// itself). Below root nothing is written through a symbolic link: a link
// met among the folders or in the file's place fails the entry with
// kUnsafeEntry (root itself may be a link).
class KyUnzipUtils {
 public:
  static constexpr int kEndOfArchive = -100;  // success: every entry written
  static constexpr int kNullArgument = -1;    // bytes or root null, or length 0
  static constexpr int kEmptyRoot = -2;
  static constexpr int kNotAnArchive = -103;
  static constexpr int kDamagedEntry = -105;  // short data or a CRC mismatch
  static constexpr int kUnsafeEntry = -200;   // a name or link leaving the folder
  static constexpr int kTooLarge = -201;      // past a size, entry or depth cap
  static constexpr int kWriteFailed = -202;

  // kEndOfArchive when every entry was written; otherwise the first failure
  // (one of the codes above, or minizip's code when a header could not be
  // read). Entries written before a failure of reading or writing stay.
  static int saveAllFile(const char* root, const char* subdir, const unsigned char* bytes,
                         std::size_t length);

  static constexpr std::uint64_t kMaxEntries = 4096;
  static constexpr std::size_t kMaxFolderDepth = 16;

  // The caps on declared uncompressed sizes, checked before allocating.
  static void setMaxEntryBytes(std::uint64_t bytes);
  static void setMaxTotalBytes(std::uint64_t bytes);
  static std::uint64_t maxEntryBytes();
  static std::uint64_t maxTotalBytes();
};
