#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/String.h"

// Helpers used all over the system, on the main thread: how amounts are
// shown, where resource files come from (a downloaded copy in the writable
// folder wins over the packaged one), weekdays, splitting and file writing.
class KyUtil {
 public:
  // The amount as the player sees it: plain digits below 10000 or below
  // limit × 1000, else in 万 or 亿 with one lower digit (千, 千万) while the
  // leading number is below the limit. Lower digits are dropped.
  static engine::String* shortcutWithNumber(std::int64_t amount, int limit);

  // Full paths, or null: the file under the writable folder when it exists
  // there, else the packaged file.
  static engine::String* getConfigPathWithName(const char* name);
  static engine::String* getEMOPathWithName(const char* name);
  static engine::String* getGirlsPathWithName(const char* name);
  static engine::String* getSeatAnimatePathWithName(const char* name);
  // Dialect sounds: the pack's folder, then the "default" pack's, then the
  // packaged file.
  static engine::String* getSoundPathWithName(const char* name, const char* pack);
  static engine::String* getVoicePathWithName(const char* name, const char* pack);

  // 0 Sunday to 6 Saturday; 8 for a month outside 1-12, a year below 1 or a
  // day outside 1-31.
  static int GetWeekday(int year, int month, int day);

  // The pieces between delimiters, empty ones included except after a
  // trailing delimiter; null when either argument is null.
  static engine::Array* strSplit(const char* text, const char* delimiter);

  // True when the folder exists afterwards.
  static bool createDirectory(const char* path);

  // Writes root + subdir + fileName, creating root and the folders of subdir
  // (not those named inside fileName). True only when every byte was
  // written and the file closed.
  static bool writeFileToTargetFolder(const char* root, const char* subdir, const char* fileName,
                                      const unsigned char* bytes, std::size_t length);
};
